#include "TaxForm_SchC_tab2.h"

#include "TaxData_SchC.h"
#include "ui_TaxForm_SchC_tab2.h"

TaxForm_SchC_tab2::TaxForm_SchC_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_SchC_tab2::TaxForm_SchC_tab2(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_SchC_tab2::AssociateFormData()
{
    Q_ASSERT(formAs<TaxData_SchC>());
    BaseTaxPage::AssociateFormData();
}
