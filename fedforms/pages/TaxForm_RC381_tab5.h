#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_RC381_tab5;
}

// RC381 page 5: the deductions and credits, and the overpayment or the contributions payable.
class TaxForm_RC381_tab5 : public DesignedPage<BaseTaxPage, Ui::TaxForm_RC381_tab5>
{
    Q_OBJECT

public:
    TaxForm_RC381_tab5(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};
