#pragma once

#include "CField.h"

// A yes/no box held as an int: ticked when non-zero.
class CBoolField : public CField
{
public:
    CBoolField()
        : CBoolField(FieldOptions())
    { }
    explicit CBoolField(const FieldOptions &options)
        : CField(options)
        , value(int(options.defaultNumber()))
        , m_nDefault(value)
    { }
    QUILLORA_FIELD_REGISTERED_AT_DECLARATION(CBoolField)

    CBoolField &operator=(int v)
    {
        value = v;
        return *this;
    }
    CBoolField &operator=(const CBoolField &other)
    {
        value = other.value;
        return *this;
    }
    bool IsChecked() const { return value != 0; }
    int GetDefault() const { return m_nDefault; }

    int GetType() const override { return TypeBool; }
    bool readFromString(const CString &text) override;
    CString toString() const override;
    void ResetToDefault() override { value = m_nDefault; }
    bool holdsDefault() const override { return (value != 0) == (m_nDefault != 0); }
    quint64 valueDigest() const override { return quint32(value); }
    void CopyValueFrom(const CField &other) override;
    bool ValueEquals(const CField &other) const override;

    int value;

protected:
    void SerializeValue(MyDataStream &ar) override;

private:
    int m_nDefault;
};
