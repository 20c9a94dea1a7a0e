#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

#include <vector>

class QAbstractSpinBox;
class QLineEdit;

namespace Ui {
class TaxForm_PE_Tax_tab1;
}

// Page 1 of PE428: tax on taxable income and the credit amounts of lines 9 to 25, with the chart of
// young children.
class TaxForm_PE_Tax_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_PE_Tax_tab1>
{
    Q_OBJECT

public:
    TaxForm_PE_Tax_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
    void GetDataFromDoc() override;
    PpgWizardPage *getWorksheetEditDlg(int id, long param, QString &title) override;
    int getWorksheetEditDlg(
        int id, long param, QString &title, std::list<PpgWizardPage *> &pages) override;

private:
    // Line 58229 and the chart of young children, which the calculation fills from the
    // dependants unless its overwrite box is ticked.
    std::vector<QLineEdit *> chartTexts() const;
    std::vector<QAbstractSpinBox *> chartDates() const;
};
