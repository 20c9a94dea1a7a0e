#include "TaxForm_Sch13_tab1.h"

#include "TaxData_Sch13.h"
#include "ui_TaxForm_Sch13_tab1.h"

TaxForm_Sch13_tab1::TaxForm_Sch13_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_Sch13_tab1::AssociateFormData()
{
    if (!formAs<TaxData_Sch13>())
        return;
    bindByObjectName(this);
}
