#include "TaxForm_PE_Sch2_tab1.h"

#include "TaxData_PE_Sch2.h"
#include "ui_TaxForm_PE_Sch2_tab1.h"

TaxForm_PE_Sch2_tab1::TaxForm_PE_Sch2_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_PE_Sch2_tab1::AssociateFormData()
{
    // A page built on a form of another class binds nothing.
    if (!formAs<TaxData_PE_Sch2>())
        return;
    bindByObjectName(this);
}
