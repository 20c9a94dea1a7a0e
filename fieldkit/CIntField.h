#pragma once

#include "CField.h"

// A whole number: a choice index, a province code, a count; -1 usually means "not answered".
class CIntField : public CField
{
public:
    CIntField()
        : CIntField(FieldOptions())
    { }
    explicit CIntField(const FieldOptions &options)
        : CField(options)
        , value(int(options.defaultNumber()))
        , m_nDefault(value)
    { }
    QUILLORA_FIELD_REGISTERED_AT_DECLARATION(CIntField)

    CIntField &operator=(int v)
    {
        value = v;
        return *this;
    }
    CIntField &operator=(const CIntField &other)
    {
        value = other.value;
        return *this;
    }
    int GetDefault() const { return m_nDefault; }

    int GetType() const override { return TypeInt; }
    void ValidateAndCorrect() final { correctValue(); }
    // -1 stands for "no answer"; nothing lies below it.
    void correctValue()
    {
        if (value < -1)
            value = -1;
    }
    bool readFromString(const CString &text) override;
    CString toString() const override;
    void ResetToDefault() override { value = m_nDefault; }
    bool holdsDefault() const override { return value == m_nDefault; }
    quint64 valueDigest() const override { return quint32(value); }
    void CopyValueFrom(const CField &other) override;
    bool ValueEquals(const CField &other) const override;

    int value;

protected:
    void SerializeValue(MyDataStream &ar) override;

private:
    int m_nDefault;
};
