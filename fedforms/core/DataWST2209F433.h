#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// T2209: net foreign non-business income.
class DataWST2209F433 : public CWSBaseData
{
public:
    DataWST2209F433();

    int Calculate() override;

    CFloatField fld_ws_nbincome_fromslip {
        this, "fld_ws_nbincome_fromslip", FieldOptions().calculated()};
    CFloatField fld_ws_nbincome_other {this, "fld_ws_nbincome_other"};
    CFloatField fld_nbincome_total {this, "fld_nbincome_total", FieldOptions().calculated()};
};
