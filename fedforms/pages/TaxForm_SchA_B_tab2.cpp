#include "TaxForm_SchA_B_tab2.h"

#include "TaxData_SchA_B.h"
#include "ui_TaxForm_SchA_B_tab2.h"

TaxForm_SchA_B_tab2::TaxForm_SchA_B_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_SchA_B_tab2::TaxForm_SchA_B_tab2(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_SchA_B_tab2::AssociateFormData()
{
    Q_ASSERT(formAs<TaxData_SchA_B>());
    BaseTaxPage::AssociateFormData();
}
