#pragma once

#include <string>

// One year of the downloaded RRSP contribution history, kept as received.
struct StructRRSPHistory
{
    // True when every amount reads as exactly 0.
    bool isEmpty() const;

    std::string taxYear;
    std::string undeductedContributions;
    std::string currentYearContributions;
    std::string totalAvailableContributions;
    std::string repaymentToHbpOrLlp;
    std::string contributionsDeducted;
    std::string totalUnclaimedContributions;
};
