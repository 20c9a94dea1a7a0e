#include "TaxForm_YT_T1232_tab1.h"

#include "TaxData_YT_T1232.h"
#include "ui_TaxForm_YT_T1232_tab1.h"

TaxForm_YT_T1232_tab1::TaxForm_YT_T1232_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_YT_T1232_tab1::AssociateFormData()
{
    if (!formAs<TaxData_YT_T1232>())
        return;
    bindByObjectName(this);
}
