#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Adoption expenses (lines 31300 and 58330): one amount per child, the eligible expenses net of
// reimbursements, each limited to the jurisdiction's maximum per child.
class DataWSAdoptionExpense : public CWSBaseData
{
public:
    static constexpr int ChildCount = 6;

    explicit DataWSAdoptionExpense(unsigned since = FileVersion::First);

    // The claim for the limit per child.
    double CalcResult(double limit) const;

    CFloatField fld_child[ChildCount] {{this, "fld_child1"},
        {this, "fld_child2"},
        {this, "fld_child3"},
        {this, "fld_child4"},
        {this, "fld_child5"},
        {this, "fld_child6"}};
};
