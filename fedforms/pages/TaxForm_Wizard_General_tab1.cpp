#include "TaxForm_Wizard_General_tab1.h"

#include "TaxData_Wizard_General.h"
#include "ui_TaxForm_Wizard_General_tab1.h"

TaxForm_Wizard_General_tab1::TaxForm_Wizard_General_tab1(
    int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_Wizard_General_tab1::TaxForm_Wizard_General_tab1(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_Wizard_General_tab1::AssociateFormData()
{
    if (!formAs<TaxData_Wizard_General>())
        return;
    bindByObjectName(this);
}
