#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CRateField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

#include <list>

// T1014-1: the British Columbia training tax credit of an employer for one apprentice. The rates
// are stored in their fields as the form shows them; the result goes to BC479 line 60560.
class CTaxData_BC_T1014_1 : public CTaxData_Form
{
    Q_OBJECT

public:
    // Return files store the column-2 lines of Part 4 from this version on.
    static constexpr unsigned Part4Column2Since = 65961;

    CTaxData_BC_T1014_1();
    ~CTaxData_BC_T1014_1() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int Calculate01();

    CFloatField fld_6347 {this, "fld_6347"};
    CFloatField fld_6348 {this, "fld_6348"};
    CFloatField fld_6349 {this, "fld_6349"};
    CFloatField fld_FinalResult {this, "fld_FinalResult"};
    CStringField fld_EmployeeName {this, "fld_EmployeeName", FieldOptions().maxLength(160)};
    CStringField fld_RegNumber {this, "fld_RegNumber", FieldOptions().maxLength(40)};
    CStringField fld_ProgName {this, "fld_ProgName", FieldOptions().maxLength(80)};
    CFloatField fld_part2_salary {this, "fld_part2_salary"};
    CFloatField fld_part2_rate {this, "fld_part2_rate"};
    CFloatField fld_6347_1 {this, "fld_6347_1"};
    CFloatField fld_salary_part3level3 {this, "fld_salary_part3level3"};
    CFloatField fld_part3_rate1 {this, "fld_part3_rate1"};
    CFloatField fld_part3_amt1 {this, "fld_part3_amt1"};
    CFloatField fld_salary_part3level4 {this, "fld_salary_part3level4"};
    CFloatField fld_part3_rate2 {this, "fld_part3_rate2"};
    CFloatField fld_part3_amt2 {this, "fld_part3_amt2"};
    CFloatField fld_6348_1 {this, "fld_6348_1"};
    CBoolField fld_bClaimEnhCredit {this, "fld_bClaimEnhCredit"};
    CFloatField fld_part4_salary_col1_notused {this, "fld_part4_salary_col1_notused"};
    CFloatField fld_part4_rate_col1_notused {this, "fld_part4_rate_col1_notused"};
    CFloatField fld_part4_amt_col1_notused {this, "fld_part4_amt_col1_notused"};
    CFloatField fld_part4_salary_col2 {
        this, "fld_part4_salary_col2", FieldOptions().noEntry().storedSince(Part4Column2Since)};
    CRateField fld_part4_rate_col2 {
        this, "fld_part4_rate_col2", FieldOptions().noEntry().storedSince(Part4Column2Since)};
    CFloatField fld_part4_amt_col2_notused {this,
        "fld_part4_amt_col2_notused",
        FieldOptions().noEntry().storedSince(Part4Column2Since)};
    CFloatField fld_part4_line19 {
        this, "fld_part4_line19", FieldOptions().noEntry().storedSince(Part4Column2Since)};
    CFloatField fld_6347_2 {this, "fld_6347_2"};
    CFloatField fld_6348_2 {this, "fld_6348_2"};
    CFloatField fld_Part4Line13 {this, "fld_Part4Line13"};
    CRateField fld_part4_rate {this, "fld_part4_rate"};
    CFloatField fld_Part4Line15 {this, "fld_Part4Line15"};
    CFloatField fld_6349_1 {this, "fld_6349_1"};
};
