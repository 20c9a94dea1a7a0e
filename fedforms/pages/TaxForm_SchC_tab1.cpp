#include "TaxForm_SchC_tab1.h"

#include "TaxData_SchC.h"
#include "ui_TaxForm_SchC_tab1.h"

TaxForm_SchC_tab1::TaxForm_SchC_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_SchC_tab1::TaxForm_SchC_tab1(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_SchC_tab1::AssociateFormData()
{
    Q_ASSERT(formAs<TaxData_SchC>());
    BaseTaxPage::AssociateFormData();
}
