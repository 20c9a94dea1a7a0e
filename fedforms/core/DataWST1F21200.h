#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 21200: annual union, professional or like dues.
class DataWST1F21200 : public CWSBaseData
{
public:
    DataWST1F21200();

    int Calculate() override;

    CFloatField fld_ws_212fromT4 {this, "fld_ws_212fromT4", FieldOptions().calculated()};
    CFloatField fld_ws_212fromother {this, "fld_ws_212fromother"};
    CFloatField fld_ws_212 {this, "fld_ws_212", FieldOptions().calculated()};
};
