#pragma once

#include "StructCapitalGainDeduction.h"
#include "StructCapitalGainLoss.h"
#include "StructNonCapitalLoss.h"
#include "StructYearAmount.h"

// The carry-overs of one person's downloaded tax data; owns its records.
struct StructCarryOver
{
    static constexpr int MaxLossRecords = 100;
    static constexpr int MaxTuition = 20;

    StructCarryOver() = default;
    StructCarryOver(const StructCarryOver &) = delete;
    StructCarryOver &operator=(const StructCarryOver &) = delete;
    ~StructCarryOver();

    // The tuition carry-forward available for that year; 0 when none.
    double getFedTuitionForTaxYear(const char *year) const;
    double getProvTuitionForTaxYear(const char *year) const;

    int nonCapitalLossCount = 0;
    StructNonCapitalLoss *nonCapitalLosses[MaxLossRecords] = {};
    int capitalGainLossCount = 0;
    StructCapitalGainLoss *capitalGainLosses[MaxLossRecords] = {};
    int capitalGainDeductionCount = 0;
    StructCapitalGainDeduction *capitalGainDeductions[MaxLossRecords] = {};
    int fedTuitionCount = 0;
    int provTuitionCount = 0;
    StructYearAmount *fedTuition[MaxTuition] = {};
    StructYearAmount *provTuition[MaxTuition] = {};
};
