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

    CFloatField fld_t1_260 {this, "fld_t1_260", FieldOptions().noEntry().calculated()};
    CFloatField fld_t1_260_1 {this, "fld_t1_260_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_basic_inc {this, "fld_basic_inc", FieldOptions().noEntry().calculated()};
    CFloatField fld_margin_inc {this, "fld_margin_inc", FieldOptions().noEntry().calculated()};
    CFloatField fld_rate {this, "fld_rate", FieldOptions().noEntry().calculated()};
    CFloatField fld_margin_tax {this, "fld_margin_tax", FieldOptions().noEntry().calculated()};
    CFloatField fld_base_tax {this, "fld_base_tax", FieldOptions().noEntry().calculated()};
    CFloatField fld_tax_inc_tax {this, "fld_tax_inc_tax", FieldOptions().noEntry().calculated()};
    CBoolField fld_bclaimspouseamount {this, "fld_bclaimspouseamount"};
    CFloatField fld_base_amount {this, "fld_base_amount", FieldOptions().code(58040).extra(1)};
    CFloatField fld_age_amount {this, "fld_age_amount", FieldOptions().code(58080).extra(1)};
    CFloatField fld_spouse_amount {this, "fld_spouse_amount", FieldOptions().code(58120).extra(1)};
    CFloatField fld_dep_amount {this, "fld_dep_amount", FieldOptions().code(58160).extra(1)};
    CFloatField fld_5814 {this, "fld_5814", FieldOptions().code(58170).extra(1)};
    CFloatField fld_5818 {this, "fld_5818", FieldOptions().code(58180).extra(1)};
    CFloatField fld_5825 {this, "fld_5825", FieldOptions().code(58189).extra(1)};
    CFloatField fld_after_58189 {this, "fld_after_58189"};
    CFloatField fld_cpp_emp {this, "fld_cpp_emp", FieldOptions().code(58240).extra(3)};
    CFloatField fld_cpp_emp_rc269 {this, "fld_cpp_emp_rc269"};
    CFloatField fld_cpp_self {this, "fld_cpp_self", FieldOptions().code(58280).extra(3)};
    CFloatField fld_ei {this, "fld_ei", FieldOptions().code(58300).extra(3)};
    CFloatField fld_5829 {this, "fld_5829", FieldOptions().code(58305).extra(3)};
    CFloatField fld_CanEmp_Amt {this, "fld_CanEmp_Amt", FieldOptions().code(58310).extra(1)};
    CFloatField fld_58326 {this, "fld_58326", FieldOptions().code(58326).extra(1)};
    CFloatField fld_Adoption_Exp {this, "fld_Adoption_Exp", FieldOptions().code(58330).extra(1)};
    CFloatField fld_after_58330 {this, "fld_after_58330", FieldOptions().noEntry().calculated()};
    CFloatField fld_pension_inc {this, "fld_pension_inc", FieldOptions().code(58360).extra(1)};
    CFloatField fld_disability {
        this, "fld_disability", FieldOptions().code(58440).noEntry().calculated().extra(1)};
    CBoolField fld_5848_overwrite {this, "fld_5848_overwrite"};
    CFloatField fld_5848 {this, "fld_5848", FieldOptions().code(58480).extra(1)};
    CFloatField fld_after_58480 {this, "fld_after_58480", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_studentloan {this, "fld_b4_studentloan"};
    CFloatField fld_studentloan {this, "fld_studentloan", FieldOptions().code(58520).extra(1)};
    CFloatField fld_tuition {this, "fld_tuition", FieldOptions().code(58560).extra(1)};
    CFloatField fld_5860 {this, "fld_5860", FieldOptions().code(58600).extra(1)};
    CFloatField fld_spouse_transfer {
        this, "fld_spouse_transfer", FieldOptions().code(58640).extra(1)};
    CFloatField fld_b4_med {this, "fld_b4_med", FieldOptions().noEntry().calculated()};
    CFloatField fld_medexpense {this, "fld_medexpense", FieldOptions().code(58689).extra(1)};
    CFloatField fld_ws_5868 {this, "fld_ws_5868"};
    CFloatField fld_ws_5868_1 {this, "fld_ws_5868_1"};
    CFloatField fld_ws_5868_2 {this, "fld_ws_5868_2"};
    CFloatField fld_ws_5868_3 {this, "fld_ws_5868_3"};
    CFloatField fld_ws_5868_4 {this, "fld_ws_5868_4"};
    CFloatField fld_F23600 {this, "fld_F23600", FieldOptions().noEntry().calculated()};
    CFloatField fld_3PcntF23600 {this, "fld_3PcntF23600", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_5868 {this, "fld_after_5868", FieldOptions().noEntry().calculated()};
    CFloatField fld_before_5872 {this, "fld_before_5872", FieldOptions().noEntry().calculated()};
    CFloatField fld_5872 {this, "fld_5872", FieldOptions().code(58729).extra(1)};
    CFloatField fld_5876 {
        this, "fld_5876", FieldOptions().code(58769).noEntry().calculated().extra(1)};
    CFloatField fld_5880 {
        this, "fld_5880", FieldOptions().code(58800).noEntry().calculated().extra(1)};
    CFloatField fld_5884 {
        this, "fld_5884", FieldOptions().code(58840).noEntry().calculated().extra(1)};
    CFloatField fld_345FromS9 {this, "fld_345FromS9"};
    CFloatField fld_345S9_credit {this, "fld_345S9_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_347FromS9 {this, "fld_347FromS9"};
    CFloatField fld_347S9_credit {this, "fld_347S9_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_5896 {
        this, "fld_5896", FieldOptions().code(58969).noEntry().calculated().extra(1)};
    CFloatField fld_6150 {
        this, "fld_6150", FieldOptions().code(61500).noEntry().calculated().extra(1)};
    CFloatField fld_taxable_income_tax_1 {
        this, "fld_taxable_income_tax_1", FieldOptions().noEntry().calculated()};
    // The line code of the printed form is 6151, not 61510.
    CFloatField fld_6151 {this, "fld_6151", FieldOptions().code(6151).extra(3)};
    CFloatField fld_after_6151 {this, "fld_after_6151", FieldOptions().noEntry().calculated()};
    CFloatField fld_6150_1 {this, "fld_6150_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_6152 {this, "fld_6152", FieldOptions().code(61520).extra(3)};
    CFloatField fld_fromline427 {this, "fld_fromline427"};
    CFloatField fld_6154 {
        this, "fld_6154", FieldOptions().code(61540).noEntry().calculated().extra(3)};
    CFloatField fld_after_6154 {this, "fld_after_6154", FieldOptions().noEntry().calculated()};
    CFloatField fld_before_AMT {this, "fld_before_AMT", FieldOptions().noEntry().calculated()};
    CFloatField fld_fromline117T691 {this, "fld_fromline117T691"};
    CFloatField fld_minimum_tax {this, "fld_minimum_tax", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_AMT {this, "fld_after_AMT", FieldOptions().noEntry().calculated()};
    CPercentField fld_t2203_yt_percent {this, "fld_t2203_yt_percent", FieldOptions().noEntry()};
    CFloatField fld_t2203_yt_53 {this, "fld_t2203_yt_53"};
    CFloatField fld_t2203_line58335836 {this, "fld_t2203_line58335836"};
    CFloatField fld_t2203_line58335836_credit {this, "fld_t2203_line58335836_credit"};
    CPercentField fld_t2203_not_yt_percent {
        this, "fld_t2203_not_yt_percent", FieldOptions().noEntry()};
    CFloatField fld_t2203_line_tmp28 {this, "fld_t2203_line_tmp28"};
    CFloatField fld_t2203_line_tmp29 {this, "fld_t2203_line_tmp29"};
    CFloatField fld_after_AMT_1 {this, "fld_after_AMT_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_foreign_taxcredit {this, "fld_foreign_taxcredit"};
    CFloatField fld_after_T2036 {this, "fld_after_T2036", FieldOptions().noEntry().calculated()};
    CFloatField fld_63810 {this, "fld_63810", FieldOptions().code(63810)};
    CFloatField fld_after_63810 {this, "fld_after_63810"};
    CFloatField fld_TotalBITC {this, "fld_TotalBITC", FieldOptions().noEntry().calculated()};
    CFloatField fld_Amt62 {this, "fld_Amt62", FieldOptions().noEntry().calculated()};
    CFloatField fld_AmtBITC {this, "fld_AmtBITC", FieldOptions().noEntry().calculated()};
    CFloatField fld_TotalBITC_1 {this, "fld_TotalBITC_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_AmtBITC_1 {this, "fld_AmtBITC_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_UnusedBITC {this, "fld_UnusedBITC", FieldOptions().noEntry().calculated()};
    CFloatField fld_63811 {this, "fld_63811", FieldOptions().code(63811)};
    CFloatField fld_63812 {this, "fld_63812", FieldOptions().code(63812)};
    CFloatField fld_63813 {this, "fld_63813", FieldOptions().code(63813)};
    CFloatField fld_b4_63860 {this, "fld_b4_63860"};
    CFloatField fld_63860 {
        this, "fld_63860", FieldOptions().code(63860).noEntry().calculated().extra(3)};
    CFloatField fld_after_63860 {this, "fld_after_63860", FieldOptions().noEntry().calculated()};
    CFloatField fld_63850 {this, "fld_63850", FieldOptions().code(63850).extra(1)};
    CFloatField fld_polcredit_cal {this, "fld_polcredit_cal"};
    CFloatField fld_YT_tax {this, "fld_YT_tax", FieldOptions().noEntry().calculated()};
    // Schedule B's allowable amount under the 90 % test, which caps line 61500; a
    // later edition's field, after all the others.
    CFloatField fld_6150_allowable {this,
        "fld_6150_allowable",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V66082)};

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
