#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CProvinceTaxData_Form.h"
#include "CWSAgeAmtData.h"
#include "CWSDepAmtData.h"
#include "CWSDisabilityAmtData.h"
#include "CWSDisabilityTransferAmtData.h"
#include "CWSDividendTaxCreditData.h"
#include "CWSMedicalExpAdjustmentData.h"
#include "DataWS58600.h"
#include "DataWSAdoptionExpense.h"
#include "OwnWorksheet.h"

#include <list>

// YT428: Yukon tax on taxable income (Part A), the non-refundable credits (Part B) and the Yukon
// tax after the credits of Part C. The manager fills the inputs and calls the calculation members
// in the order of a pass; the m_ members are set by the manager and not stored.
class TaxData_YT_Tax : public CProvinceTaxData_Form
{
    Q_OBJECT

public:
    static constexpr int DependantSheets = 3;

    TaxData_YT_Tax();
    ~TaxData_YT_Tax() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Part A and the spouse amount.
    int CalculateBeforeS11();
    // Part B and Part C up to line 59.
    int CalculateBeforeForeignTaxCredit();
    // The Yukon tax that limits the Yukon foreign tax credit of each form T2036.
    double getAmountForfld_t2036_4c() const { return fld_after_AMT.value; }
    // The Yukon share, the foreign tax credit and the business investment tax credit.
    int CalculateBeforeF63860();
    int CalculateTax();
    int CalculatePoliticalCredit();

