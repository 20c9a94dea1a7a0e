#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 11700: universal child care benefit.
class DataWST1F11700 : public CWSBaseData
{
public:
    DataWST1F11700();

    int Calculate() override;

    CFloatField fld_UCCB_FromRC62 {this, "fld_UCCB_FromRC62"};
    CFloatField fld_UCCB_Other {this, "fld_UCCB_Other"};
    CFloatField fld_ws_11700 {this, "fld_ws_11700", FieldOptions().calculated()};
};
