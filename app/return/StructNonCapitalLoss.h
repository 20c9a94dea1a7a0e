#pragma once

#include <string>

// A downloaded non-capital loss carry-over of one year.
struct StructNonCapitalLoss
{
    std::string taxYear;
    std::string currentYearAmount;
    std::string priorYearAmount;
    std::string subsequentYearAmount;
};
