#pragma once

#include <QDateTimeEdit>

// A date editor that can show "no date": a null date is held as the minimum date, which shows
// blank. Delete clears the date.
class StyledDateEdit : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit StyledDateEdit(QWidget *parent = nullptr);
    ~StyledDateEdit() override;

    // A null date shows blank.
    void setDateValue(const QDate &date);
    // Null while blank.
    QDate dateValue() const;
    bool isBlank() const { return date() == minimumDate(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
