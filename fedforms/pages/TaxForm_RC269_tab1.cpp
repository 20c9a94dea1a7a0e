#include "TaxForm_RC269_tab1.h"

#include "TaxData_RC269.h"
#include "ui_TaxForm_RC269_tab1.h"

TaxForm_RC269_tab1::TaxForm_RC269_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : BoundFormPage(pageNumber, form, owner)
{ }

TaxForm_RC269_tab1::TaxForm_RC269_tab1(const char *title, CTaxData_Form *form, QWidget *owner)
    : BoundFormPage(title, form, owner)
{ }

void TaxForm_RC269_tab1::prepareBinding()
{
    // A count of months.
    m_ui->fld_cpp_months->m_decimals = 0;
}
