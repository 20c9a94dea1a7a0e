#include "DataWS58600.h"

#include <algorithm>

DataWS58600::DataWS58600(unsigned since)
    : CWSBaseData(since)
{ }

double DataWS58600::Calculate(double factor)
{
    double total = 0.0;
    for (const CFloatField &child : fld_child)
        total += std::max(0.0, child.value);
    fld_total = total;
    fld_result = total * factor;
    return fld_result.value;
}
