#include "TaxForm_PE_Tax_tab4.h"

#include "DoubleLineEdit.h"
#include "TaxData_PE_Tax.h"
#include "ui_TaxForm_PE_Tax_tab4.h"

TaxForm_PE_Tax_tab4::TaxForm_PE_Tax_tab4(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_PE_Tax_tab4::AssociateFormData()
{
    if (!formAs<TaxData_PE_Tax>())
        return;
    // A number of children, not an amount.
    m_ui->fld_6099->m_nDecimals = 0;
    bindByObjectName(this);
}
