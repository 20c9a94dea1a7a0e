#include "TaxForm_T1014_2_tab1.h"

#include "TaxData_T1014_2.h"
#include "ui_TaxForm_T1014_2_tab1.h"

TaxForm_T1014_2_tab1::TaxForm_T1014_2_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_T1014_2_tab1::AssociateFormData()
{
    if (!formAs<TaxData_T1014_2>())
        return;
    bindByObjectName(this);
}
