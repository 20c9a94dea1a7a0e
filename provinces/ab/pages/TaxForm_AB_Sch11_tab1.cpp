#include "TaxForm_AB_Sch11_tab1.h"

#include "TaxData_AB_Sch11.h"
#include "ui_TaxForm_AB_Sch11_tab1.h"

TaxForm_AB_Sch11_tab1::TaxForm_AB_Sch11_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_AB_Sch11_tab1::AssociateFormData()
{
    if (!formAs<TaxData_AB_Sch11>())
        return;
    bindByObjectName(this);
}
