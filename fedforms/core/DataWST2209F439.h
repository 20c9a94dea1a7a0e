#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// T2209: foreign business income.
class DataWST2209F439 : public CWSBaseData
{
public:
    DataWST2209F439();

    int Calculate() override;

    CFloatField fld_ws_bsincome_fromslip {
        this, "fld_ws_bsincome_fromslip", FieldOptions().calculated()};
    CFloatField fld_ws_bsincome_other {this, "fld_ws_bsincome_other"};
    CFloatField fld_ws_439 {this, "fld_ws_439", FieldOptions().calculated()};
};
