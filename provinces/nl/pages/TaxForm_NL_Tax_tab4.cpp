#include "TaxForm_NL_Tax_tab4.h"

#include "TaxData_NL_Tax.h"
#include "ui_TaxForm_NL_Tax_tab4.h"

TaxForm_NL_Tax_tab4::TaxForm_NL_Tax_tab4(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_NL_Tax_tab4::AssociateFormData()
{
    // A page built on a form of another class binds nothing.
    if (!formAs<TaxData_NL_Tax>())
        return;
    bindByObjectName(this);
}
