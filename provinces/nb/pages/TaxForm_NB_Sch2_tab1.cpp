#include "TaxForm_NB_Sch2_tab1.h"

#include "TaxData_NB_Sch2.h"
#include "ui_TaxForm_NB_Sch2_tab1.h"

TaxForm_NB_Sch2_tab1::TaxForm_NB_Sch2_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_NB_Sch2_tab1::AssociateFormData()
{
    // A page built on a form of another class binds nothing.
    if (!formAs<TaxData_NB_Sch2>())
        return;
    bindByObjectName(this);
}
