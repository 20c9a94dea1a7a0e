#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T1New_tab4;
}

// The refund or balance owing page of a resident T1.
class TaxForm_T1New_tab4 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T1New_tab4>
{
    Q_OBJECT

public:
    TaxForm_T1New_tab4(const char *title, CTaxData_Form *form, QWidget *owner);

    void GetDataFromDoc() override;
    void AssociateFormData() override;
    PpgWizardPage *getWorksheetEditDlg(int id, long param, QString &title) override;

public slots:
    // Asks the return window to fill the preparer block from the settings.
    void OnCopyTaxPreparerAddr();
};
