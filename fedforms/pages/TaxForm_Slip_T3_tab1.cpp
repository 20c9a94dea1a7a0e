#include "TaxForm_Slip_T3_tab1.h"

#include "SlipCurrencyRateBox.h"
#include "TaxData_Slip_T3.h"
#include "ui_TaxForm_Slip_T3_tab1.h"

TaxForm_Slip_T3_tab1::TaxForm_Slip_T3_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_Slip_T3_tab1::AssociateFormData()
{
    const auto *slip = formAs<TaxData_Slip_T3>();
    if (!slip)
        return;
    // Exchange rate and percentage take four decimals.
    m_ui->box_curcy_rate->m_nDecimals = 4;
    m_ui->box_percent->m_nDecimals = 4;
    m_rate = new SlipCurrencyRateBox(
        *slip, slip->box_name, slip->box_curcy_rate, m_ui->box_curcy_name, m_ui->box_curcy_rate);
    bindByObjectName(this);
}

void TaxForm_Slip_T3_tab1::GetDataFromDoc()
{
    DesignedPage::GetDataFromDoc();
    if (m_rate)
        m_rate->refresh();
}
