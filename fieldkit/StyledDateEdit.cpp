#include "StyledDateEdit.h"

#include <QKeyEvent>

StyledDateEdit::StyledDateEdit(QWidget *parent)
    : QDateTimeEdit(QDate(2000, 1, 1), parent)
{
    setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    // Shown instead of the minimum date, which stands for "no date".
    setSpecialValueText(QStringLiteral(" "));
    // dateChanged only once a typed date is complete, not for every digit.
    setKeyboardTracking(false);
    setDate(minimumDate());
}

StyledDateEdit::~StyledDateEdit() = default;

void StyledDateEdit::setDateValue(const QDate &date)
{
    setDate(date.isValid() ? date : minimumDate());
}

QDate StyledDateEdit::dateValue() const
{
    return isBlank() ? QDate() : date();
}

void StyledDateEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier && !isReadOnly()) {
        setDate(minimumDate());
        event->accept();
        return;
    }
    QDateTimeEdit::keyPressEvent(event);
}
