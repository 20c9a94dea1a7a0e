#pragma once

#include "CFloatField.h"

// A rate or percentage. Stored exactly as given: some forms keep rates as fractions, others as
// 0..100, so nothing is scaled or clamped here.
class CPercentField : public CFloatField
{
public:
    CPercentField(double dflt = 0.0, int code = 0);
    explicit CPercentField(const FieldOptions &options)
        : CFloatField(options)
    {
        setNDecimalsToSave(6);
        setHolding(Holding::AsGiven);
    }
    CPercentField(double dflt, int code, bool flag, unsigned since);
    CPercentField(bool entry,
        double dflt,
        int code,
        bool calc,
        ENUMTYPE_FIELD_ATTR attr,
        int extra,
        unsigned since);
    QUILLORA_FIELD_REGISTERED_AT_DECLARATION(CPercentField)
    QUILLORA_COUNT_REGISTERED_AT_DECLARATION(CPercentField)

    // Assigned as any amount is; what it holds is the rate as given.
    using CFloatField::operator=;

    int GetType() const override { return TypePercent; }
};
