#include "TaxForm_PE_Tax_tab3.h"

#include "TaxData_PE_Tax.h"
#include "ui_TaxForm_PE_Tax_tab3.h"

TaxForm_PE_Tax_tab3::TaxForm_PE_Tax_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_PE_Tax_tab3::AssociateFormData()
{
    // A page built on a form of another class binds nothing.
    if (!formAs<TaxData_PE_Tax>())
        return;
    bindByObjectName(this);
}

void TaxForm_PE_Tax_tab3::GetDataFromDoc()
{
    DesignedPage::GetDataFromDoc();
    // Line 68 is typed only while the calculation keeps it.
    if (const TaxData_PE_Tax *pe428 = formAs<TaxData_PE_Tax>())
        m_ui->fld_6342->setReadOnly(!pe428->keepsTypedSpouseReduction());
}
