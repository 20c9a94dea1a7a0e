#include "TaxForm_SK_Sch12_tab1.h"

#include "TaxData_SK_Sch12.h"
#include "ui_TaxForm_SK_Sch12_tab1.h"

TaxForm_SK_Sch12_tab1::TaxForm_SK_Sch12_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_SK_Sch12_tab1::AssociateFormData()
{
    if (!formAs<TaxData_SK_Sch12>())
        return;
    bindByObjectName(this);
}
