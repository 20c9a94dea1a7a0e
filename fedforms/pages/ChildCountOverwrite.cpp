#include "ChildCountOverwrite.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QLineEdit>

void letCountFollowOverwrite(QAbstractButton *overwrite, QLineEdit *count)
{
    QObject::connect(
        overwrite, &QAbstractButton::toggled, count, [count](bool on) { count->setReadOnly(!on); });
    showCountAsOverwrite(overwrite, count);
}

void showCountAsOverwrite(const QAbstractButton *overwrite, QLineEdit *count)
{
    // Loading a page sets the box with its signals blocked.
    count->setReadOnly(!overwrite->isChecked());
}

void letDateFollowOverwrite(QAbstractButton *overwrite, QAbstractSpinBox *date)
{
    QObject::connect(
        overwrite, &QAbstractButton::toggled, date, [date](bool on) { date->setReadOnly(!on); });
    showDateAsOverwrite(overwrite, date);
}

void showDateAsOverwrite(const QAbstractButton *overwrite, QAbstractSpinBox *date)
{
    date->setReadOnly(!overwrite->isChecked());
}
