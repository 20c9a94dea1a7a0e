#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 12900: RRSP income.
class DataWST1F12900 : public CWSBaseData
{
public:
    DataWST1F12900();

    int Calculate() override;

    CFloatField fld_ws_9908 {this, "fld_ws_9908", FieldOptions().calculated()};
    CFloatField fld_ws_129_otherslip {this, "fld_ws_129_otherslip", FieldOptions().calculated()};
    CFloatField fld_ws_5344_from129 {this, "fld_ws_5344_from129"};
    CFloatField fld_ws_129_fromslip {this, "fld_ws_129_fromslip"};
    CFloatField fld_ws_5508 {this, "fld_ws_5508"};
    CFloatField fld_ws_5511 {this, "fld_ws_5511"};
    CFloatField fld_ws_129_fromT2205 {this, "fld_ws_129_fromT2205", FieldOptions().calculated()};
    CFloatField fld_ws_129_other {this, "fld_ws_129_other"};
    CFloatField fld_ws_12900 {this, "fld_ws_12900", FieldOptions().calculated()};
};
