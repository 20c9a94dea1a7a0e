#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FieldRow.h"
#include "FieldRows.h"

// CPT20: election to pay CPP contributions on employment earnings.
class TaxData_CPT20_New : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_CPT20_New();
    ~TaxData_CPT20_New() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;

    int Calculate() override;

    // Clears the T4 earnings and contributions of the six employment rows.
    int clearEntry();
    // Row n (1 to 6) of the employment rows; any other n changes nothing.
    void setEntryN(int n, double t4Earnings, double cppDeducted, double qppDeducted);
    bool hadElectedIncomeToPayCPP();
    bool hadElectedF399IncomeToPayCPP();

    CStringField fld_name {this, "fld_name", FieldOptions().maxLength(160)};
    CStringField fld_firstname {this, "fld_firstname", FieldOptions().maxLength(80)};
    CStringField fld_addr {this, "fld_addr", FieldOptions().maxLength(160)};
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().maxLength(20)};
    CStringField fld_postcode {this, "fld_postcode", FieldOptions().maxLength(20)};
    CFloatField fld_1 {this, "fld_1", FieldOptions().code(1)};
    CFloatField fld_2 {this, "fld_2", FieldOptions().code(2)};
    CFloatField fld_3 {this, "fld_3", FieldOptions().code(3)};
    CFloatField fld_4 {this, "fld_4", FieldOptions().code(4).noEntry().calculated()};
    CFloatField fld_5 {this, "fld_5", FieldOptions().code(5).noEntry().calculated()};
    CFloatField fld_6 {this, "fld_6", FieldOptions().code(6).noEntry().calculated()};
    CFloatField fld_7 {this, "fld_7", FieldOptions().code(7).noEntry().calculated()};
    CFloatField fld_8_a {this, "fld_8_a"};
    CFloatField fld_8 {this, "fld_8", FieldOptions().code(8).noEntry().calculated()};
    CFloatField fld_Line9 {this, "fld_Line9", FieldOptions().noEntry().calculated()};
    CFloatField fld_qpp_9_a {this, "fld_qpp_9_a"};
    CFloatField fld_qpp_9 {this, "fld_qpp_9", FieldOptions().noEntry().calculated()};
    CFloatField fld_max_earning {this, "fld_max_earning", FieldOptions().noEntry().calculated()};
    CFloatField fld_LesserAmt {this, "fld_LesserAmt", FieldOptions().noEntry().calculated()};
    CFloatField fld_F50373 {this, "fld_F50373"};
    CBoolField fld_ws_earning_elect_overwrite {this, "fld_ws_earning_elect_overwrite"};
    CFloatField fld_F50399 {this, "fld_F50399"};
    // Part B: one employment, its type and its earnings and contributions.
    struct EmploymentRow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField detail {this, "emp_detail", FieldOptions().maxLength(80)};
        CStringField type {this, "emp_type", FieldOptions().maxLength(1)};
        CFloatField t4Earnings {this, "t4_earning"};
        CFloatField otherEarnings {this, "emp_earning"};
        CFloatField cpp {this, "emp_CPP_deduct"};
        CFloatField qpp {this, "emp_QPP_deduct"};
    };
    FieldRows<EmploymentRow, 6> fld_emp_rows {this, "fld"};
    CFloatField fld_t4_earning_total {
        this, "fld_t4_earning_total", FieldOptions().noEntry().calculated()};
    CFloatField fld_emp_earning_total {
        this, "fld_emp_earning_total", FieldOptions().noEntry().calculated()};
    CFloatField fld_emp_CPP_deduct_total {
        this, "fld_emp_CPP_deduct_total", FieldOptions().noEntry().calculated()};
    CFloatField fld_emp_QPP_deduct_total {
        this, "fld_emp_QPP_deduct_total", FieldOptions().noEntry().calculated()};
    // One reserve or other income brought into self-employed earnings.
    struct ReserveRow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField detail {this, "detail", FieldOptions().maxLength(80)};
        CFloatField earnings {this, "earning"};
    };
    FieldRows<ReserveRow, 4> fld_reserve_rows {this, "fld_reserve"};
    CFloatField fld_reserve_earning_total {
        this, "fld_reserve_earning_total", FieldOptions().noEntry().calculated()};
    CDateField fld_SignDate {this, "fld_SignDate"};
    CStringField fld_SignPhone {
        this, "fld_SignPhone", FieldOptions().defaultText("(000)-0000000").maxLength(20)};

    // Copied from Schedule 8 or RC381 before each calculation; -100 when the return has neither.
    int m_iCPT30Filed = -100;
    double m_basicExmp = 0.0;

private:
    // The T4 earnings of the rows whose employment type the CPT30 answer lets count on line 14.
    double _calcMaxF50399();
};
