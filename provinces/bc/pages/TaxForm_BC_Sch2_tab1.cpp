#include "TaxForm_BC_Sch2_tab1.h"

#include "TaxData_BC_Sch2.h"
#include "ui_TaxForm_BC_Sch2_tab1.h"

TaxForm_BC_Sch2_tab1::TaxForm_BC_Sch2_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_BC_Sch2_tab1::AssociateFormData()
{
    if (!formAs<TaxData_BC_Sch2>())
        return;
    bindByObjectName(this);
}
