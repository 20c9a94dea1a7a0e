#include "TaxForm_ON479_A_tab1.h"

#include "TaxData_ON479_A.h"
#include "ui_TaxForm_ON479_A_tab1.h"

TaxForm_ON479_A_tab1::TaxForm_ON479_A_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_ON479_A_tab1::AssociateFormData()
{
    if (!formAs<TaxData_ON479_A>())
        return;
    bindByObjectName(this);
}
