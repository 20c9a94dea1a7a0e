#include "CPercentField.h"

CPercentField::CPercentField(double dflt, int code)
    : CFloatField(dflt, code)
{
    setNDecimalsToSave(6);
    setHolding(Holding::AsGiven);
}

CPercentField::CPercentField(double dflt, int code, bool flag, unsigned since)
    : CFloatField(dflt, code, flag, since)
{
    setNDecimalsToSave(6);
    setHolding(Holding::AsGiven);
}

CPercentField::CPercentField(bool entry,
    double dflt,
    int code,
    bool calc,
    ENUMTYPE_FIELD_ATTR attr,
    int extra,
    unsigned since)
    : CFloatField(entry, dflt, code, calc, attr, extra, since)
{
    setNDecimalsToSave(6);
    setHolding(Holding::AsGiven);
}
