#include "TaxForm_T1272_tab1.h"

#include "CTaxData_T1272.h"
#include "ui_TaxForm_T1272_tab1.h"

TaxForm_T1272_tab1::TaxForm_T1272_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_T1272_tab1::AssociateFormData()
{
    // A page built on a form of another class binds nothing.
    if (!formAs<CTaxData_T1272>())
        return;
    // Line 7 shows the form's own copy of line 3, which the calculation keeps equal to it.
    bindByObjectName(this);
}
