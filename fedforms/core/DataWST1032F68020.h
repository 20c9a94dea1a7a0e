#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// T1032: eligible pension income and its ineligible part.
class DataWST1032F68020 : public CWSBaseData
{
public:
    DataWST1032F68020();

    int Calculate() override;

    CFloatField fld_6802 {this, "fld_6802", FieldOptions().code(6802)};
    CFloatField fld_IneligiblePensionIncome {this, "fld_IneligiblePensionIncome"};
};
