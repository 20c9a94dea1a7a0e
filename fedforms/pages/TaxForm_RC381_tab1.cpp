#include "TaxForm_RC381_tab1.h"

#include "DoubleLineEdit.h"
#include "TaxData_RC381.h"
#include "ui_TaxForm_RC381_tab1.h"

TaxForm_RC381_tab1::TaxForm_RC381_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_RC381_tab1::AssociateFormData()
{
    if (!formAs<TaxData_RC381>())
        return;
    // Months show 0 decimals.
    for (DoubleLineEdit *edit :
        {m_ui->fld_CPT30_Month, m_ui->fld_CPT30_Month2, m_ui->fld_372, m_ui->fld_374})
        edit->nDecimals = 0;
    bindByObjectName(this);
}
