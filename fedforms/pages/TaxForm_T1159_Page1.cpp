#include "TaxForm_T1159_Page1.h"

#include "TaxData_T1159.h"
#include "ui_TaxForm_T1159_Page1.h"

TaxForm_T1159_Page1::TaxForm_T1159_Page1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_T1159_Page1::TaxForm_T1159_Page1(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_T1159_Page1::AssociateFormData()
{
    Q_ASSERT(formAs<TaxData_T1159>());
    BaseTaxPage::AssociateFormData();
}
