#include "_SummaryStruct.h"

#include "StringUtils.h"

#include <algorithm>

namespace {
double amountForYear(const StructYearAmount *rows, int count, const char *year)
{
    for (int i = 0; i < std::min(count, 10); ++i) {
        if (rows[i].year == year)
            return myStringToDouble(rows[i].amount);
    }
    return 0.0;
}
} // namespace

double _SummaryStruct::getHBPRequiredRepaymentForYear(const char *year) const
{
    return amountForYear(hbpRequired, hbpRequiredCount, year);
}

double _SummaryStruct::getLLPRequiredRepaymentForYear(const char *year) const
{
    return amountForYear(llpRequired, llpRequiredCount, year);
}
