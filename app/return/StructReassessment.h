#pragma once

#include <string>

// A downloaded reassessment: its tax year and date.
struct StructReassessment
{
    std::string taxYear;
    std::string reassessmentDate;
};
