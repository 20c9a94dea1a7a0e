#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_NU_Tax_tab3;
}

// Page 3 of NU428: Part C, the Nunavut tax, and the chart of young children.
class TaxForm_NU_Tax_tab3 : public DesignedPage<BaseTaxPage, Ui::TaxForm_NU_Tax_tab3>
{
    Q_OBJECT

public:
    TaxForm_NU_Tax_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};
