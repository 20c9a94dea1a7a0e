#include "TaxForm_RRSPContrib_tab1.h"

#include "TaxData_RRSPContrib.h"
#include "ui_TaxForm_RRSPContrib_tab1.h"

TaxForm_RRSPContrib_tab1::TaxForm_RRSPContrib_tab1(
    int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_RRSPContrib_tab1::TaxForm_RRSPContrib_tab1(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_RRSPContrib_tab1::AssociateFormData()
{
    if (!formAs<TaxData_RRSPContrib>())
        return;
    bindByObjectName(this);
}
