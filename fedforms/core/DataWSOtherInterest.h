#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Schedule 4: other interest and investment income.
class DataWSOtherInterest : public CWSBaseData
{
public:
    DataWSOtherInterest();

    int Calculate() override;

    CFloatField fld_ws_9909_2 {this, "fld_ws_9909_2"};
    CFloatField fld_ws_9910_2 {this, "fld_ws_9910_2"};
    CFloatField fld_ws_9911_2 {this, "fld_ws_9911_2"};
    CFloatField fld_ws_9912_2 {this, "fld_ws_9912_2"};
    CFloatField fld_total {this, "fld_total", FieldOptions().calculated()};
};
