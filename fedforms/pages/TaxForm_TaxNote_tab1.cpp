#include "TaxForm_TaxNote_tab1.h"

#include "TaxData_TaxNote.h"
#include "ui_TaxForm_TaxNote_tab1.h"

TaxForm_TaxNote_tab1::TaxForm_TaxNote_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_TaxNote_tab1::TaxForm_TaxNote_tab1(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_TaxNote_tab1::AssociateFormData()
{
    if (!formAs<TaxData_TaxNote>())
        return;
    bindByObjectName(this);
}
