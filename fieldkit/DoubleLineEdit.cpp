#include "DoubleLineEdit.h"

#include "MathUtils.h"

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
    return formatMoney(value, decimals);
}

bool DoubleLineEdit::parseAmount(const QString &text, double &value)
{
    QString cleaned = text;
    cleaned.remove(QRegularExpression(QStringLiteral("[\\s,]")));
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
