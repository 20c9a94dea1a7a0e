#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// T2209: non-business income tax paid to a foreign country.
class DataWST2209F431 : public CWSBaseData
{
public:
    DataWST2209F431();

    int Calculate() override;

    CFloatField fld_ws_1_fromslip {this, "fld_ws_1_fromslip", FieldOptions().calculated()};
    CFloatField fld_ws_1_other {this, "fld_ws_1_other"};
    CFloatField fld_nbtax_total {this, "fld_nbtax_total", FieldOptions().calculated()};
};
