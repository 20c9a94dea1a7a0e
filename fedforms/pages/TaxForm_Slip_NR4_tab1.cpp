#include "TaxForm_Slip_NR4_tab1.h"

#include "NR4IncomeCodeBox.h"
#include "SlipCurrencyRateBox.h"
#include "TaxData_Slip_NR4.h"
#include "ui_TaxForm_Slip_NR4_tab1.h"

TaxForm_Slip_NR4_tab1::TaxForm_Slip_NR4_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
    , m_incomeCode(new NR4IncomeCodeBox(m_ui->box_14, QStringLiteral("cmbIncomeCode")))
    , m_secondIncomeCode(new NR4IncomeCodeBox(m_ui->box_24, QStringLiteral("cmbSecondIncomeCode")))
{ }

void TaxForm_Slip_NR4_tab1::AssociateFormData()
{
    const auto *slip = formAs<TaxData_Slip_NR4>();
    if (!slip)
        return;
    // The exchange rate takes four decimals.
    m_ui->box_curcy_rate->m_nDecimals = 4;
    m_rate = new SlipCurrencyRateBox(
        *slip, slip->box_name, slip->box_curcy_rate, m_ui->box_curcy_name, m_ui->box_curcy_rate);
    bindByObjectName(this);
}

void TaxForm_Slip_NR4_tab1::GetDataFromDoc()
{
    DesignedPage::GetDataFromDoc();
    if (m_rate)
        m_rate->refresh();
    m_incomeCode->refresh();
    m_secondIncomeCode->refresh();
    const auto *nr4 = formAs<TaxData_Slip_NR4>();
    const QStringList notes = nr4 ? nr4->printedNotes() : QStringList();
    for (QLabel *note : {m_ui->lblNotReported,
             m_ui->lblNotSection217Income,
             m_ui->lblRentsOfStatements,
             m_ui->lblSection216})
        note->setVisible(notes.contains(note->objectName()));
}
