#include "TaxForm_RC359_tab1.h"

#include "TaxData_RC359.h"
#include "ui_TaxForm_RC359_tab1.h"

TaxForm_RC359_tab1::TaxForm_RC359_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : BoundFormPage(pageNumber, form, owner)
{ }

TaxForm_RC359_tab1::TaxForm_RC359_tab1(const char *title, CTaxData_Form *form, QWidget *owner)
    : BoundFormPage(title, form, owner)
{ }

void TaxForm_RC359_tab1::prepareBinding()
{
    // The rate of the jurisdiction, such as 0.5353.
    m_ui->fld_9->m_decimals = 4;
}
