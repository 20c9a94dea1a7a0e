#include "TaxForm_NT_Tax_tab3.h"

#include "TaxData_NT_Tax.h"
#include "ui_TaxForm_NT_Tax_tab3.h"

TaxForm_NT_Tax_tab3::TaxForm_NT_Tax_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_NT_Tax_tab3::AssociateFormData()
{
    if (!formAs<TaxData_NT_Tax>())
        return;
    bindByObjectName(this);
}
