#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Schedule 9: gifts of ecologically sensitive land and cultural property.
class DataWSSch9Fld32900 : public CWSBaseData
{
public:
    DataWSSch9Fld32900();

    int Calculate() override;

    CFloatField fld_329_fromslip {this, "fld_329_fromslip", FieldOptions().calculated()};
    CFloatField fld_329_fromother {this, "fld_329_fromother"};
    CFloatField fld_total {this, "fld_total", FieldOptions().calculated()};
};
