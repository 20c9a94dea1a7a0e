#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 14500: social assistance payments.
class DataWST1F14500 : public CWSBaseData
{
public:
    DataWST1F14500();

    int Calculate() override;

    CFloatField fld_ws_145_slip {this, "fld_ws_145_slip", FieldOptions().calculated()};
    CFloatField fld_ws_145_other {this, "fld_ws_145_other"};
    CFloatField fld_ws_145_total {this, "fld_ws_145_total", FieldOptions().calculated()};
};
