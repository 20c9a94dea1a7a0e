#include "TaxForm_NB_Tax_tab3.h"

#include "TaxData_NB_Tax.h"
#include "ui_TaxForm_NB_Tax_tab3.h"

TaxForm_NB_Tax_tab3::TaxForm_NB_Tax_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_NB_Tax_tab3::AssociateFormData()
{
    // A page built on a form of another class binds nothing.
    if (!formAs<TaxData_NB_Tax>())
        return;
    bindByObjectName(this);
}
