#include "TaxForm_ON_BEN_tab2.h"

#include "TaxData_ON_BEN.h"
#include "ui_TaxForm_ON_BEN_tab2.h"

TaxForm_ON_BEN_tab2::TaxForm_ON_BEN_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_ON_BEN_tab2::AssociateFormData()
{
    if (!formAs<TaxData_ON_BEN>())
        return;
    bindByObjectName(this);
}
