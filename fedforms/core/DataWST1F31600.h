#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 31600: disability amount for self, with the supplement for a person under 18.
class DataWST1F31600 : public CWSBaseData
{
public:
    DataWST1F31600();

    using CWSBaseData::Calculate;
    // The amount prorated by numerator / denominator (days of the year the return covers).
    double Calculate(bool under18, int numerator, int denominator);

    CBoolField fld_ws316_claim {this, "fld_ws316_claim"};
    CFloatField fld_ws316_1 {this, "fld_ws316_1", FieldOptions().calculated()};
    CFloatField fld_ws316_2 {this, "fld_ws316_2"};
    CFloatField fld_ws316_3 {this, "fld_ws316_3"};
    CFloatField fld_ws316_4 {this, "fld_ws316_4", FieldOptions().calculated()};
    CFloatField fld_ws316_5 {this, "fld_ws316_5", FieldOptions().calculated()};
};
