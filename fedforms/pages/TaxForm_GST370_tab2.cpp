#include "TaxForm_GST370_tab2.h"

#include "CTaxData_GST370.h"
#include "ui_TaxForm_GST370_tab2.h"

TaxForm_GST370_tab2::TaxForm_GST370_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_GST370_tab2::TaxForm_GST370_tab2(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_GST370_tab2::AssociateFormData()
{
    if (!formAs<CTaxData_GST370>())
        return;
    bindByObjectName(this);
}
