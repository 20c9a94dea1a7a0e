#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_NonResi_T1_tab4;
}

// The refund or balance owing page of a non-resident T1.
class TaxForm_NonResi_T1_tab4 : public DesignedPage<BaseTaxPage, Ui::TaxForm_NonResi_T1_tab4>
{
    Q_OBJECT

public:
    TaxForm_NonResi_T1_tab4(const char *title, CTaxData_Form *form, QWidget *owner);

    // Beside line 47900, why the T1 gives it nothing where it refuses it.
    void GetDataFromDoc() override;
    void AssociateFormData() override;
    PpgWizardPage *getWorksheetEditDlg(int id, long param, QString &title) override;
    using BaseTaxPage::getWorksheetEditDlg;

public slots:
    // Asks the return window to fill the preparer block from the settings.
    void OnCopyTaxPreparerAddr();
};
