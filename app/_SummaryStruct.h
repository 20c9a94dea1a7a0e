#pragma once

#include "StructYearAmount.h"

#include <string>

// The summary part of one person's downloaded tax data.
struct _SummaryStruct
{
    // The required repayment of that year; 0 when none.
    double getHBPRequiredRepaymentForYear(const char *year) const;
    double getLLPRequiredRepaymentForYear(const char *year) const;

    std::string instalmentAmount;
    std::string trainingCreditLimit;
    StructYearAmount hbpRequired[10];
    int hbpRequiredCount = 0;
    StructYearAmount llpRequired[10];
    int llpRequiredCount = 0;
    std::string rrspDeductionLimit;
    std::string rrspUnusedContribution;
};
