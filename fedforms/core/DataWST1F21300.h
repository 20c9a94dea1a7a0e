#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 21300: universal child care benefit repayment.
class DataWST1F21300 : public CWSBaseData
{
public:
    DataWST1F21300();

    int Calculate() override;

    CFloatField fld_ws_213_rc62 {this, "fld_ws_213_rc62", FieldOptions().calculated()};
    CFloatField fld_ws_213_other {this, "fld_ws_213_other"};
    CFloatField fld_ws_213 {this, "fld_ws_213", FieldOptions().calculated()};
};
