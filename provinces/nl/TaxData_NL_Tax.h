#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CProvinceTaxData_Form.h"
#include "CRateField.h"
#include "CWSAgeAmtData.h"
#include "CWSCaregiverAmtData.h"
#include "CWSDepAmtData.h"
#include "CWSDisabilityAmtData.h"
#include "CWSDisabilityTransferAmtData.h"
#include "CWSDividendTaxCreditData.h"
#include "CWSInfirmDepAmtData.h"
#include "CWSMedicalExpAdjustmentData.h"
#include "DataWS58600.h"
#include "DataWSAdoptionExpense.h"
#include "NLYear.h"
#include "OwnWorksheet.h"

#include <list>

// NL428: Newfoundland and Labrador tax on taxable income, the non-refundable credits, and Part C
// down to the low-income tax reduction. The manager fills the inputs and calls the calculation
// members in the order of a pass; the m_ members are set by the manager and not stored.
class TaxData_NL_Tax : public CProvinceTaxData_Form
{
    Q_OBJECT

public:
    static constexpr int DependantSheets = 3;

    TaxData_NL_Tax();
    ~TaxData_NL_Tax() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Part A and the credit amounts that NL(S11) reads.
    int CalculateBeforeS11();
    // The rest of Part B and Part C up to line 74.
    int CalculateBeforeForeignTaxCredit();
    int CalculateAdoptionAmount();
    int CalculateLine6152ByWorkSheet() override;
    double getAmountForfld_t2036_4c() const { return fld_AfterMinTax.value; }
    // The political contribution credit, lines 76 and 77.
    int CalculateBeforeDirectEquityCredit();
    // Lines 79 to 108: the side-form credits, venture capital and the low-income reduction.
    int CalculateTax();

