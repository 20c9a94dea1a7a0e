#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Two supporting amounts of line 15000, shown and edited only.
class DataWST1F15000 : public CWSBaseData
{
public:
    DataWST1F15000();

    CFloatField fld_5292 {this, "fld_5292", FieldOptions().code(5292)};
    CFloatField fld_5293 {this, "fld_5293", FieldOptions().code(5293)};
};
