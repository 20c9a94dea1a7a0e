#pragma once

#include "CFloatField.h"
#include "ProvincialSch11Form.h"

#include <list>

// YT(S11): Yukon tuition and education amounts: what the student claims (YT428 line 58560), what
// goes to a supporting person (line 59200) and what is carried forward. The manager fills lines
// 2, 3, 6 and 7 before Calculate01.
class TaxData_YT_Sch11 : public ProvincialSch11Form
{
    Q_OBJECT

public:
    TaxData_YT_Sch11();
    ~TaxData_YT_Sch11() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;

    int Calculate01();

    CFloatField fld_1 {this, "fld_1", FieldOptions().code(1)};
    CFloatField fld_sch11_line2 {this, "fld_sch11_line2"};
    CFloatField fld_sch11_line7 {this, "fld_sch11_line7"};
    CFloatField fld_59140 {
        this, "fld_59140", FieldOptions().code(59140).noEntry().calculated().extra(1)};
    CFloatField fld_6 {this, "fld_6", FieldOptions().code(6).noEntry().calculated()};
    CFloatField fld_TaxInc {this, "fld_TaxInc", FieldOptions().noEntry().calculated()};
    CFloatField fld_FromYT428 {this, "fld_FromYT428", FieldOptions().noEntry().calculated()};
    CFloatField fld_UnusedMax {this, "fld_UnusedMax", FieldOptions().noEntry().calculated()};
    CFloatField fld_10 {this, "fld_10", FieldOptions().code(10).noEntry().calculated()};
    CFloatField fld_UnusedLeft {this, "fld_UnusedLeft", FieldOptions().noEntry().calculated()};
    CFloatField fld_NewClaim {this, "fld_NewClaim", FieldOptions().noEntry().calculated()};
    CFloatField fld_TotalClaim {this, "fld_TotalClaim", FieldOptions().noEntry().calculated()};
    CFloatField fld_14 {this, "fld_14", FieldOptions().code(14).noEntry().calculated()};
    CFloatField fld_15 {this, "fld_15", FieldOptions().code(15).noEntry().calculated()};
    CFloatField fld_16 {this, "fld_16", FieldOptions().code(16).noEntry().calculated()};
    CFloatField fld_17 {this, "fld_17", FieldOptions().code(17).noEntry().calculated()};
    CFloatField fld_18 {this, "fld_18", FieldOptions().code(18).noEntry().calculated()};
    CFloatField fld_19 {this, "fld_19", FieldOptions().code(19).noEntry().calculated()};
    CFloatField fld_transfer {this, "fld_transfer", FieldOptions().code(59200).extra(1)};
    CFloatField fld_carry {this, "fld_carry", FieldOptions().noEntry().calculated()};
};
