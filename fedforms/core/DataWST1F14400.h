#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 14400: workers' compensation benefits.
class DataWST1F14400 : public CWSBaseData
{
public:
    DataWST1F14400();

    int Calculate() override;

    CFloatField fld_ws_144_slip {this, "fld_ws_144_slip", FieldOptions().calculated()};
    CFloatField fld_ws_144_other {this, "fld_ws_144_other"};
    CFloatField fld_ws_144_total {this, "fld_ws_144_total", FieldOptions().calculated()};
};
