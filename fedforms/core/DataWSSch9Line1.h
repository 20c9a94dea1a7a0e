#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Schedule 9 line 1: donations to registered charities.
class DataWSSch9Line1 : public CWSBaseData
{
public:
    DataWSSch9Line1();

    int Calculate() override;

    CFloatField fld_1_fromslip {this, "fld_1_fromslip", FieldOptions().calculated()};
    CFloatField fld_1_fromother {this, "fld_1_fromother"};
    CFloatField fld_total {this, "fld_total", FieldOptions().calculated()};
};
