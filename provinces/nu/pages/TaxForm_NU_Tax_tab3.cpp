#include "TaxForm_NU_Tax_tab3.h"

#include "TaxData_NU_Tax.h"
#include "ui_TaxForm_NU_Tax_tab3.h"

TaxForm_NU_Tax_tab3::TaxForm_NU_Tax_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_NU_Tax_tab3::AssociateFormData()
{
    // A page built on a form of another class binds nothing.
    if (!formAs<TaxData_NU_Tax>())
        return;
    bindByObjectName(this);
}
