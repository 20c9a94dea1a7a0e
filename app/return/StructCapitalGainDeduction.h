#pragma once

#include <string>

// A downloaded capital gains deduction of one year.
struct StructCapitalGainDeduction
{
    std::string taxYear;
    std::string deductionAmount;
    std::string netCapitalGainLoss;
    std::string netFarmPropertyDisposition;
    std::string netSmallBusinessShareDisposition;
};
