#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 31400: pension income amount.
class DataWST1F31400 : public CWSBaseData
{
public:
    DataWST1F31400();

    int Calculate() override;

    CFloatField fld_ws314_1 {this, "fld_ws314_1", FieldOptions().calculated()};
    CFloatField fld_ws314_2 {this, "fld_ws314_2", FieldOptions().calculated()};
    CFloatField fld_ws314_3 {this, "fld_ws314_3", FieldOptions().calculated()};
    CFloatField fld_ws314_4 {this, "fld_ws314_4"};
    CFloatField fld_ws314_5 {this, "fld_ws314_5", FieldOptions().calculated()};
    CFloatField fld_ws314_6 {this, "fld_ws314_6", FieldOptions().calculated()};
    CFloatField fld_ws314_7 {this, "fld_ws314_7"};
    CFloatField fld_ws314_A {this, "fld_ws314_A", FieldOptions().calculated()};
};
