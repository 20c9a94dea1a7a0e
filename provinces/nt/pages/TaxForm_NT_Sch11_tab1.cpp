#include "TaxForm_NT_Sch11_tab1.h"

#include "TaxData_NT_Sch11.h"
#include "ui_TaxForm_NT_Sch11_tab1.h"

TaxForm_NT_Sch11_tab1::TaxForm_NT_Sch11_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_NT_Sch11_tab1::AssociateFormData()
{
    if (!formAs<TaxData_NT_Sch11>())
        return;
    bindByObjectName(this);
}
