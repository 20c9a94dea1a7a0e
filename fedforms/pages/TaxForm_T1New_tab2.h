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
    // Slip-fed lines tell which slip to add; worksheet lines open their worksheet page.
    PpgWizardPage *getWorksheetEditDlg(int id, long param, QString &title) override;

private:
    // The worksheet page of a line, on the T1's worksheet of that line; null for any other id.
    PpgWizardPage *openWorksheet(int id, QString &title);
};
