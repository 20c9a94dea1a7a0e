#include "TaxForm_Slip_T5_tab1.h"

#include "DoubleLineEdit.h"
#include "SlipCurrencyRateBox.h"
#include "TaxData_Slip_T5.h"
#include "ui_TaxForm_Slip_T5_tab1.h"

namespace {

struct ClaimedShare
{
    const char *key;
    CFloatField TaxData_Slip_T5::*field;
};

const ClaimedShare kClaimedShares[] = {
    {"box_10_percent", &TaxData_Slip_T5::box_10_percent},
    {"box_11_percent", &TaxData_Slip_T5::box_11_percent},
    {"box_12_percent", &TaxData_Slip_T5::box_12_percent},
    {"box_13_percent", &TaxData_Slip_T5::box_13_percent},
    {"box_9909_percent", &TaxData_Slip_T5::box_9909_percent},
    {"box_9910_percent", &TaxData_Slip_T5::box_9910_percent},
    {"box_9911_percent", &TaxData_Slip_T5::box_9911_percent},
    {"box_9912_percent", &TaxData_Slip_T5::box_9912_percent},
    {"box_14_percent", &TaxData_Slip_T5::box_14_percent},
    {"box_15_percent", &TaxData_Slip_T5::box_15_percent},
    {"box_16_percent", &TaxData_Slip_T5::box_16_percent},
    {"box_17_percent", &TaxData_Slip_T5::box_17_percent},
    {"box_18_percent", &TaxData_Slip_T5::box_18_percent},
    {"box_19_percent", &TaxData_Slip_T5::box_19_percent},
    {"box_24_percent", &TaxData_Slip_T5::box_24_percent},
    {"box_25_percent", &TaxData_Slip_T5::box_25_percent},
    {"box_26_percent", &TaxData_Slip_T5::box_26_percent},
};

} // namespace

TaxForm_Slip_T5_tab1::TaxForm_Slip_T5_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_Slip_T5_tab1::TaxForm_Slip_T5_tab1(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_Slip_T5_tab1::AssociateFormData()
{
    TaxData_Slip_T5 *slip = formAs<TaxData_Slip_T5>();
    if (!slip)
        return;
    // Exchange rate and percentage take four decimals.
    m_ui->box_curcy_rate->m_nDecimals = 4;
    m_ui->box_percent->m_nDecimals = 4;
    m_rate = new SlipCurrencyRateBox(
        *slip, slip->box_name, slip->box_curcy_rate, m_ui->box_curcy_name, m_ui->box_curcy_rate);
    // The claimed amounts are members the slip does not register, so they are bound directly.
    for (const ClaimedShare &share : kClaimedShares)
        bindAmountDisplay(
            findChild<DoubleLineEdit *>(QLatin1String(share.key)), &(slip->*share.field));
    bindByObjectName(this);
}

void TaxForm_Slip_T5_tab1::GetDataFromDoc()
{
    DesignedPage::GetDataFromDoc();
    if (m_rate)
        m_rate->refresh();
}
