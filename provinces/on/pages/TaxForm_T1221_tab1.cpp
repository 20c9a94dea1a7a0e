#include "TaxForm_T1221_tab1.h"

#include "CTaxData_T1221.h"
#include "ui_TaxForm_T1221_tab1.h"

TaxForm_T1221_tab1::TaxForm_T1221_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_T1221_tab1::AssociateFormData()
{
    if (!formAs<CTaxData_T1221>())
        return;
    bindByObjectName(this);
}
