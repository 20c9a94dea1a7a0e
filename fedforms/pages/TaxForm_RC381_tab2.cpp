#include "TaxForm_RC381_tab2.h"

#include "DoubleLineEdit.h"
#include "TaxData_RC381.h"
#include "ui_TaxForm_RC381_tab2.h"

TaxForm_RC381_tab2::TaxForm_RC381_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_RC381_tab2::AssociateFormData()
{
    if (!formAs<TaxData_RC381>())
        return;
    // Months show 0 decimals.
    for (DoubleLineEdit *edit : {m_ui->fld_A, m_ui->fld_B})
        edit->nDecimals = 0;
    // Rates show 5 decimals.
    for (DoubleLineEdit *edit : {m_ui->fld_CPPRate, m_ui->fld_CPPRate_1})
        edit->nDecimals = 5;
    bindByObjectName(this);
}
