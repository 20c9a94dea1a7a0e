#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 41300: labour-sponsored funds.
class DataWST1F41300 : public CWSBaseData
{
public:
    DataWST1F41300();

    int Calculate() override;

    CFloatField fld_413_fromT5006 {this, "fld_413_fromT5006"};
    CFloatField fld_413_other {this, "fld_413_other"};
    CFloatField fld_total {this, "fld_total", FieldOptions().calculated()};
};
