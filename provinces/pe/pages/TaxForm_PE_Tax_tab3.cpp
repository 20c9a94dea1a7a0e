#include "TaxForm_PE_Tax_tab3.h"

#include "TaxData_PE_Tax.h"
#include "ui_TaxForm_PE_Tax_tab3.h"

TaxForm_PE_Tax_tab3::TaxForm_PE_Tax_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_PE_Tax_tab3::AssociateFormData()
{
    // A page built on a form of another class binds nothing.
    if (!formAs<TaxData_PE_Tax>())
        return;
    bindByObjectName(this);
}
