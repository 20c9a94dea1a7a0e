#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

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

    CStringField fld_name {this, "fld_name", "", 160};
    CStringField fld_firstname {this, "fld_firstname", "", 80};
    CStringField fld_addr {this, "fld_addr", "", 160};
    CStringField fld_SIN {this, "fld_SIN", "", 20};
    CStringField fld_postcode {this, "fld_postcode", "", 20};
    CFloatField fld_1 {this, "fld_1", 0.0, 1};
    CFloatField fld_2 {this, "fld_2", 0.0, 2};
    CFloatField fld_3 {this, "fld_3", 0.0, 3};
    CFloatField fld_4 {this, "fld_4", false, 0.0, 4, true, 0, 0, FileVersion::First};
    CFloatField fld_5 {this, "fld_5", false, 0.0, 5, true, 0, 0, FileVersion::First};
    CFloatField fld_6 {this, "fld_6", false, 0.0, 6, true, 0, 0, FileVersion::First};
    CFloatField fld_7 {this, "fld_7", false, 0.0, 7, true, 0, 0, FileVersion::First};
    CFloatField fld_8_a {this, "fld_8_a", 0.0, 0};
    CFloatField fld_8 {this, "fld_8", false, 0.0, 8, true, 0, 0, FileVersion::First};
    CFloatField fld_Line9 {this, "fld_Line9", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_qpp_9_a {this, "fld_qpp_9_a", 0.0, 0};
    CFloatField fld_qpp_9 {this, "fld_qpp_9", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_max_earning {
        this, "fld_max_earning", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_LesserAmt {
        this, "fld_LesserAmt", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_F50373 {this, "fld_F50373", 0.0, 0};
    CBoolField fld_ws_earning_elect_overwrite {this, "fld_ws_earning_elect_overwrite", 0, 0};
    CFloatField fld_F50399 {this, "fld_F50399", 0.0, 0};
    CStringField fld_emp_detail_1 {this, "fld_emp_detail_1", "", 80};
    CStringField fld_emp_type_1 {this, "fld_emp_type_1", "", 1};
    CFloatField fld_t4_earning_1 {this, "fld_t4_earning_1", 0.0, 0};
    CFloatField fld_emp_earning_1 {this, "fld_emp_earning_1", 0.0, 0};
    CFloatField fld_emp_CPP_deduct_1 {this, "fld_emp_CPP_deduct_1", 0.0, 0};
    CFloatField fld_emp_QPP_deduct_1 {this, "fld_emp_QPP_deduct_1", 0.0, 0};
    CStringField fld_emp_detail_2 {this, "fld_emp_detail_2", "", 80};
    CStringField fld_emp_type_2 {this, "fld_emp_type_2", "", 1};
    CFloatField fld_t4_earning_2 {this, "fld_t4_earning_2", 0.0, 0};
    CFloatField fld_emp_earning_2 {this, "fld_emp_earning_2", 0.0, 0};
    CFloatField fld_emp_CPP_deduct_2 {this, "fld_emp_CPP_deduct_2", 0.0, 0};
    CFloatField fld_emp_QPP_deduct_2 {this, "fld_emp_QPP_deduct_2", 0.0, 0};
    CStringField fld_emp_detail_3 {this, "fld_emp_detail_3", "", 80};
    CStringField fld_emp_type_3 {this, "fld_emp_type_3", "", 1};
    CFloatField fld_t4_earning_3 {this, "fld_t4_earning_3", 0.0, 0};
    CFloatField fld_emp_earning_3 {this, "fld_emp_earning_3", 0.0, 0};
    CFloatField fld_emp_CPP_deduct_3 {this, "fld_emp_CPP_deduct_3", 0.0, 0};
    CFloatField fld_emp_QPP_deduct_3 {this, "fld_emp_QPP_deduct_3", 0.0, 0};
    CStringField fld_emp_detail_4 {this, "fld_emp_detail_4", "", 80};
    CStringField fld_emp_type_4 {this, "fld_emp_type_4", "", 1};
    CFloatField fld_t4_earning_4 {this, "fld_t4_earning_4", 0.0, 0};
    CFloatField fld_emp_earning_4 {this, "fld_emp_earning_4", 0.0, 0};
    CFloatField fld_emp_CPP_deduct_4 {this, "fld_emp_CPP_deduct_4", 0.0, 0};
    CFloatField fld_emp_QPP_deduct_4 {this, "fld_emp_QPP_deduct_4", 0.0, 0};
    CStringField fld_emp_detail_5 {this, "fld_emp_detail_5", "", 80};
    CStringField fld_emp_type_5 {this, "fld_emp_type_5", "", 1};
    CFloatField fld_t4_earning_5 {this, "fld_t4_earning_5", 0.0, 0};
    CFloatField fld_emp_earning_5 {this, "fld_emp_earning_5", 0.0, 0};
    CFloatField fld_emp_CPP_deduct_5 {this, "fld_emp_CPP_deduct_5", 0.0, 0};
    CFloatField fld_emp_QPP_deduct_5 {this, "fld_emp_QPP_deduct_5", 0.0, 0};
    CStringField fld_emp_detail_6 {this, "fld_emp_detail_6", "", 80};
    CStringField fld_emp_type_6 {this, "fld_emp_type_6", "", 1};
    CFloatField fld_t4_earning_6 {this, "fld_t4_earning_6", 0.0, 0};
    CFloatField fld_emp_earning_6 {this, "fld_emp_earning_6", 0.0, 0};
    CFloatField fld_emp_CPP_deduct_6 {this, "fld_emp_CPP_deduct_6", 0.0, 0};
    CFloatField fld_emp_QPP_deduct_6 {this, "fld_emp_QPP_deduct_6", 0.0, 0};
    CFloatField fld_t4_earning_total {
        this, "fld_t4_earning_total", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_emp_earning_total {
        this, "fld_emp_earning_total", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_emp_CPP_deduct_total {
        this, "fld_emp_CPP_deduct_total", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_emp_QPP_deduct_total {
        this, "fld_emp_QPP_deduct_total", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CStringField fld_reserve_detail_1 {this, "fld_reserve_detail_1", "", 80};
    CFloatField fld_reserve_earning_1 {this, "fld_reserve_earning_1", 0.0, 0};
    CStringField fld_reserve_detail_2 {this, "fld_reserve_detail_2", "", 80};
    CFloatField fld_reserve_earning_2 {this, "fld_reserve_earning_2", 0.0, 0};
    CStringField fld_reserve_detail_3 {this, "fld_reserve_detail_3", "", 80};
    CFloatField fld_reserve_earning_3 {this, "fld_reserve_earning_3", 0.0, 0};
    CStringField fld_reserve_detail_4 {this, "fld_reserve_detail_4", "", 80};
    CFloatField fld_reserve_earning_4 {this, "fld_reserve_earning_4", 0.0, 0};
    CFloatField fld_reserve_earning_total {
        this, "fld_reserve_earning_total", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CDateField fld_SignDate {this, "fld_SignDate", 0, 0};
    CStringField fld_SignPhone {this, "fld_SignPhone", "(000)-0000000", 20};

    // Copied from Schedule 8 or RC381 before each calculation; -100 when the return has neither.
    int m_iCPT30Filed = -100;
    double m_basicExmp = 0.0;

private:
    // One employment row of Part B.
    struct Row
    {
        CStringField *type;
        CFloatField *t4Earnings;
        CFloatField *otherEarnings;
        CFloatField *cpp;
        CFloatField *qpp;
    };
    static constexpr int RowCount = 6;
    Row row(int n);
    // The T4 earnings of the rows whose employment type the CPT30 answer lets count on line 14.
    double _calcMaxF50399();
};
