#include "TaxForm_LastYearAmounts_tab1.h"

#include "TaxData_LastYearAmounts.h"
#include "ui_TaxForm_LastYearAmounts_tab1.h"

TaxForm_LastYearAmounts_tab1::TaxForm_LastYearAmounts_tab1(
    int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_LastYearAmounts_tab1::TaxForm_LastYearAmounts_tab1(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_LastYearAmounts_tab1::AssociateFormData()
{
    if (!formAs<TaxData_LastYearAmounts>())
        return;
    bindByObjectName(this);
}
