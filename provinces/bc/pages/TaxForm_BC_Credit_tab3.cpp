#include "TaxForm_BC_Credit_tab3.h"

#include "DoubleLineEdit.h"
#include "TaxData_BC_Credit.h"
#include "ui_TaxForm_BC_Credit_tab3.h"

TaxForm_BC_Credit_tab3::TaxForm_BC_Credit_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_BC_Credit_tab3::AssociateFormData()
{
    if (!formAs<TaxData_BC_Credit>())
        return;
    // Months are whole numbers.
    for (DoubleLineEdit *months :
        {m_ui->fld_RentMonth_1, m_ui->fld_RentMonth_2, m_ui->fld_RentMonth_3, m_ui->fld_60575})
        months->m_nDecimals = 0;
    bindByObjectName(this);
}
