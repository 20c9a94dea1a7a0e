#include "TaxForm_PE_Tax_tab4.h"

#include "ChildCountOverwrite.h"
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
    // The calculation counts the children; the count is typed only over its overwrite box.
    letCountFollowOverwrite(m_ui->fld_6099_overwrite, m_ui->fld_6099);
    bindByObjectName(this);
}

void TaxForm_PE_Tax_tab4::GetDataFromDoc()
{
    DesignedPage::GetDataFromDoc();
    showCountAsOverwrite(m_ui->fld_6099_overwrite, m_ui->fld_6099);
}
