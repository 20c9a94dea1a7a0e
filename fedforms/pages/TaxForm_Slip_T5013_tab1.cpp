#include "TaxForm_Slip_T5013_tab1.h"

#include "TaxData_Slip_T5013.h"
#include "ui_TaxForm_Slip_T5013_tab1.h"

TaxForm_Slip_T5013_tab1::TaxForm_Slip_T5013_tab1(
    int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_Slip_T5013_tab1::AssociateFormData()
{
    if (!formAs<TaxData_Slip_T5013>())
        return;
    // The claimed percentage takes four decimals.
    m_ui->box_percent->m_nDecimals = 4;
    bindByObjectName(this);
}
