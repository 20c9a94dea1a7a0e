#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// T2125: gross business or professional income; the owner reads "fld_ws_a".
class DataWST2125Busi : public CWSBaseData
{
public:
    DataWST2125Busi();

    CFloatField fld_ws_a {this, "fld_ws_a"};
    CFloatField fld_ws_5345 {this, "fld_ws_5345"};
    CFloatField fld_ws_5507 {this, "fld_ws_5507", FieldOptions().noEntry()};
    CFloatField fld_ws_6765 {this, "fld_ws_6765"};
};
