#include "TaxForm_Slip_T4AOAS_tab1.h"

#include "CSlipData_T4AOAS.h"
#include "ui_TaxForm_Slip_T4AOAS_tab1.h"

TaxForm_Slip_T4AOAS_tab1::TaxForm_Slip_T4AOAS_tab1(
    int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_Slip_T4AOAS_tab1::AssociateFormData()
{
    if (!formAs<CSlipData_T4AOAS>())
        return;
    bindByObjectName(this);
}
