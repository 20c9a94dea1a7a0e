#include "TaxForm_T2017New_tab2.h"

#include "TaxData_T2017New.h"
#include "ui_TaxForm_T2017New_tab2.h"

TaxForm_T2017New_tab2::TaxForm_T2017New_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_T2017New_tab2::AssociateFormData()
{
    if (!formAs<TaxData_T2017New>())
        return;
    bindByObjectName(this);
}
