#pragma once

#include "CField.h"

#include <QDateTime>

// A point in time; an invalid QDateTime means none.
class CDateTimeField : public CField
{
public:
    CDateTimeField()
        : CDateTimeField(FieldOptions())
    { }
    explicit CDateTimeField(const FieldOptions &options)
        : CField(options)
    { }
    QUILLORA_FIELD_REGISTERED_AT_DECLARATION(CDateTimeField)

    CDateTimeField &operator=(const QDateTime &v)
    {
        value = v;
        return *this;
    }
    CDateTimeField &operator=(const CDateTimeField &other)
    {
        value = other.value;
        return *this;
    }
    bool IsValid() const { return value.isValid(); }

    int GetType() const override { return TypeDateTime; }
    bool readFromString(const CString &text) override;
    CString toString() const override;
    void ResetToDefault() override { value = QDateTime(); }
    bool holdsDefault() const override { return value.isNull(); }
    quint64 valueDigest() const override
    {
        return value.isValid() ? quint64(value.toMSecsSinceEpoch()) : quint64(1) << 63;
    }
    void CopyValueFrom(const CField &other) override;
    bool ValueEquals(const CField &other) const override;

    QDateTime value;

protected:
    void SerializeValue(MyDataStream &ar) override;
};
