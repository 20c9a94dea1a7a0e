#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Slip_T5003_tab1;
}

// The T5003 slip page: title and the tax shelter boxes.
class TaxForm_Slip_T5003_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_Slip_T5003_tab1>
{
    Q_OBJECT

public:
    TaxForm_Slip_T5003_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};
