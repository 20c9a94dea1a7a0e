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

    CFloatField fld_1 {this, "fld_1", FieldOptions().code(1)};
    CFloatField fld_7 {this, "fld_7", FieldOptions().code(7).noEntry().calculated()};
    CFloatField fld_8 {this, "fld_8", FieldOptions().code(8).noEntry().calculated()};
    CFloatField fld_9 {this, "fld_9", FieldOptions().code(9).noEntry().calculated()};
    CFloatField fld_13 {this, "fld_13", FieldOptions().code(13).noEntry().calculated()};
    CFloatField fld_14 {this, "fld_14", FieldOptions().code(14).noEntry().calculated()};
    CFloatField fld_15 {this, "fld_15", FieldOptions().code(15).noEntry().calculated()};
    CFloatField fld_21 {this, "fld_21", FieldOptions().code(21).noEntry().calculated()};
};
