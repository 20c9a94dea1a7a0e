#include "TaxForm_CPT20_New_tab1.h"

#include "StringLineEdit.h"
#include "TaxData_CPT20_New.h"
#include "ui_TaxForm_CPT20_New_tab1.h"

TaxForm_CPT20_New_tab1::TaxForm_CPT20_New_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_CPT20_New_tab1::AssociateFormData()
{
    if (!formAs<TaxData_CPT20_New>())
        return;
    // The taxpayer comes from the T1 at each calculation: shown, not typed.
    for (StringLineEdit *edit :
        {m_ui->fld_name, m_ui->fld_firstname, m_ui->fld_SIN, m_ui->fld_postcode})
        edit->setReadOnly(true);
    bindByObjectName(this);
}
