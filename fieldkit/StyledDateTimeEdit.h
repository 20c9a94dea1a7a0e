#pragma once

#include <QDateTimeEdit>

// A date-and-time editor; like StyledDateEdit, an invalid value shows blank.
class StyledDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit StyledDateTimeEdit(QWidget *parent = nullptr);
    ~StyledDateTimeEdit() override;

    void setDateTimeValue(const QDateTime &value);
    QDateTime dateTimeValue() const;
    bool isBlank() const { return dateTime() == minimumDateTime(); }
};
