#include "TaxForm_T1258New_tab1.h"

#include "TaxData_T1258New.h"
#include "ui_TaxForm_T1258New_tab1.h"

TaxForm_T1258New_tab1::TaxForm_T1258New_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_T1258New_tab1::AssociateFormData()
{
    // A page built on a form of another class binds nothing.
    if (!formAs<TaxData_T1258New>())
        return;
    bindByObjectName(this);
}
