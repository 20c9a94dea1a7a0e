#include "TaxForm_Slip_T4AP_tab1.h"

#include "TaxData_Slip_T4AP.h"
#include "ui_TaxForm_Slip_T4AP_tab1.h"

TaxForm_Slip_T4AP_tab1::TaxForm_Slip_T4AP_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_Slip_T4AP_tab1::AssociateFormData()
{
    if (!formAs<TaxData_Slip_T4AP>())
        return;
    // The months of boxes 21 and 23 are whole numbers.
    m_ui->box_21->m_nDecimals = 0;
    m_ui->box_23->m_nDecimals = 0;
    bindByObjectName(this);
}
