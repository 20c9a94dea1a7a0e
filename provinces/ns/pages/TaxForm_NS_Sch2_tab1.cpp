#include "TaxForm_NS_Sch2_tab1.h"

#include "TaxData_NS_Sch2.h"
#include "ui_TaxForm_NS_Sch2_tab1.h"

TaxForm_NS_Sch2_tab1::TaxForm_NS_Sch2_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_NS_Sch2_tab1::AssociateFormData()
{
    // A page built on a form of another class binds nothing.
    if (!formAs<TaxData_NS_Sch2>())
        return;
    bindByObjectName(this);
}
