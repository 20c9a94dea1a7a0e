#include "TaxForm_T2017New_tab1.h"

#include "TaxData_T2017New.h"
#include "ui_TaxForm_T2017New_tab1.h"

TaxForm_T2017New_tab1::TaxForm_T2017New_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_T2017New_tab1::AssociateFormData()
{
    if (!formAs<TaxData_T2017New>())
        return;
    bindByObjectName(this);
}
