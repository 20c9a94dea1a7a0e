#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Line 25600: additional deductions.
class DataWST1F25600 : public CWSBaseData
{
public:
    DataWST1F25600();

    int Calculate() override;

    CFloatField fld_ws256_from_slipT4Ebox21 {
        this, "fld_ws256_from_slipT4Ebox21", FieldOptions().calculated()};
    CFloatField fld_ws256_15percentUSSecurity {
        this, "fld_ws256_15percentUSSecurity", FieldOptions().calculated()};
    CFloatField fld_ws256_foreignpension {this, "fld_ws256_foreignpension"};
    CFloatField fld_ws256_foreigninc_undertreaty {this, "fld_ws256_foreigninc_undertreaty"};
    CFloatField fld_ws256_other {this, "fld_ws256_other"};
    CFloatField fld_5285_ws256 {this, "fld_5285_ws256"};
    CFloatField fld_5344_ws256 {this, "fld_5344_ws256"};
    CFloatField fld_5507_ws256 {this, "fld_5507_ws256"};
    CFloatField fld_ws256_total {this, "fld_ws256_total", FieldOptions().calculated()};
};
