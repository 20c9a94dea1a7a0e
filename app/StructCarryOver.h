#pragma once

#include "StructYearAmount.h"

// The carry-overs of one person's downloaded tax data; owns its records.
struct StructCarryOver
{
    StructCarryOver() = default;
    StructCarryOver(const StructCarryOver &) = delete;
    StructCarryOver &operator=(const StructCarryOver &) = delete;
    ~StructCarryOver();

    // The tuition carry-forward available for that year; 0 when none.
    double getFedTuitionForTaxYear(const char *year) const;
    double getProvTuitionForTaxYear(const char *year) const;

    int fedTuitionCount = 0;
    int provTuitionCount = 0;
    StructYearAmount *fedTuition[20] = {};
    StructYearAmount *provTuition[20] = {};
};
