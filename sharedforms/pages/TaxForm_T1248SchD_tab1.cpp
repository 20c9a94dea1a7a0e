#include "TaxForm_T1248SchD_tab1.h"

#include "TaxData_T1248SchD.h"
#include "ui_TaxForm_T1248SchD_tab1.h"

TaxForm_T1248SchD_tab1::TaxForm_T1248SchD_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_T1248SchD_tab1::AssociateFormData()
{
    if (formAs<TaxData_T1248SchD>())
        bindByObjectName(this);
}
