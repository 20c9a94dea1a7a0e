#include "TaxForm_SchA_B_tab1.h"

#include "TaxData_SchA_B.h"
#include "ui_TaxForm_SchA_B_tab1.h"

TaxForm_SchA_B_tab1::TaxForm_SchA_B_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_SchA_B_tab1::TaxForm_SchA_B_tab1(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_SchA_B_tab1::AssociateFormData()
{
    Q_ASSERT(formAs<TaxData_SchA_B>());
    BaseTaxPage::AssociateFormData();
}
