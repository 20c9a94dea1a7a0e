#include "TaxForm_NU_Sch2_tab1.h"

#include "TaxData_NU_Sch2.h"
#include "ui_TaxForm_NU_Sch2_tab1.h"

TaxForm_NU_Sch2_tab1::TaxForm_NU_Sch2_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_NU_Sch2_tab1::AssociateFormData()
{
    // A page built on a form of another class binds nothing.
    if (!formAs<TaxData_NU_Sch2>())
        return;
    bindByObjectName(this);
}
