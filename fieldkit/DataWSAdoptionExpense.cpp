#include "DataWSAdoptionExpense.h"

#include <algorithm>

DataWSAdoptionExpense::DataWSAdoptionExpense(unsigned since)
    : CWSBaseData(since)
{ }

double DataWSAdoptionExpense::CalcResult(double limit) const
{
    double total = 0.0;
    for (const CFloatField &child : fld_child)
        total += std::min(limit, std::max(0.0, child.value));
    return total;
}
