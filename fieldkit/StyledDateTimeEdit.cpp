#include "StyledDateTimeEdit.h"

StyledDateTimeEdit::StyledDateTimeEdit(QWidget *parent)
    : QDateTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm"));
    setSpecialValueText(QStringLiteral(" "));
    setDateTime(minimumDateTime());
}

StyledDateTimeEdit::~StyledDateTimeEdit() = default;

void StyledDateTimeEdit::setDateTimeValue(const QDateTime &value)
{
    setDateTime(value.isValid() ? value : minimumDateTime());
}

QDateTime StyledDateTimeEdit::dateTimeValue() const
{
    return isBlank() ? QDateTime() : dateTime();
}
