#pragma once

#include "CFloatField.h"
#include "ProvincialSch11Form.h"

#include <list>

// NU(S11): Nunavut tuition, education and textbook amounts: what the student claims (NU428 line
// 58560), what goes to a supporting person (line 59200) and what is carried forward. The manager
// fills line 2, the months, line 11 and line 12 before Calculate01.
class TaxData_NU_Sch11 : public ProvincialSch11Form
{
    Q_OBJECT

public:
    TaxData_NU_Sch11();
    ~TaxData_NU_Sch11() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;

    int Calculate01();

    CFloatField fld_1 {this, "fld_1", 0.0, 1};
    CFloatField fld_2 {this, "fld_2", true, 0.0, 59140, false, 0, 1, FileVersion::First};
    CFloatField fld_ColB_Edu_Month {this, "fld_ColB_Edu_Month", 0.0, 0};
    CFloatField fld_ColB_Edu {this, "fld_ColB_Edu", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_ColB_Txt_Month {this, "fld_ColB_Txt_Month", 0.0, 0};
    CFloatField fld_ColB_Txt {this, "fld_ColB_Txt", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_5916 {this, "fld_5916", false, 0.0, 59160, true, 0, 1, FileVersion::First};
    CFloatField fld_ColC_Edu_Month {this, "fld_ColC_Edu_Month", 0.0, 0};
    CFloatField fld_ColC_Edu {this, "fld_ColC_Edu", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_ColC_Txt_Month {this, "fld_ColC_Txt_Month", 0.0, 0};
    CFloatField fld_ColC_Txt {this, "fld_ColC_Txt", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_5918 {this, "fld_5918", false, 0.0, 59180, true, 0, 1, FileVersion::First};
    CFloatField fld_5 {this, "fld_5", false, 0.0, 5, true, 0, 0, FileVersion::First};
    CFloatField fld_6 {this, "fld_6", false, 0.0, 6, true, 0, 0, FileVersion::First};
    CFloatField fld_7 {this, "fld_7", false, 0.0, 7, true, 0, 0, FileVersion::First};
    CFloatField fld_8 {this, "fld_8", false, 0.0, 8, true, 0, 0, FileVersion::First};
    CFloatField fld_9 {this, "fld_9", false, 0.0, 9, true, 0, 0, FileVersion::First};
    CFloatField fld_10 {this, "fld_10", false, 0.0, 10, true, 0, 0, FileVersion::First};
    CFloatField fld_11 {this, "fld_11", false, 0.0, 11, true, 0, 0, FileVersion::First};
    CFloatField fld_12 {this, "fld_12", false, 0.0, 12, true, 0, 0, FileVersion::First};
    CFloatField fld_13 {this, "fld_13", false, 0.0, 13, true, 0, 0, FileVersion::First};
    CFloatField fld_14 {this, "fld_14", false, 0.0, 14, true, 0, 0, FileVersion::First};
    CFloatField fld_15 {this, "fld_15", false, 0.0, 15, true, 0, 0, FileVersion::First};
    CFloatField fld_16 {this, "fld_16", false, 0.0, 16, true, 0, 0, FileVersion::First};
    CFloatField fld_17 {this, "fld_17", false, 0.0, 17, true, 0, 0, FileVersion::First};
    CFloatField fld_18 {this, "fld_18", false, 0.0, 18, true, 0, 0, FileVersion::First};
    CFloatField fld_19 {this, "fld_19", false, 0.0, 19, true, 0, 0, FileVersion::First};
    CFloatField fld_20 {this, "fld_20", true, 0.0, 59200, false, 0, 1, FileVersion::First};
    CFloatField fld_21 {this, "fld_21", false, 0.0, 21, true, 0, 0, FileVersion::First};

    // Box 32005 of the federal Schedule 11: every month of study counts as full-time. Not stored.
    bool m_fedBox32005 = false;
};
