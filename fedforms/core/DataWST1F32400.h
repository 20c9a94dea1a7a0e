#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 32400: tuition amount transferred from a child or grandchild.
class DataWST1F32400 : public CWSBaseData
{
public:
    DataWST1F32400();

    using CWSBaseData::Calculate;
    // Sets and returns the claim: the transferred amount times the proration ratio.
    double Calculate(double ratio);

    CFloatField fld_324 {this, "fld_324", FieldOptions().code(324)};
    CFloatField fld_claim {this, "fld_claim", FieldOptions().calculated()};
};
