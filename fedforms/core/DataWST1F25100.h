#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 25100: limited partnership losses of other years.
class DataWST1F25100 : public CWSBaseData
{
public:
    DataWST1F25100();

    int Calculate() override;

    CFloatField fld_ws_5353 {this, "fld_ws_5353"};
    CFloatField fld_ws_6810_from251 {this, "fld_ws_6810_from251"};
    CFloatField fld_ws_6792 {this, "fld_ws_6792"};
    CFloatField fld_251_fromslip {this, "fld_251_fromslip"};
    CFloatField fld_251_other {this, "fld_251_other"};
    CFloatField fld_ws_251 {this, "fld_ws_251", FieldOptions().calculated()};
};
