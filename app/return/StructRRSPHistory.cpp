#include "StructRRSPHistory.h"

#include <cstdlib>

bool StructRRSPHistory::isEmpty() const
{
    for (const std::string *amount : {&undeductedContributions,
             &currentYearContributions,
             &totalAvailableContributions,
             &repaymentToHbpOrLlp,
             &contributionsDeducted,
             &totalUnclaimedContributions}) {
        if (std::strtod(amount->c_str(), nullptr) != 0.0)
            return false;
    }
    return true;
}
