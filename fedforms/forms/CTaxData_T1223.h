#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

// T1223: clergy residence deduction.
class CTaxData_T1223 : public CTaxData_Form
{
    Q_OBJECT

public:
    CTaxData_T1223();
    ~CTaxData_T1223() override;

    // Lines 1 to 11 and the deduction of the chosen option, into m_dDeduction.
    int Calculate01();
    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;

    // Part A: the employee.
    CStringField fld_lastname {this, "fld_lastname", FieldOptions().maxLength(80)};
    CStringField fld_firstname {this, "fld_firstname", FieldOptions().maxLength(80)};
    CStringField fld_taxyear {this, "fld_taxyear", FieldOptions().maxLength(4)};
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().maxLength(20)};
    CStringField fld_homeaddr {this, "fld_homeaddr", FieldOptions().maxLength(120)};
    CStringField fld_addrclaimed {this, "fld_addrclaimed", FieldOptions().maxLength(120)};

    // Part B: the employer's answers and certification.
    CBoolField fld_member_clergy {this, "fld_member_clergy"};
    CStringField fld_clergytitle {this, "fld_clergytitle", FieldOptions().maxLength(80)};
    CBoolField fld_minister {this, "fld_minister"};
    CStringField fld_minister_duty1 {this, "fld_minister_duty1", FieldOptions().maxLength(120)};
    CStringField fld_minister_duty2 {this, "fld_minister_duty2", FieldOptions().maxLength(120)};
    CBoolField fld_member_RelOrder {this, "fld_member_RelOrder"};
    CStringField fld_name_order {this, "fld_name_order", FieldOptions().maxLength(120)};
    CIntField fld_fulltime_byorder {this, "fld_fulltime_byorder", FieldOptions().defaultValue(-1)};
    CIntField fld_outsideactivity {this, "fld_outsideactivity", FieldOptions().defaultValue(-1)};
    CStringField fld_restriction {this, "fld_restriction", FieldOptions().maxLength(120)};
    CStringField fld_admit_order_1 {this, "fld_admit_order_1", FieldOptions().maxLength(120)};
    CStringField fld_admit_order_2 {this, "fld_admit_order_2", FieldOptions().maxLength(120)};
    CStringField fld_admit_order_3 {this, "fld_admit_order_3", FieldOptions().maxLength(120)};
    CIntField fld_writtenstandard {this, "fld_writtenstandard", FieldOptions().defaultValue(-1)};
    CIntField fld_standardexclusive {
        this, "fld_standardexclusive", FieldOptions().defaultValue(-1)};
    CBoolField fld_incharge_diocese {this, "fld_incharge_diocese"};
    CBoolField fld_minister_diocese {this, "fld_minister_diocese"};
    CBoolField fld_engage_exclusive {this, "fld_engage_exclusive"};
    CStringField fld_engage_exclusive_line1 {
        this, "fld_engage_exclusive_line1", FieldOptions().maxLength(120)};
    CStringField fld_engage_exclusive_line2 {
        this, "fld_engage_exclusive_line2", FieldOptions().maxLength(120)};
    CStringField fld_titleduty_1 {this, "fld_titleduty_1", FieldOptions().maxLength(120)};
    CStringField fld_titleduty_2 {this, "fld_titleduty_2", FieldOptions().maxLength(120)};
    CStringField fld_titleduty_3 {this, "fld_titleduty_3", FieldOptions().maxLength(120)};
    CIntField fld_free_accommodation {
        this, "fld_free_accommodation", FieldOptions().defaultValue(-1)};
    CStringField fld_employer {this, "fld_employer", FieldOptions().maxLength(80)};
    CStringField fld_auth_person {this, "fld_auth_person", FieldOptions().maxLength(120)};
    CDateField fld_certdate {this, "fld_certdate"};
    CStringField fld_telephone {this, "fld_telephone", FieldOptions().maxLength(20)};

    // Part C: the deduction; option 0 (A/B), 1 (A), 2 (B).
    CIntField fld_iMethodAorB {this, "fld_iMethodAorB", FieldOptions().defaultValue(-1)};
    // Months of the year.
    CFloatField fld_month_B {this, "fld_month_B", TypedHold::monthsOfTheYear()};
    CFloatField fld_income {this, "fld_income"};
    CFloatField fld_income_1third {this, "fld_income_1third"};
    CFloatField fld_month_qualified {this, "fld_month_qualified", TypedHold::monthsOfTheYear()};
    CFloatField fld_line4 {this, "fld_line4"};
    CFloatField fld_line5 {this, "fld_line5"};
    CFloatField fld_actualrent {this, "fld_actualrent"};
    CFloatField fld_claimedbyyou {this, "fld_claimedbyyou"};
    CFloatField fld_line8 {this, "fld_line8"};
    CFloatField fld_line9 {this, "fld_line9"};
    CFloatField fld_line10 {this, "fld_line10"};
    CFloatField fld_line11 {this, "fld_line11"};

    // Not stored. The amount of option (A), which the driver takes from T4 box 30; and the
    // deduction, which the driver copies to T1 line 23100.
    double m_dPartAAmount = 0.0;
    double m_dDeduction = 0.0;
};
