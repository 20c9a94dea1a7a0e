#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_NU_Tax_tab1;
}

// Page 1 of NU428: Part A, tax on taxable income, and Part B up to line 25.
class TaxForm_NU_Tax_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_NU_Tax_tab1>
{
    Q_OBJECT

public:
    TaxForm_NU_Tax_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
    void GetDataFromDoc() override;
    PpgWizardPage *getWorksheetEditDlg(int id, long param, QString &title) override;
    int getWorksheetEditDlg(
        int id, long param, QString &title, std::list<PpgWizardPage *> &pages) override;
};
