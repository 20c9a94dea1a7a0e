#include "TaxForm_ON428_A_tab2.h"

#include "TaxData_ON428_A.h"
#include "ui_TaxForm_ON428_A_tab2.h"

TaxForm_ON428_A_tab2::TaxForm_ON428_A_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_ON428_A_tab2::AssociateFormData()
{
    if (!formAs<TaxData_ON428_A>())
        return;
    bindByObjectName(this);
}
