#pragma once

#include "CFloatField.h"
#include "ProvincialSch11Form.h"

#include <list>

// BC(S11): British Columbia tuition amounts. British Columbia counts no months of study; the
// manager fills line 2, line 7 and line 8 before Calculate01.
class TaxData_BC_Sch11 : public ProvincialSch11Form
{
    Q_OBJECT

public:
    TaxData_BC_Sch11();
    ~TaxData_BC_Sch11() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;

    int Calculate01();

    CFloatField fld_1 {this, "fld_1", FieldOptions().code(1)};
    CFloatField fld_2 {this, "fld_2", FieldOptions().code(59140).extra(1)};
    CFloatField fld_6 {this, "fld_6", FieldOptions().code(6).noEntry().calculated()};
    CFloatField fld_7 {this, "fld_7", FieldOptions().code(7).noEntry().calculated()};
    CFloatField fld_8 {this, "fld_8", FieldOptions().code(8).noEntry().calculated()};
    CFloatField fld_9 {this, "fld_9", FieldOptions().code(9).noEntry().calculated()};
    CFloatField fld_10 {this, "fld_10", FieldOptions().code(10).noEntry().calculated()};
    CFloatField fld_11 {this, "fld_11", FieldOptions().code(11).noEntry().calculated()};
    CFloatField fld_12 {this, "fld_12", FieldOptions().code(12).noEntry().calculated()};
    CFloatField fld_13 {this, "fld_13", FieldOptions().code(13).noEntry().calculated()};
    CFloatField fld_14 {this, "fld_14", FieldOptions().code(14).noEntry().calculated()};
    CFloatField fld_15 {this, "fld_15", FieldOptions().code(15).noEntry().calculated()};
    CFloatField fld_16 {this, "fld_16", FieldOptions().code(16).noEntry().calculated()};
    CFloatField fld_17 {this, "fld_17", FieldOptions().code(17).noEntry().calculated()};
    CFloatField fld_18 {this, "fld_18", FieldOptions().code(18).noEntry().calculated()};
    CFloatField fld_19 {this, "fld_19", FieldOptions().code(19).noEntry().calculated()};
    CFloatField fld_20 {this, "fld_20", FieldOptions().code(59200).extra(1)};
    CFloatField fld_21 {this, "fld_21", FieldOptions().code(21).noEntry().calculated()};
};
