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

    CFloatField fld_BasicTC {this, "fld_BasicTC", FieldOptions().noEntry().calculated()};
    CFloatField fld_CompletionTC {this, "fld_CompletionTC", FieldOptions().noEntry().calculated()};
    CFloatField fld_EnhancedTC {this, "fld_EnhancedTC", FieldOptions().noEntry().calculated()};
    CFloatField fld_TotalTC {this, "fld_TotalTC", FieldOptions().noEntry().calculated()};
    CStringField fld_name {this, "fld_name", FieldOptions().maxLength(80)};
    CStringField fld_ITANumber {this, "fld_ITANumber", FieldOptions().maxLength(80)};
    CStringField fld_ProgName {this, "fld_ProgName", FieldOptions().maxLength(80)};
    CFloatField fld_part2_Salary {this, "fld_part2_Salary"};
    CFloatField fld_part2_10 {this, "fld_part2_10", FieldOptions().noEntry().calculated()};
    CFloatField fld_part3_salary {this, "fld_part3_salary"};
    CFloatField fld_part3_14 {this, "fld_part3_14", FieldOptions().noEntry().calculated()};
    CFloatField fld_part3_salary_level4 {this, "fld_part3_salary_level4"};
    CFloatField fld_part3_17 {this, "fld_part3_17", FieldOptions().noEntry().calculated()};
    CFloatField fld_part3_TC {this, "fld_part3_TC", FieldOptions().noEntry().calculated()};
    CBoolField fld_bClaimPart4 {this, "fld_bClaimPart4"};
    CFloatField fld_part4_line21 {this, "fld_part4_line21", FieldOptions().noEntry().calculated()};
    CFloatField fld_EnhancedBasicTC {
        this, "fld_EnhancedBasicTC", FieldOptions().noEntry().calculated()};
    CFloatField fld_part4_28 {this, "fld_part4_28", FieldOptions().noEntry().calculated()};
    CFloatField fld_EnhancedCompletionTC {
        this, "fld_EnhancedCompletionTC", FieldOptions().noEntry().calculated()};
    CFloatField fld_EnhancedTotalTC {
        this, "fld_EnhancedTotalTC", FieldOptions().noEntry().calculated()};
};
