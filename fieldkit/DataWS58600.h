#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Tuition amounts transferred from children or grandchildren (line 58600): each child's
// designated amount as entered, summed and multiplied by the caller's proration factor.
class DataWS58600 : public CWSBaseData
{
public:
    static constexpr int ChildCount = 5;

    explicit DataWS58600(unsigned since = FileVersion::First);

    using CWSBaseData::Calculate;
    // Returns line 58600 for the factor (days covered over days in the year).
    double Calculate(double factor);
    double GetResult() const { return fld_result.value; }

    CFloatField fld_child[ChildCount] {{this, "fld_child1"},
        {this, "fld_child2"},
        {this, "fld_child3"},
        {this, "fld_child4"},
        {this, "fld_child5"}};
    CFloatField fld_total {this, "fld_total"};
    CFloatField fld_result {this, "fld_result"};
};
