#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Income figures of the spouse or common-law partner.
class DataWST1SpouseInc : public CWSBaseData
{
public:
    DataWST1SpouseInc();

    int Calculate() override;

    CFloatField fld_SpouseIncomeLine236 {this, "fld_SpouseIncomeLine236"};
    CFloatField fld_5230 {this, "fld_5230", FieldOptions().code(52300)};
    CFloatField fld_5368 {this, "fld_5368", FieldOptions().code(53680)};
    CFloatField fld_5263 {this, "fld_5263", FieldOptions().code(52630)};
    CFloatField fld_5267 {this, "fld_5267", FieldOptions().code(52670)};
    CFloatField fld_SpouseIncomeLine260 {this, "fld_SpouseIncomeLine260"};
};
