#pragma once

#include "CFloatField.h"
#include "ProvincialSch11Form.h"

#include <list>

// AB(S11): unused Alberta tuition and education amounts of earlier years, claimed up to what the
// income limit leaves; the rest carries forward to the next year's line 1.
class TaxData_AB_Sch11 : public ProvincialSch11Form
{
    Q_OBJECT

public:
    TaxData_AB_Sch11();
    ~TaxData_AB_Sch11() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;

    int Calculate01();

    CFloatField fld_1 {this, "fld_1", 0.0, 1};
    CFloatField fld_7 {this, "fld_7", false, 0.0, 7, true, 0, 0, FileVersion::First};
    CFloatField fld_8 {this, "fld_8", false, 0.0, 8, true, 0, 0, FileVersion::First};
    CFloatField fld_9 {this, "fld_9", false, 0.0, 9, true, 0, 0, FileVersion::First};
    CFloatField fld_13 {this, "fld_13", false, 0.0, 13, true, 0, 0, FileVersion::First};
    CFloatField fld_14 {this, "fld_14", false, 0.0, 14, true, 0, 0, FileVersion::First};
    CFloatField fld_15 {this, "fld_15", false, 0.0, 15, true, 0, 0, FileVersion::First};
    CFloatField fld_21 {this, "fld_21", false, 0.0, 21, true, 0, 0, FileVersion::First};
};