    CFloatField fld_t1_260 {this, "fld_t1_260", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_2 {this, "fld_2", false, 0.0, 2, true, 0, 0, FileVersion::First};
    CFloatField fld_basic_inc {
        this, "fld_basic_inc", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_4 {this, "fld_4", false, 0.0, 4, true, 0, 0, FileVersion::First};
    CFloatField fld_rate {this, "fld_rate", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6 {this, "fld_6", false, 0.0, 6, true, 0, 0, FileVersion::First};
    CFloatField fld_base_tax {this, "fld_base_tax", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_8 {this, "fld_8", false, 0.0, 8, true, 0, 0, FileVersion::First};
    CFloatField fld_base_amount {
        this, "fld_base_amount", false, 0.0, 58040, true, 0, 1, FileVersion::First};
    CFloatField fld_age_amount {
        this, "fld_age_amount", true, 0.0, 58080, false, 0, 1, FileVersion::First};
    CBoolField fld_bclaimspouseamount {this, "fld_bclaimspouseamount", 0, 0};
    CFloatField fld_spouse_baseamt {
        this, "fld_spouse_baseamt", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_Spouse236FromT1 {this, "fld_Spouse236FromT1", 0.0, 0};
    CFloatField fld_spouse_amount {
        this, "fld_spouse_amount", true, 0.0, 58120, false, 0, 1, FileVersion::First};
    CFloatField fld_dep_base_amt {
        this, "fld_dep_base_amt", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_Dep236FromT1 {
        this, "fld_Dep236FromT1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_dep_amount {
        this, "fld_dep_amount", true, 0.0, 58160, false, 0, 1, FileVersion::First};
    CFloatField fld_infirmdep_amount {
        this, "fld_infirmdep_amount", true, 0.0, 58200, false, 0, 1, FileVersion::First};
    CFloatField fld_after_58200 {
        this, "fld_after_58200", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_after_58200_1 {
        this, "fld_after_58200_1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_cpp_emp {
        this, "fld_cpp_emp", false, 0.0, 58240, true, 0, 3, FileVersion::First};
    CFloatField fld_cpp_emp_rc269 {this, "fld_cpp_emp_rc269", 0.0, 0};
    CFloatField fld_cpp_self {
        this, "fld_cpp_self", false, 0.0, 58280, true, 0, 3, FileVersion::First};
    CFloatField fld_ei {this, "fld_ei", true, 0.0, 58300, false, 0, 3, FileVersion::First};
    CFloatField fld_5829 {this, "fld_5829", true, 0.0, 58305, false, 0, 3, FileVersion::First};
    CFloatField fld_5830 {this, "fld_5830", false, 0.0, 58315, true, 0, 1, FileVersion::First};
    CFloatField fld_58316 {this, "fld_58316", false, 0.0, 58316, true, 0, 1, FileVersion::First};
    CFloatField fld_5831 {this, "fld_5831", true, 0.0, 58320, false, 0, 1, FileVersion::First};
    CFloatField fld_adoption_exp {
        this, "fld_adoption_exp", true, 0.0, 58330, false, 0, 1, FileVersion::First};
    CFloatField fld_after_58330 {
        this, "fld_after_58330", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_b4_58360 {this, "fld_b4_58360", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_pension_inc {
        this, "fld_pension_inc", true, 0.0, 58360, false, 0, 1, FileVersion::First};
    CFloatField fld_caregiver {
        this, "fld_caregiver", true, 0.0, 58400, false, 0, 1, FileVersion::First};
    CFloatField fld_after_58400 {
        this, "fld_after_58400", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_disability {
        this, "fld_disability", true, 0.0, 58440, false, 0, 1, FileVersion::First};
    CFloatField fld_disability_transfer {
        this, "fld_disability_transfer", true, 0.0, 58480, false, 0, 1, FileVersion::First};
    CFloatField fld_after_58480 {
        this, "fld_after_58480", false, 0.0, 0, true, 0, 0, FileVersion::First};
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
    CFloatField fld_F23600 {this, "fld_F23600", 0.0, 0};
    CFloatField fld_3PcntF23600 {
        this, "fld_3PcntF23600", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_26 {this, "fld_26", 0.0, 26};
    CFloatField fld_27 {this, "fld_27", 0.0, 27};
    CFloatField fld_5872 {this, "fld_5872", true, 0.0, 58729, false, 0, 1, FileVersion::First};
    CFloatField fld_5876 {this, "fld_5876", false, 0.0, 58769, true, 0, 1, FileVersion::First};
    CFloatField fld_5880 {this, "fld_5880", false, 0.0, 58800, true, 0, 1, FileVersion::First};
    CRateField fld_31 {this, "fld_31", false, 0.0, 31, true, 0, 0, FileVersion::First};
    CFloatField fld_5884 {this, "fld_5884", false, 0.0, 58840, true, 0, 1, FileVersion::First};
    CFloatField fld_345FromS9 {this, "fld_345FromS9", 0.0, 0};
    CFloatField fld_33 {this, "fld_33", false, 0.0, 33, true, 0, 0, FileVersion::First};
    CFloatField fld_347FromS9 {this, "fld_347FromS9", 0.0, 0};
    CFloatField fld_34 {this, "fld_34", false, 0.0, 34, true, 0, 0, FileVersion::First};
    CFloatField fld_35 {this, "fld_35", false, 0.0, 58969, true, 0, 1, FileVersion::First};
    CFloatField fld_6150 {this, "fld_6150", false, 0.0, 61500, true, 0, 1, FileVersion::First};
    CFloatField fld_37 {this, "fld_37", false, 0.0, 37, true, 0, 0, FileVersion::First};
    CFloatField fld_6151 {this, "fld_6151", true, 0.0, 61510, false, 0, 3, FileVersion::First};
    CFloatField fld_39 {this, "fld_39", false, 0.0, 39, true, 0, 0, FileVersion::First};
    CFloatField fld_40 {this, "fld_40", false, 0.0, 40, true, 0, 0, FileVersion::First};
    CFloatField fld_6152 {this, "fld_6152", false, 0.0, 61520, true, 0, 3, FileVersion::First};
    CFloatField fld_120T1 {this, "fld_120T1", 0.0, 0};
    CFloatField fld_180T1 {this, "fld_180T1", 0.0, 0};
    CFloatField fld_6152_temp3 {this, "fld_6152_temp3", 0.0, 0};
    CFloatField fld_6152_temp5 {this, "fld_6152_temp5", 0.0, 0};
    CFloatField fld_6152_temp6 {this, "fld_6152_temp6", 0.0, 0};
    CFloatField fld_427FromS1 {this, "fld_427FromS1", 0.0, 0};
    CFloatField fld_6154 {this, "fld_6154", false, 0.0, 61540, true, 0, 3, FileVersion::First};
    CFloatField fld_48 {this, "fld_48", false, 0.0, 48, true, 0, 0, FileVersion::First};
    CFloatField fld_before_AMT {
        this, "fld_before_AMT", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_fromT691 {this, "fld_fromT691", 0.0, 0};
    CFloatField fld_minimum_tax {
        this, "fld_minimum_tax", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_AfterMinTax {
        this, "fld_AfterMinTax", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CPercentField fld_t2203_nl_percent {
        this, "fld_t2203_nl_percent", 0.0, 0, false, FileVersion::First};
    CFloatField fld_t2203_nl_51 {this, "fld_t2203_nl_51", 0.0, 0};
    CFloatField fld_t2203_line58335836 {this, "fld_t2203_line58335836", 0.0, 0};
    CFloatField fld_t2203_line58335836_credit {this, "fld_t2203_line58335836_credit", 0.0, 0};
    CFloatField fld_t2203_DivCredit {this, "fld_t2203_DivCredit", 0.0, 0};
    CFloatField fld_t2203_after_DivCredit {this, "fld_t2203_after_DivCredit", 0.0, 0};
    CPercentField fld_t2203_not_nl_percent {
        this, "fld_t2203_not_nl_percent", 0.0, 0, false, FileVersion::First};
    CFloatField fld_t2203_line_tmp28 {this, "fld_t2203_line_tmp28", 0.0, 0};
    CFloatField fld_t2203_line_tmp29 {this, "fld_t2203_line_tmp29", 0.0, 0};
    CFloatField fld_foreign_taxcredit {this, "fld_foreign_taxcredit", 0.0, 0};
    CFloatField fld_55 {this, "fld_55", false, 0.0, 55, true, 0, 0, FileVersion::First};
    CFloatField fld_6175 {this, "fld_6175", true, 0.0, 61750, false, 0, 1, FileVersion::First};
    CFloatField fld_polcredit {
        this, "fld_polcredit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_58 {this, "fld_58", false, 0.0, 58, true, 0, 0, FileVersion::First};
    CFloatField fld_fromT1272 {this, "fld_fromT1272", 0.0, 0};
    CFloatField fld_fromT1272_after {
        this, "fld_fromT1272_after", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_fromT1297 {this, "fld_fromT1297", 0.0, 0};
    CFloatField fld_after_fromT1297 {
        this, "fld_after_fromT1297", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6190 {this, "fld_6190", true, 0.0, 61820, false, 0, 3, FileVersion::First};
    CFloatField fld_unused_vctc {this, "fld_unused_vctc", 0.0, 0};
    CFloatField fld_total_vctc {
        this, "fld_total_vctc", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_after_vctc {
        this, "fld_after_vctc", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6186 {this, "fld_6186", true, 0.0, 61860, false, 0, 3, FileVersion::First};
    CFloatField fld_6186_after {
        this, "fld_6186_after", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_t1_236 {this, "fld_t1_236", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_spouse_t1_236 {this, "fld_spouse_t1_236", 0.0, 0};
    CFloatField fld_t1_213 {this, "fld_t1_213", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_spouse_t1_213 {this, "fld_spouse_t1_213", 0.0, 0};
    CFloatField fld_after_t1_213 {
        this, "fld_after_t1_213", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_spouse_after_t1_213 {this, "fld_spouse_after_t1_213", 0.0, 0};
    CFloatField fld_UCCB {this, "fld_UCCB", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_spouse_UCCB {this, "fld_spouse_UCCB", 0.0, 0};
    CFloatField fld_after_UCCB {
        this, "fld_after_UCCB", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_spouse_after_UCCB {this, "fld_spouse_after_UCCB", 0.0, 0};
    CFloatField fld_adjusted_family_income {
        this, "fld_adjusted_family_income", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_b4_61870 {this, "fld_b4_61870", false, 0.0, 0, true, 0, 0, FileVersion::First};
    // The 2023 form has no such box: a new form claims the reduction, the user may clear it.
    CBoolField fld_bClaimLowIncCredit {this, "fld_bClaimLowIncCredit", 0, 1};
    CFloatField fld_6187 {this, "fld_6187", false, 0.0, 61870, true, 0, 1, FileVersion::First};
    CFloatField fld_6188 {this, "fld_6188", false, 0.0, 61880, true, 0, 1, FileVersion::First};
    CFloatField fld_6189 {this, "fld_6189", false, 0.0, 61890, true, 0, 1, FileVersion::First};
    CFloatField fld_6189_after {
        this, "fld_6189_after", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_netfamilyincome {
        this, "fld_netfamilyincome", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_temp_69 {this, "fld_temp_69", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_temp_70 {this, "fld_temp_70", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_app_rate {this, "fld_app_rate", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_temp_72 {this, "fld_temp_72", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_lowinc_reduction {
        this, "fld_lowinc_reduction", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_NL_tax {this, "fld_NL_tax", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_temp83 {this, "fld_temp83", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_temp84 {this, "fld_temp84", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_temp85 {this, "fld_temp85", false, 0.0, 0, true, 0, 0, FileVersion::First};
    // Schedule B's allowable amount under the 90 % test, which caps line 61500; a
    // later edition's field, after all the others.
    CFloatField fld_6150_allowable {
        this, "fld_6150_allowable", false, 0.0, 0, true, 0, 0, FileVersion::V66082};

    // Not registered: the age worksheet has no name of its own.
    CWSAgeAmtData m_ageWorksheet;
    OwnWorksheet<CWSDepAmtData> fld_5816_dep {this, "fld_5816_dep"};
    OwnWorksheet<CWSInfirmDepAmtData> fld_5820_dep1 {this, "fld_5820_dep1"};
    OwnWorksheet<CWSInfirmDepAmtData> fld_5820_dep2 {this, "fld_5820_dep2"};
    OwnWorksheet<CWSInfirmDepAmtData> fld_5820_dep3 {this, "fld_5820_dep3"};
    OwnWorksheet<DataWSAdoptionExpense> fld_ws58330 {this, "fld_ws58330"};
    OwnWorksheet<CWSCaregiverAmtData> fld_5840_dep1 {this, "fld_5840_dep1"};
    OwnWorksheet<CWSCaregiverAmtData> fld_5840_dep2 {this, "fld_5840_dep2"};
    OwnWorksheet<CWSCaregiverAmtData> fld_5840_dep3 {this, "fld_5840_dep3"};
    OwnWorksheet<CWSDisabilityAmtData> fld_5844 {this, "fld_5844"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep1 {this, "fld_5848_dep1"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep2 {this, "fld_5848_dep2"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep3 {this, "fld_5848_dep3"};
    OwnWorksheet<DataWS58600> fld_ws_58600 {this, "fld_ws_58600"};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep1 {
        this, "fld_5872_dep1", NLYear.row.medicalFloor, NLYear.row.medicalRate, 0.0};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep2 {
        this, "fld_5872_dep2", NLYear.row.medicalFloor, NLYear.row.medicalRate, 0.0};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep3 {
        this, "fld_5872_dep3", NLYear.row.medicalFloor, NLYear.row.medicalRate, 0.0};
    OwnWorksheet<CWSDividendTaxCreditData> fld_ws_6152 {this, "fld_ws_6152"};

private:
};
