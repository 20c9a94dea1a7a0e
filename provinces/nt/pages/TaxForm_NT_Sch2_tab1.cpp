#include "TaxForm_NT_Sch2_tab1.h"

#include "TaxData_NT_Sch2.h"
#include "ui_TaxForm_NT_Sch2_tab1.h"

TaxForm_NT_Sch2_tab1::TaxForm_NT_Sch2_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_NT_Sch2_tab1::AssociateFormData()
{
    if (!formAs<TaxData_NT_Sch2>())
        return;
    bindByObjectName(this);
}
