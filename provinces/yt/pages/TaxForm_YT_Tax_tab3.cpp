#include "TaxForm_YT_Tax_tab3.h"

#include "TaxData_YT_Tax.h"
#include "ui_TaxForm_YT_Tax_tab3.h"

TaxForm_YT_Tax_tab3::TaxForm_YT_Tax_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_YT_Tax_tab3::AssociateFormData()
{
    if (!formAs<TaxData_YT_Tax>())
        return;
    bindByObjectName(this);
}
