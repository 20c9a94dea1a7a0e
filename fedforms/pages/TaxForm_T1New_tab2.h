#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T1New_tab2;
}

// The total-income page of the T1, for resident and non-resident returns alike.
class TaxForm_T1New_tab2 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T1New_tab2>
{
    Q_OBJECT

public:
    TaxForm_T1New_tab2(const char *title, CTaxData_Form *form, QWidget *owner);

    // Section 31 applies only to a farming loss: otherwise the choice is cleared and locked.
    void GetDataFromDoc() override;
    void AssociateFormData() override;
    // Slip-fed lines tell which slip to add; worksheet lines have their pages in later work.
    PpgWizardPage *getWorksheetEditDlg(int id, long param, QString &title) override;
};
