#include "TaxForm_Slip_T4E_tab1.h"

#include "TaxData_Slip_T4E.h"
#include "ui_TaxForm_Slip_T4E_tab1.h"

TaxForm_Slip_T4E_tab1::TaxForm_Slip_T4E_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_Slip_T4E_tab1::AssociateFormData()
{
    if (!formAs<TaxData_Slip_T4E>())
        return;
    // The repayment rate is a percentage.
    m_ui->box_7->m_nDecimals = 4;
    bindByObjectName(this);
}
