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

    CFloatField fld_1 {this, "fld_1", FieldOptions().code(1)};
    CFloatField fld_2 {this, "fld_2", FieldOptions().code(59140).extra(1)};
    CFloatField fld_ColB_Edu_Month {this, "fld_ColB_Edu_Month"};
    CFloatField fld_ColB_Edu {this, "fld_ColB_Edu", FieldOptions().noEntry().calculated()};
    CFloatField fld_ColB_Txt_Month {this, "fld_ColB_Txt_Month"};
    CFloatField fld_ColB_Txt {this, "fld_ColB_Txt", FieldOptions().noEntry().calculated()};
    CFloatField fld_5916 {
        this, "fld_5916", FieldOptions().code(59160).noEntry().calculated().extra(1)};
    CFloatField fld_ColC_Edu_Month {this, "fld_ColC_Edu_Month"};
    CFloatField fld_ColC_Edu {this, "fld_ColC_Edu", FieldOptions().noEntry().calculated()};
    CFloatField fld_ColC_Txt_Month {this, "fld_ColC_Txt_Month"};
    CFloatField fld_ColC_Txt {this, "fld_ColC_Txt", FieldOptions().noEntry().calculated()};
    CFloatField fld_5918 {
        this, "fld_5918", FieldOptions().code(59180).noEntry().calculated().extra(1)};
    CFloatField fld_5 {this, "fld_5", FieldOptions().code(5).noEntry().calculated()};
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

    // Box 32005 of the federal Schedule 11: every month of study counts as full-time. Not stored.
    bool m_fedBox32005 = false;
};
