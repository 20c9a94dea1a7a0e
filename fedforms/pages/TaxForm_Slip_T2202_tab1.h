#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Slip_T2202_tab1;
}

// The T2202 slip page: institution, student, four study periods and their totals, shown only.
class TaxForm_Slip_T2202_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_Slip_T2202_tab1>
{
    Q_OBJECT

public:
    TaxForm_Slip_T2202_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};
