#include "TaxForm_Sch12_2016_tab1.h"

#include "TaxData_Sch12_2016.h"
#include "ui_TaxForm_Sch12_2016_tab1.h"

TaxForm_Sch12_2016_tab1::TaxForm_Sch12_2016_tab1(
    int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_Sch12_2016_tab1::TaxForm_Sch12_2016_tab1(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_Sch12_2016_tab1::AssociateFormData()
{
    Q_ASSERT(formAs<TaxData_Sch12_2016>());
    BaseTaxPage::AssociateFormData();
}
