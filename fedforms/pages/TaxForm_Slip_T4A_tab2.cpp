#include "TaxForm_Slip_T4A_tab2.h"

#include "TaxData_Slip_T4A.h"
#include "ui_TaxForm_Slip_T4A_tab2.h"

TaxForm_Slip_T4A_tab2::TaxForm_Slip_T4A_tab2(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_Slip_T4A_tab2::AssociateFormData()
{
    if (!formAs<TaxData_Slip_T4A>())
        return;
    bindByObjectName(this);
}
