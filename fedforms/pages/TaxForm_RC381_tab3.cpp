#include "TaxForm_RC381_tab3.h"

#include "TaxData_RC381.h"
#include "ui_TaxForm_RC381_tab3.h"

TaxForm_RC381_tab3::TaxForm_RC381_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_RC381_tab3::AssociateFormData()
{
    if (!formAs<TaxData_RC381>())
        return;
    bindByObjectName(this);
}
