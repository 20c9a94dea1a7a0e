#pragma once

#include "CField.h"

#include <QDate>

// A date; a null QDate means "no date".
class CDateField : public CField
{
public:
    CDateField()
        : CDateField(FieldOptions())
    { }
    explicit CDateField(const FieldOptions &options);
    QUILLORA_FIELD_REGISTERED_AT_DECLARATION(CDateField)

    CDateField &operator=(const QDate &v)
    {
        value = v;
        return *this;
    }
    CDateField &operator=(const CDateField &other)
    {
        value = other.value;
        return *this;
    }

    bool IsValid() const { return value.isValid(); }
    // Both are false for a field without a date.
    bool IsBefore(int year, int month, int day) const;
    bool IsBefore(const QDate &date) const;
    bool IsAfter(int year, int month, int day) const;
    bool IsAfter(const QDate &date) const;
    void setZero() { value = QDate(); }

    int GetType() const override { return TypeDate; }
    bool readFromString(const CString &text) override;
    CString toString() const override;
    void ResetToDefault() override { value = m_default; }
    bool holdsDefault() const override { return value == m_default; }
    // A date without one is a day no valid date takes.
    quint64 valueDigest() const override { return quint64(value.toJulianDay()); }
    void CopyValueFrom(const CField &other) override;
    bool ValueEquals(const CField &other) const override;

    QDate value;

protected:
    void SerializeValue(MyDataStream &ar) override;

private:
    QDate m_default;
};
