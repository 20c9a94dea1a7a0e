#include "TaxForm_Slip_T5003_tab1.h"

#include "CSlipData_T5003.h"
#include "ui_TaxForm_Slip_T5003_tab1.h"

TaxForm_Slip_T5003_tab1::TaxForm_Slip_T5003_tab1(
    int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_Slip_T5003_tab1::AssociateFormData()
{
    if (formAs<CSlipData_T5003>())
        bindByObjectName(this);
}
