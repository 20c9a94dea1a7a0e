#pragma once

#include "DesignedPage.h"
#include "PpgWizardPage.h"

class CFamilyTaxData;
class DataShareAmtDlg;

namespace Ui {
class ShareAmtDlg_tab1;
}

// The optimisation wizard's page: the couple's claimed amounts and what may be shared.
class ShareAmtDlg_tab1 : public DesignedPage<PpgWizardPage, Ui::ShareAmtDlg_tab1>
{
    Q_OBJECT

public:
    ShareAmtDlg_tab1(DataShareAmtDlg *record, CFamilyTaxData *family, QWidget *parent);

    bool validatePage() override;
    void AssociateFormData() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    CFamilyTaxData *m_pData;
};
