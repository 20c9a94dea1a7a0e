#include "StructCarryOver.h"

#include "StringUtils.h"

#include <algorithm>

namespace {
double amountForYear(StructYearAmount *const *rows, int count, const char *year)
{
    for (int i = 0; i < std::min(count, 20); ++i) {
        if (rows[i] && rows[i]->year == year)
            return myStringToDouble(rows[i]->amount);
    }
    return 0.0;
}
} // namespace

StructCarryOver::~StructCarryOver()
{
    for (StructNonCapitalLoss *row : nonCapitalLosses)
        delete row;
    for (StructCapitalGainLoss *row : capitalGainLosses)
        delete row;
    for (StructCapitalGainDeduction *row : capitalGainDeductions)
        delete row;
    for (StructYearAmount *row : fedTuition)
        delete row;
    for (StructYearAmount *row : provTuition)
        delete row;
}

double StructCarryOver::getFedTuitionForTaxYear(const char *year) const
{
    return amountForYear(fedTuition, fedTuitionCount, year);
}

double StructCarryOver::getProvTuitionForTaxYear(const char *year) const
{
    return amountForYear(provTuition, provTuitionCount, year);
}
