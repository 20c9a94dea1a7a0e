#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_NS_Tax_tab1;
}

// Page 1 of NS428: tax on taxable income and the credit amounts of lines 9 to 27.
class TaxForm_NS_Tax_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_NS_Tax_tab1>
{
    Q_OBJECT

public:
    TaxForm_NS_Tax_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
    void GetDataFromDoc() override;
    PpgWizardPage *getWorksheetEditDlg(int id, long param, QString &title) override;
    int getWorksheetEditDlg(
        int id, long param, QString &title, std::list<PpgWizardPage *> &pages) override;
};
