#include "DataWSAdoptionExpense.h"

#include <algorithm>
#include <string>

DataWSAdoptionExpense::DataWSAdoptionExpense(unsigned since)
    : CWSBaseData(since)
{
    for (int i = 0; i < ChildCount; ++i)
        registerField(fld_child[i], ("fld_child" + std::to_string(i + 1)).c_str());
}

double DataWSAdoptionExpense::CalcResult(double limit) const
{
    double total = 0.0;
    for (const CFloatField &child : fld_child)
        total += std::min(limit, std::max(0.0, child.value));
    return total;
}
