#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Schedule 4: foreign-source investment income.
class DataWSForeignSource : public CWSBaseData
{
public:
    DataWSForeignSource();

    int Calculate() override;

    CFloatField fld_foreginsource_fromslip {
        this, "fld_foreginsource_fromslip", FieldOptions().calculated()};
    CFloatField fld_foreginsource_other {this, "fld_foreginsource_other"};
    CFloatField fld_total {this, "fld_total", FieldOptions().calculated()};
};
