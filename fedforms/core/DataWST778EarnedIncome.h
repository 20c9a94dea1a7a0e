#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// T778: earned income for the child care expenses deduction.
class DataWST778EarnedIncome : public CWSBaseData
{
public:
    DataWST778EarnedIncome();

    int Calculate() override;

    CFloatField fld_ws_earnincome {this, "fld_ws_earnincome", FieldOptions().calculated()};
    CFloatField fld_ws_adjustment {this, "fld_ws_adjustment"};
    CFloatField fld_ws_total {this, "fld_ws_total", FieldOptions().calculated()};
};
