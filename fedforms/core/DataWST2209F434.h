#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// T2209: net income for the foreign tax credit.
class DataWST2209F434 : public CWSBaseData
{
public:
    DataWST2209F434();

    int Calculate() override;

    CFloatField fld_ws_4_fromslip {this, "fld_ws_4_fromslip", FieldOptions().calculated()};
    CFloatField fld_ws_4_other {this, "fld_ws_4_other"};
    CFloatField fld_ws_434 {this, "fld_ws_434", FieldOptions().calculated()};
};
