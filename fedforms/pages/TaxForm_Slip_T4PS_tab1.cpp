#include "TaxForm_Slip_T4PS_tab1.h"

#include "TaxData_Slip_T4PS.h"
#include "ui_TaxForm_Slip_T4PS_tab1.h"

TaxForm_Slip_T4PS_tab1::TaxForm_Slip_T4PS_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_Slip_T4PS_tab1::AssociateFormData()
{
    if (!formAs<TaxData_Slip_T4PS>())
        return;
    bindByObjectName(this);
}
