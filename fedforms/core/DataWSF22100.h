#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Schedule 4: carrying charges and interest expenses (line 22100).
class DataWSF22100 : public CWSBaseData
{
public:
    DataWSF22100();

    int Calculate() override;

    CFloatField fld_carrycharge_slip {this, "fld_carrycharge_slip", FieldOptions().calculated()};
    CFloatField fld_carrycharge_other {this, "fld_carrycharge_other"};
    CFloatField fld_total {this, "fld_total", FieldOptions().calculated()};
};
