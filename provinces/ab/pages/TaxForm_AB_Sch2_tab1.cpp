#include "TaxForm_AB_Sch2_tab1.h"

#include "TaxData_AB_Sch2.h"
#include "ui_TaxForm_AB_Sch2_tab1.h"

TaxForm_AB_Sch2_tab1::TaxForm_AB_Sch2_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_AB_Sch2_tab1::AssociateFormData()
{
    if (!formAs<TaxData_AB_Sch2>())
        return;
    bindByObjectName(this);
}
