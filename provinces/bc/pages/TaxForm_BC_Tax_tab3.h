#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_BC_Tax_tab3;
}

// Page 3 of BC428: Part C, British Columbia tax.
class TaxForm_BC_Tax_tab3 : public DesignedPage<BaseTaxPage, Ui::TaxForm_BC_Tax_tab3>
{
    Q_OBJECT

public:
    TaxForm_BC_Tax_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};
