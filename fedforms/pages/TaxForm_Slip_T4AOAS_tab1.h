#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Slip_T4AOAS_tab1;
}

// The T4A(OAS) slip page: title and the pension boxes.
class TaxForm_Slip_T4AOAS_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_Slip_T4AOAS_tab1>
{
    Q_OBJECT

public:
    TaxForm_Slip_T4AOAS_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
};
