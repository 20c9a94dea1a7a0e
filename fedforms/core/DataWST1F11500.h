#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 11500: other pensions and superannuation.
class DataWST1F11500 : public CWSBaseData
{
public:
    DataWST1F11500();

    int Calculate() override;

    CFloatField fld_115_box16_t4a {this, "fld_115_box16_t4a", FieldOptions().calculated()};
    CFloatField fld_ws_9907 {this, "fld_ws_9907", FieldOptions().calculated()};
    CFloatField fld_ws_115_fromOtherSlip {
        this, "fld_ws_115_fromOtherSlip", FieldOptions().calculated()};
    CFloatField fld_ws_ussec {this, "fld_ws_ussec"};
    CBoolField fld_ussec_50percent {this, "fld_ussec_50percent"};
    CFloatField fld_ws_115_IRA {this, "fld_ws_115_IRA"};
    CFloatField fld_ws_115_T2205 {this, "fld_ws_115_T2205", FieldOptions().calculated()};
    CFloatField fld_ws_otherpension {this, "fld_ws_otherpension"};
    CFloatField fld_ws_115_total {this, "fld_ws_115_total", FieldOptions().calculated()};
};
