#include "TaxForm_T1135New_tab1.h"

#include "TaxData_T1135New.h"
#include "ui_TaxForm_T1135New_tab1.h"

TaxForm_T1135New_tab1::TaxForm_T1135New_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_T1135New_tab1::AssociateFormData()
{
    if (!formAs<TaxData_T1135New>())
        return;
    bindByObjectName(this);
}
