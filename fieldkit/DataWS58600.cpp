#include "DataWS58600.h"

#include <algorithm>
#include <string>

DataWS58600::DataWS58600(unsigned since)
    : CWSBaseData(since)
{
    for (int i = 0; i < ChildCount; ++i)
        registerField(fld_child[i], ("fld_child" + std::to_string(i + 1)).c_str());
    registerField(fld_total, "fld_total");
    registerField(fld_result, "fld_result");
}

double DataWS58600::Calculate(double factor)
{
    double total = 0.0;
    for (const CFloatField &child : fld_child)
        total += std::max(0.0, child.value);
    fld_total = total;
    fld_result = total * factor;
    return fld_result.value;
}
