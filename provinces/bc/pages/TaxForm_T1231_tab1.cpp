#include "TaxForm_T1231_tab1.h"

#include "CTaxData_T1231.h"
#include "ui_TaxForm_T1231_tab1.h"

TaxForm_T1231_tab1::TaxForm_T1231_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_T1231_tab1::AssociateFormData()
{
    if (!formAs<CTaxData_T1231>())
        return;
    bindByObjectName(this);
}
