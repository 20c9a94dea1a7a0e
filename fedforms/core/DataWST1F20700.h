#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 20700: registered pension plan deduction.
class DataWST1F20700 : public CWSBaseData
{
public:
    DataWST1F20700();

    int Calculate() override;

    CFloatField fld_ws_207_fromslip {this, "fld_ws_207_fromslip", FieldOptions().calculated()};
    CFloatField fld_ws_207_other {this, "fld_ws_207_other"};
    CFloatField fld_ws_207_RC267 {this, "fld_ws_207_RC267", FieldOptions().calculated()};
    CFloatField fld_ws_207_RC268 {this, "fld_ws_207_RC268", FieldOptions().calculated()};
    CFloatField fld_ws_207_RC269 {this, "fld_ws_207_RC269", FieldOptions().calculated()};
    CFloatField fld_ws_207 {this, "fld_ws_207", FieldOptions().calculated()};
};
