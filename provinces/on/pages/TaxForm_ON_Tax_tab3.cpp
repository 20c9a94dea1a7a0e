#include "TaxForm_ON_Tax_tab3.h"

#include "TaxData_ON_Tax.h"
#include "ui_TaxForm_ON_Tax_tab3.h"

TaxForm_ON_Tax_tab3::TaxForm_ON_Tax_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_ON_Tax_tab3::AssociateFormData()
{
    if (!formAs<TaxData_ON_Tax>())
        return;
    bindByObjectName(this);
}
