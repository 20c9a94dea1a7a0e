#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Slip_T4AP_tab1;
}

// The T4A(P) slip page: the plan, the benefits and their total in box 20, shown only.
class TaxForm_Slip_T4AP_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_Slip_T4AP_tab1>
{
    Q_OBJECT

public:
    TaxForm_Slip_T4AP_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};
