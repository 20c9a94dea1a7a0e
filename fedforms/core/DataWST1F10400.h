#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 10400: other employment income.
class DataWST1F10400 : public CWSBaseData
{
public:
    DataWST1F10400();

    int Calculate() override;

    CFloatField fld_ws_104_fromslip_wagelossrep {
        this, "fld_ws_104_fromslip_wagelossrep", FieldOptions().calculated()};
    CFloatField fld_ws_104_fromslip_other {
        this, "fld_ws_104_fromslip_other", FieldOptions().calculated()};
    CFloatField fld_ws_104_box30_t4 {this, "fld_ws_104_box30_t4", FieldOptions().calculated()};
    CFloatField fld_ws_104_other {this, "fld_ws_104_other"};
    CFloatField fld_ws_104_total {this, "fld_ws_104_total", FieldOptions().calculated()};
    CFloatField fld_ws_9916 {this, "fld_ws_9916"};
};
