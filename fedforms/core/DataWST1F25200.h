#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 25200: non-capital losses of other years.
class DataWST1F25200 : public CWSBaseData
{
public:
    DataWST1F25200();

    using CWSBaseData::Calculate;
    // limit: the section 31 farm loss limit for "fld_ws_5496"; below 0.009 means no cap.
    int Calculate(double limit);

    CFloatField fld_ws_5492 {this, "fld_ws_5492"};
    CFloatField fld_ws_5496 {this, "fld_ws_5496"};
    CFloatField fld_ws_252_other {this, "fld_ws_252_other"};
    CFloatField fld_ws_25200 {this, "fld_ws_25200", FieldOptions().calculated()};
};
