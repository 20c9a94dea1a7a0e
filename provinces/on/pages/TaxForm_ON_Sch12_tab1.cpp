#include "TaxForm_ON_Sch12_tab1.h"

#include "TaxData_ON_Sch12.h"
#include "ui_TaxForm_ON_Sch12_tab1.h"

TaxForm_ON_Sch12_tab1::TaxForm_ON_Sch12_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_ON_Sch12_tab1::AssociateFormData()
{
    if (!formAs<TaxData_ON_Sch12>())
        return;
    bindByObjectName(this);
}
