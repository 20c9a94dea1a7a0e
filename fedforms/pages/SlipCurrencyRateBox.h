#pragma once

#include <QObject>

class CFloatField;
class CStringField;
class CTaxData_Form;
class DoubleLineEdit;
class QLineEdit;

// A slip's exchange rate is the user's only for a foreign currency: a Canadian or unnamed one is
// at par, which the slip's calculation sets, so the rate box takes typing only while the currency
// box names another currency. A rate typed at or below 0 is refused with a message naming the
// slip, and the box keeps the slip's rate.
class SlipCurrencyRateBox : public QObject
{
    Q_OBJECT

public:
    // Made before the page binds its boxes, so that a refusal comes before the page stores.
    SlipCurrencyRateBox(const CTaxData_Form &slip,
        const CStringField &slipName,
        const CFloatField &rate,
        QLineEdit *currencyBox,
        DoubleLineEdit *rateBox);

    // Once the page has loaded the slip, since loading sets the currency box with its signals
    // blocked.
    void refresh();

private:
    void refuseRateAtOrBelowZero();

    const CTaxData_Form &m_slip;
    const CStringField &m_slipName;
    const CFloatField &m_rate;
    QLineEdit *m_currency;
    DoubleLineEdit *m_rateBox;
};
