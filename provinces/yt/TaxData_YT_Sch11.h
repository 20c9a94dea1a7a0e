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

    CFloatField fld_1 {this, "fld_1", 0.0, 1};
    CFloatField fld_sch11_line2 {this, "fld_sch11_line2", 0.0, 0};
    CFloatField fld_sch11_line7 {this, "fld_sch11_line7", 0.0, 0};
    CFloatField fld_59140 {this, "fld_59140", false, 0.0, 59140, true, 0, 1, FileVersion::First};
    CFloatField fld_6 {this, "fld_6", false, 0.0, 6, true, 0, 0, FileVersion::First};
    CFloatField fld_TaxInc {this, "fld_TaxInc", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_FromYT428 {
        this, "fld_FromYT428", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_UnusedMax {
        this, "fld_UnusedMax", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_10 {this, "fld_10", false, 0.0, 10, true, 0, 0, FileVersion::First};
    CFloatField fld_UnusedLeft {
        this, "fld_UnusedLeft", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_NewClaim {this, "fld_NewClaim", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_TotalClaim {
        this, "fld_TotalClaim", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_14 {this, "fld_14", false, 0.0, 14, true, 0, 0, FileVersion::First};
    CFloatField fld_15 {this, "fld_15", false, 0.0, 15, true, 0, 0, FileVersion::First};
    CFloatField fld_16 {this, "fld_16", false, 0.0, 16, true, 0, 0, FileVersion::First};
    CFloatField fld_17 {this, "fld_17", false, 0.0, 17, true, 0, 0, FileVersion::First};
    CFloatField fld_18 {this, "fld_18", false, 0.0, 18, true, 0, 0, FileVersion::First};
    CFloatField fld_19 {this, "fld_19", false, 0.0, 19, true, 0, 0, FileVersion::First};
    CFloatField fld_transfer {
        this, "fld_transfer", true, 0.0, 59200, false, 0, 1, FileVersion::First};
    CFloatField fld_carry {this, "fld_carry", false, 0.0, 0, true, 0, 0, FileVersion::First};
};
