#include "TaxForm_BC_T1014_1_tab1.h"

#include "CTaxData_BC_T1014_1.h"
#include "ui_TaxForm_BC_T1014_1_tab1.h"

TaxForm_BC_T1014_1_tab1::TaxForm_BC_T1014_1_tab1(
    int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_BC_T1014_1_tab1::AssociateFormData()
{
    if (!formAs<CTaxData_BC_T1014_1>())
        return;
    bindByObjectName(this);
}
