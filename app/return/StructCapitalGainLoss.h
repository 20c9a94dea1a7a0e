#pragma once

#include <string>

// A downloaded capital gain or loss carry-over of one year.
struct StructCapitalGainLoss
{
    std::string taxYear;
    std::string inclusionRate;
    std::string taxableCapitalGain;
    std::string unappliedNetLoss;
    std::string priorYearNetLoss;
    std::string subsequentYearNetLoss;
};
