#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 13000: other income.
class DataWST1F13000 : public CWSBaseData
{
public:
    DataWST1F13000();

    int Calculate() override;

    CFloatField fld_ws_fromslip_130 {this, "fld_ws_fromslip_130", FieldOptions().calculated()};
    CFloatField fld_ws_fromslip_130_crb {this, "fld_ws_fromslip_130_crb"};
    CFloatField fld_ws_fromslip_130_crsb {this, "fld_ws_fromslip_130_crsb"};
    CFloatField fld_ws_fromslip_130_crcb {this, "fld_ws_fromslip_130_crcb"};
    CFloatField fld_ws_130_T2205 {this, "fld_ws_130_T2205", FieldOptions().calculated()};
    CFloatField fld_ws_other_130 {this, "fld_ws_other_130"};
    CFloatField fld_ws_other_130_6810 {this, "fld_ws_other_130_6810"};
    CFloatField fld_ws_other_130_6811 {this, "fld_ws_other_130_6811"};
    CFloatField fld_ws_130_total {this, "fld_ws_130_total"};
};
