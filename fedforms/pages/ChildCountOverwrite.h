#pragma once

class QAbstractButton;
class QAbstractSpinBox;
class QLineEdit;

// Line 30499 holds the count of infirm children the calculation finds; the user types a count
// only after ticking its overwrite box, so the box decides whether the count takes typing. Any
// amount the calculation writes unless a box says otherwise (T2203's allocation) works the same.
void letCountFollowOverwrite(QAbstractButton *overwrite, QLineEdit *count);
void showCountAsOverwrite(const QAbstractButton *overwrite, QLineEdit *count);
// The same for a date the calculation writes (a chart of the children it counts).
void letDateFollowOverwrite(QAbstractButton *overwrite, QAbstractSpinBox *date);
void showDateAsOverwrite(const QAbstractButton *overwrite, QAbstractSpinBox *date);
