#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 43700: total income tax deducted.
class DataWST1F43700 : public CWSBaseData
{
public:
    DataWST1F43700();

    int Calculate() override;

    CFloatField fld_ws437_otherthan_quebec {this, "fld_ws437_otherthan_quebec"};
    CFloatField fld_ws_5349 {this, "fld_ws_5349"};
    CFloatField fld_ws_5350 {this, "fld_ws_5350"};
    CFloatField fld_ws437_T1032 {this, "fld_ws437_T1032", FieldOptions().calculated()};
    CFloatField fld_ws437_other {this, "fld_ws437_other"};
    CFloatField fld_ws437 {this, "fld_ws437", FieldOptions().calculated()};
};
