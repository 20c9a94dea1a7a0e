#include "SlipCurrencyRateBox.h"

#include "BoxCaption.h"
#include "CMessageHandler.h"
#include "DoubleLineEdit.h"
#include "SlipCurrency.h"
#include "TaxYear.h"

#include <QLineEdit>

SlipCurrencyRateBox::SlipCurrencyRateBox(const CTaxData_Form &slip,
    const CStringField &slipName,
    const CFloatField &rate,
    QLineEdit *currencyBox,
    DoubleLineEdit *rateBox)
    : QObject(rateBox)
    , m_slip(slip)
    , m_slipName(slipName)
    , m_rate(rate)
    , m_currency(currencyBox)
    , m_rateBox(rateBox)
{
    connect(currencyBox, &QLineEdit::textChanged, this, &SlipCurrencyRateBox::refresh);
    connect(rateBox, &QLineEdit::editingFinished, this, [this] { refuseRateAtOrBelowZero(); });
    refresh();
}

void SlipCurrencyRateBox::refresh()
{
    m_rateBox->setReadOnly(isSlipCurrencyAtPar(m_currency->text()));
}

void SlipCurrencyRateBox::refuseRateAtOrBelowZero()
{
    if (!m_rateBox->isModified() || m_rateBox->isReadOnly())
        return;
    double typed = 0.0;
    if (!DoubleLineEdit::parseAmount(m_rateBox->text(), typed)
        || !isSlipCurrencyRateRefused(m_currency->text(), typed))
        return;
    const QString refused = m_rateBox->text().trimmed();
    m_rateBox->setValue(m_rate.value);
    m_rateBox->setModified(false);
    CMessageHandler::current()->information(m_rateBox->window(),
        tr("Exchange rate not accepted"),
        tr("\"%1\" is not an exchange rate of %2: type the Canadian dollars one unit of its "
           "currency is worth, more than 0 (for example %3 for a US dollar in %4). The box "
           "\"%5\" keeps %6.")
            .arg(refused.isEmpty() ? DoubleLineEdit::formatAmount(typed, 4) : refused,
                slipNamed(m_slip, m_slipName),
                DoubleLineEdit::formatAmount(CurrentFederalYear.usDollarExchangeRate, 4),
                QString::number(TaxYear::Current),
                boxCaption(m_rateBox),
                m_rateBox->text()));
}
