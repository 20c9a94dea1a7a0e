#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_SK_Tax_tab3;
}

// Page 3 of SK428: Part C, the Saskatchewan tax, and the chart of dependent children.
class TaxForm_SK_Tax_tab3 : public DesignedPage<BaseTaxPage, Ui::TaxForm_SK_Tax_tab3>
{
    Q_OBJECT

public:
    TaxForm_SK_Tax_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
    void GetDataFromDoc() override;

private:
    // Fills the chart of children from the dependants who count on line 58209.
    void syncFromDependants();
};
