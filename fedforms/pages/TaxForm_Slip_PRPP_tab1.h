#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Slip_PRPP_tab1;
}

// The PRPP slip page: contract, employer, the contributions and the report type.
class TaxForm_Slip_PRPP_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_Slip_PRPP_tab1>
{
    Q_OBJECT

public:
    TaxForm_Slip_PRPP_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};
