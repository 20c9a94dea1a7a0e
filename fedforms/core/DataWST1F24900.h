#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 24900: security options deductions.
class DataWST1F24900 : public CWSBaseData
{
public:
    DataWST1F24900();

    int Calculate() override;

    CFloatField fld_ws_249_from_slip {this, "fld_ws_249_from_slip", FieldOptions().calculated()};
    CFloatField fld_ws_249_from_T1212 {this, "fld_ws_249_from_T1212", FieldOptions().calculated()};
    CFloatField fld_ws_249_from5570 {this, "fld_ws_249_from5570"};
    CFloatField fld_ws_249_other {this, "fld_ws_249_other"};
    CFloatField fld_ws_249_total {this, "fld_ws_249_total"};
};
