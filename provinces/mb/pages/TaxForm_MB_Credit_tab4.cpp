#include "TaxForm_MB_Credit_tab4.h"

#include "TaxData_MB_Credit.h"
#include "ui_TaxForm_MB_Credit_tab4.h"

TaxForm_MB_Credit_tab4::TaxForm_MB_Credit_tab4(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_MB_Credit_tab4::AssociateFormData()
{
    if (!formAs<TaxData_MB_Credit>())
        return;
    bindByObjectName(this);
}
