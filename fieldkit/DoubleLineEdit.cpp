#include "DoubleLineEdit.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QRegularExpression>

#include <cmath>

DoubleLineEdit::DoubleLineEdit(QWidget *parent)
    : StringLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

DoubleLineEdit::~DoubleLineEdit() = default;

void DoubleLineEdit::setValue(double value)
{
    setText(formatAmount(value, m_nDecimals));
}

bool DoubleLineEdit::value(double &value) const
{
    return parseAmount(text(), value);
}

void DoubleLineEdit::focusInEvent(QFocusEvent *event)
{
    StringLineEdit::focusInEvent(event);
    // A click places the cursor after the focus arrives: select again once it has.
    m_selectOnPress = event->reason() == Qt::MouseFocusReason;
    if (!isReadOnly())
        selectAll();
}

void DoubleLineEdit::mousePressEvent(QMouseEvent *event)
{
    StringLineEdit::mousePressEvent(event);
    if (m_selectOnPress && !isReadOnly())
        selectAll();
    m_selectOnPress = false;
}

QString DoubleLineEdit::formatAmount(double value, int decimals)
{
    if (!std::isfinite(value))
        value = 0.0;
    if (decimals < 0)
        decimals = 0;
    QString text = QString::number(value, 'f', decimals);
    // No "-0.00" for an amount that rounds to zero.
    static const QRegularExpression zeroChars(QStringLiteral("[-0.]"));
    if (text.startsWith(QLatin1Char('-')) && QString(text).remove(zeroChars).isEmpty())
        text.remove(0, 1);
    return text;
}

bool DoubleLineEdit::parseAmount(const QString &text, double &value)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,]"));
    QString cleaned = text;
    cleaned.remove(separators);
    if (cleaned.isEmpty()) {
        value = 0.0;
        return true;
    }
    static const QRegularExpression number(QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!number.match(cleaned).hasMatch())
        return false;
    bool ok = false;
    const double parsed = cleaned.toDouble(&ok);
    if (!ok || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}
