#pragma once

#include "CFloatField.h"

// A rate or percentage. Stored exactly as given: some forms keep rates as fractions, others as
// 0..100, so nothing is scaled or clamped here.
class CPercentField : public CFloatField
{
public:
    CPercentField()
        : CPercentField(FieldOptions())
    { }
    explicit CPercentField(const FieldOptions &options)
        : CFloatField(options)
    {
        setNDecimalsToSave(6);
        setHolding(Holding::AsGiven);
    }
    QUILLORA_FIELD_REGISTERED_AT_DECLARATION(CPercentField)
    QUILLORA_COUNT_REGISTERED_AT_DECLARATION(CPercentField)

    // Assigned as any amount is; what it holds is the rate as given.
    using CFloatField::operator=;

    int GetType() const override { return TypePercent; }
};