    CFloatField fld_t1_260 {this, "fld_t1_260", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_t1_260_1 {this, "fld_t1_260_1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_basic_inc {
        this, "fld_basic_inc", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_margin_inc {
        this, "fld_margin_inc", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_rate {this, "fld_rate", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_margin_tax {
        this, "fld_margin_tax", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_base_tax {this, "fld_base_tax", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_tax_inc_tax {
        this, "fld_tax_inc_tax", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CBoolField fld_bclaimspouseamount {this, "fld_bclaimspouseamount", 0, 0};
    CFloatField fld_base_amount {
        this, "fld_base_amount", true, 0.0, 58040, false, 0, 1, FileVersion::First};
    CFloatField fld_age_amount {
        this, "fld_age_amount", true, 0.0, 58080, false, 0, 1, FileVersion::First};
    CFloatField fld_spouse_amount {
        this, "fld_spouse_amount", true, 0.0, 58120, false, 0, 1, FileVersion::First};
    CFloatField fld_dep_amount {
        this, "fld_dep_amount", true, 0.0, 58160, false, 0, 1, FileVersion::First};
    CFloatField fld_5814 {this, "fld_5814", true, 0.0, 58170, false, 0, 1, FileVersion::First};
    CFloatField fld_5818 {this, "fld_5818", true, 0.0, 58180, false, 0, 1, FileVersion::First};
    CFloatField fld_5825 {this, "fld_5825", true, 0.0, 58189, false, 0, 1, FileVersion::First};
    CFloatField fld_after_58189 {this, "fld_after_58189", 0.0, 0};
    CFloatField fld_cpp_emp {
        this, "fld_cpp_emp", true, 0.0, 58240, false, 0, 3, FileVersion::First};
    CFloatField fld_cpp_emp_rc269 {this, "fld_cpp_emp_rc269", 0.0, 0};
    CFloatField fld_cpp_self {
        this, "fld_cpp_self", true, 0.0, 58280, false, 0, 3, FileVersion::First};
    CFloatField fld_ei {this, "fld_ei", true, 0.0, 58300, false, 0, 3, FileVersion::First};
    CFloatField fld_5829 {this, "fld_5829", true, 0.0, 58305, false, 0, 3, FileVersion::First};
    CFloatField fld_CanEmp_Amt {
        this, "fld_CanEmp_Amt", true, 0.0, 58310, false, 0, 1, FileVersion::First};
    CFloatField fld_58326 {this, "fld_58326", true, 0.0, 58326, false, 0, 1, FileVersion::First};
    CFloatField fld_Adoption_Exp {
        this, "fld_Adoption_Exp", true, 0.0, 58330, false, 0, 1, FileVersion::First};
    CFloatField fld_after_58330 {
        this, "fld_after_58330", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_pension_inc {
        this, "fld_pension_inc", true, 0.0, 58360, false, 0, 1, FileVersion::First};
    CFloatField fld_disability {
        this, "fld_disability", false, 0.0, 58440, true, 0, 1, FileVersion::First};
    CBoolField fld_5848_overwrite {this, "fld_5848_overwrite", 0, 0};
    CFloatField fld_5848 {this, "fld_5848", true, 0.0, 58480, false, 0, 1, FileVersion::First};
    CFloatField fld_after_58480 {
        this, "fld_after_58480", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_b4_studentloan {this, "fld_b4_studentloan", 0.0, 0};
    CFloatField fld_studentloan {
        this, "fld_studentloan", true, 0.0, 58520, false, 0, 1, FileVersion::First};
    CFloatField fld_tuition {
        this, "fld_tuition", true, 0.0, 58560, false, 0, 1, FileVersion::First};
    CFloatField fld_5860 {this, "fld_5860", true, 0.0, 58600, false, 0, 1, FileVersion::First};
    CFloatField fld_spouse_transfer {
        this, "fld_spouse_transfer", true, 0.0, 58640, false, 0, 1, FileVersion::First};
    CFloatField fld_b4_med {this, "fld_b4_med", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_medexpense {
        this, "fld_medexpense", true, 0.0, 58689, false, 0, 1, FileVersion::First};
    CFloatField fld_ws_5868 {this, "fld_ws_5868", 0.0, 0};
    CFloatField fld_ws_5868_1 {this, "fld_ws_5868_1", 0.0, 0};
    CFloatField fld_ws_5868_2 {this, "fld_ws_5868_2", 0.0, 0};
    CFloatField fld_ws_5868_3 {this, "fld_ws_5868_3", 0.0, 0};
    CFloatField fld_ws_5868_4 {this, "fld_ws_5868_4", 0.0, 0};
    CFloatField fld_F23600 {this, "fld_F23600", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_3PcntF23600 {
        this, "fld_3PcntF23600", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_after_5868 {
        this, "fld_after_5868", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_before_5872 {
        this, "fld_before_5872", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_5872 {this, "fld_5872", true, 0.0, 58729, false, 0, 1, FileVersion::First};
    CFloatField fld_5876 {this, "fld_5876", false, 0.0, 58769, true, 0, 1, FileVersion::First};
    CFloatField fld_5880 {this, "fld_5880", false, 0.0, 58800, true, 0, 1, FileVersion::First};
    CFloatField fld_5884 {this, "fld_5884", false, 0.0, 58840, true, 0, 1, FileVersion::First};
    CFloatField fld_345FromS9 {this, "fld_345FromS9", 0.0, 0};
    CFloatField fld_345S9_credit {
        this, "fld_345S9_credit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_347FromS9 {this, "fld_347FromS9", 0.0, 0};
    CFloatField fld_347S9_credit {
        this, "fld_347S9_credit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_5896 {this, "fld_5896", false, 0.0, 58969, true, 0, 1, FileVersion::First};
    CFloatField fld_6150 {this, "fld_6150", false, 0.0, 61500, true, 0, 1, FileVersion::First};
    CFloatField fld_taxable_income_tax_1 {
        this, "fld_taxable_income_tax_1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    // The line code of the printed form is 6151, not 61510.
    CFloatField fld_6151 {this, "fld_6151", true, 0.0, 6151, false, 0, 3, FileVersion::First};
    CFloatField fld_after_6151 {
        this, "fld_after_6151", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6150_1 {this, "fld_6150_1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6152 {this, "fld_6152", true, 0.0, 61520, false, 0, 3, FileVersion::First};
    CFloatField fld_fromline427 {this, "fld_fromline427", 0.0, 0};
    CFloatField fld_6154 {this, "fld_6154", false, 0.0, 61540, true, 0, 3, FileVersion::First};
    CFloatField fld_after_6154 {
        this, "fld_after_6154", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_before_AMT {
        this, "fld_before_AMT", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_fromline117T691 {this, "fld_fromline117T691", 0.0, 0};
    CFloatField fld_minimum_tax {
        this, "fld_minimum_tax", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_after_AMT {
        this, "fld_after_AMT", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CPercentField fld_t2203_yt_percent {
        this, "fld_t2203_yt_percent", 0.0, 0, false, FileVersion::First};
    CFloatField fld_t2203_yt_53 {this, "fld_t2203_yt_53", 0.0, 0};
    CFloatField fld_t2203_line58335836 {this, "fld_t2203_line58335836", 0.0, 0};
    CFloatField fld_t2203_line58335836_credit {this, "fld_t2203_line58335836_credit", 0.0, 0};
    CPercentField fld_t2203_not_yt_percent {
        this, "fld_t2203_not_yt_percent", 0.0, 0, false, FileVersion::First};
    CFloatField fld_t2203_line_tmp28 {this, "fld_t2203_line_tmp28", 0.0, 0};
    CFloatField fld_t2203_line_tmp29 {this, "fld_t2203_line_tmp29", 0.0, 0};
    CFloatField fld_after_AMT_1 {
        this, "fld_after_AMT_1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_foreign_taxcredit {this, "fld_foreign_taxcredit", 0.0, 0};
    CFloatField fld_after_T2036 {
        this, "fld_after_T2036", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_63810 {this, "fld_63810", 0.0, 63810};
    CFloatField fld_after_63810 {this, "fld_after_63810", 0.0, 0};
    CFloatField fld_TotalBITC {
        this, "fld_TotalBITC", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_Amt62 {this, "fld_Amt62", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_AmtBITC {this, "fld_AmtBITC", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_TotalBITC_1 {
        this, "fld_TotalBITC_1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_AmtBITC_1 {
        this, "fld_AmtBITC_1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_UnusedBITC {
        this, "fld_UnusedBITC", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_63811 {this, "fld_63811", 0.0, 63811};
    CFloatField fld_63812 {this, "fld_63812", 0.0, 63812};
    CFloatField fld_63813 {this, "fld_63813", 0.0, 63813};
    CFloatField fld_b4_63860 {this, "fld_b4_63860", 0.0, 0};
    CFloatField fld_63860 {this, "fld_63860", false, 0.0, 63860, true, 0, 3, FileVersion::First};
    CFloatField fld_after_63860 {
        this, "fld_after_63860", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_63850 {this, "fld_63850", true, 0.0, 63850, false, 0, 1, FileVersion::First};
    CFloatField fld_polcredit_cal {this, "fld_polcredit_cal", 0.0, 0};
    CFloatField fld_YT_tax {this, "fld_YT_tax", false, 0.0, 0, true, 0, 0, FileVersion::First};
    // Schedule B's allowable amount under the 90 % test, which caps line 61500; a
    // later edition's field, after all the others.
    CFloatField fld_6150_allowable {
        this, "fld_6150_allowable", false, 0.0, 0, true, 0, 0, FileVersion::V66082};

    OwnWorksheet<CWSDepAmtData> fld_5816_dep {this, "fld_5816_dep"};
    OwnWorksheet<DataWSAdoptionExpense> fld_ws58330 {this, "fld_ws58330"};
    OwnWorksheet<CWSDisabilityAmtData> fld_5844 {this, "fld_5844"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep1 {this, "fld_5848_dep1"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep2 {this, "fld_5848_dep2"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep3 {this, "fld_5848_dep3"};
    OwnWorksheet<DataWS58600> fld_ws_58600 {this, "fld_ws_58600"};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep1 {this, "fld_5872_dep1", 0.0, 0.0, 0.0};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep2 {this, "fld_5872_dep2", 0.0, 0.0, 0.0};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep3 {this, "fld_5872_dep3", 0.0, 0.0, 0.0};
    OwnWorksheet<CWSDividendTaxCreditData> fld_ws_6152 {this, "fld_ws_6152"};
    // Kept for the age amount page; nothing calculates with it.
    CWSAgeAmtData fld_5808;

    int m_iAge = 0;

private:
};
