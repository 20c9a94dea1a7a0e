#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

#include <list>

// T1014-2: the British Columbia shipbuilding and ship repair industry tax credit of an employer
// for one apprentice. The result goes to BC479 line 60570.
class TaxData_T1014_2 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T1014_2();
    ~TaxData_T1014_2() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    // The credit reaches the barcode data through BC479 line 60570 only.
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int Calculate01();

    CFloatField fld_BasicTC {this, "fld_BasicTC", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_CompletionTC {
        this, "fld_CompletionTC", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_EnhancedTC {
        this, "fld_EnhancedTC", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_TotalTC {this, "fld_TotalTC", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CStringField fld_name {this, "fld_name", 0, "", 80, FileVersion::First};
    CStringField fld_ITANumber {this, "fld_ITANumber", 0, "", 80, FileVersion::First};
    CStringField fld_ProgName {this, "fld_ProgName", 0, "", 80, FileVersion::First};
    CFloatField fld_part2_Salary {this, "fld_part2_Salary", 0.0, 0};
    CFloatField fld_part2_10 {this, "fld_part2_10", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_part3_salary {this, "fld_part3_salary", 0.0, 0};
    CFloatField fld_part3_14 {this, "fld_part3_14", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_part3_salary_level4 {this, "fld_part3_salary_level4", 0.0, 0};
    CFloatField fld_part3_17 {this, "fld_part3_17", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_part3_TC {this, "fld_part3_TC", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CBoolField fld_bClaimPart4 {this, "fld_bClaimPart4", 0, 0};
    CFloatField fld_part4_line21 {
        this, "fld_part4_line21", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_EnhancedBasicTC {
        this, "fld_EnhancedBasicTC", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_part4_28 {this, "fld_part4_28", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_EnhancedCompletionTC {
        this, "fld_EnhancedCompletionTC", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_EnhancedTotalTC {
        this, "fld_EnhancedTotalTC", false, 0.0, 0, true, 0, 0, FileVersion::First};
};
