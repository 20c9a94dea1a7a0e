#include "TaxForm_AB_Tax_tab3.h"

#include "TaxData_AB_Tax.h"
#include "ui_TaxForm_AB_Tax_tab3.h"

TaxForm_AB_Tax_tab3::TaxForm_AB_Tax_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_AB_Tax_tab3::AssociateFormData()
{
    if (!formAs<TaxData_AB_Tax>())
        return;
    bindByObjectName(this);
}
