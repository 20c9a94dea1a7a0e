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

    CFloatField fld_t1_260 {this, "fld_t1_260", FieldOptions().noEntry().calculated()};
    CFloatField fld_2 {this, "fld_2", FieldOptions().code(2).noEntry().calculated()};
    CFloatField fld_basic_inc {this, "fld_basic_inc", FieldOptions().noEntry().calculated()};
    CFloatField fld_4 {this, "fld_4", FieldOptions().code(4).noEntry().calculated()};
    CFloatField fld_rate {this, "fld_rate", FieldOptions().noEntry().calculated()};
    CFloatField fld_6 {this, "fld_6", FieldOptions().code(6).noEntry().calculated()};
    CFloatField fld_base_tax {this, "fld_base_tax", FieldOptions().noEntry().calculated()};
    CFloatField fld_8 {this, "fld_8", FieldOptions().code(8).noEntry().calculated()};
    CFloatField fld_base_amount {
        this, "fld_base_amount", FieldOptions().code(58040).noEntry().calculated().extra(1)};
    CFloatField fld_age_amount {this, "fld_age_amount", FieldOptions().code(58080).extra(1)};
    CBoolField fld_bclaimspouseamount {this, "fld_bclaimspouseamount"};
    CFloatField fld_spouse_baseamt {
        this, "fld_spouse_baseamt", FieldOptions().noEntry().calculated()};
    CFloatField fld_Spouse236FromT1 {this, "fld_Spouse236FromT1"};
    CFloatField fld_spouse_amount {this, "fld_spouse_amount", FieldOptions().code(58120).extra(1)};
    CFloatField fld_dep_base_amt {this, "fld_dep_base_amt", FieldOptions().noEntry().calculated()};
    CFloatField fld_Dep236FromT1 {this, "fld_Dep236FromT1", FieldOptions().noEntry().calculated()};
    CFloatField fld_dep_amount {this, "fld_dep_amount", FieldOptions().code(58160).extra(1)};
    CFloatField fld_infirmdep_amount {
        this, "fld_infirmdep_amount", FieldOptions().code(58200).extra(1)};
    CFloatField fld_after_58200 {this, "fld_after_58200", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_58200_1 {
        this, "fld_after_58200_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_cpp_emp {
        this, "fld_cpp_emp", FieldOptions().code(58240).noEntry().calculated().extra(3)};
    CFloatField fld_cpp_emp_rc269 {this, "fld_cpp_emp_rc269"};
    CFloatField fld_cpp_self {
        this, "fld_cpp_self", FieldOptions().code(58280).noEntry().calculated().extra(3)};
    CFloatField fld_ei {this, "fld_ei", FieldOptions().code(58300).extra(3)};
    CFloatField fld_5829 {this, "fld_5829", FieldOptions().code(58305).extra(3)};
    CFloatField fld_5830 {
        this, "fld_5830", FieldOptions().code(58315).noEntry().calculated().extra(1)};
    CFloatField fld_58316 {
        this, "fld_58316", FieldOptions().code(58316).noEntry().calculated().extra(1)};
    CFloatField fld_5831 {this, "fld_5831", FieldOptions().code(58320).extra(1)};
    CFloatField fld_adoption_exp {this, "fld_adoption_exp", FieldOptions().code(58330).extra(1)};
    CFloatField fld_after_58330 {this, "fld_after_58330", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_58360 {this, "fld_b4_58360", FieldOptions().noEntry().calculated()};
    CFloatField fld_pension_inc {this, "fld_pension_inc", FieldOptions().code(58360).extra(1)};
    CFloatField fld_caregiver {this, "fld_caregiver", FieldOptions().code(58400).extra(1)};
    CFloatField fld_after_58400 {this, "fld_after_58400", FieldOptions().noEntry().calculated()};
    CFloatField fld_disability {this, "fld_disability", FieldOptions().code(58440).extra(1)};
    CFloatField fld_disability_transfer {
        this, "fld_disability_transfer", FieldOptions().code(58480).extra(1)};
    CFloatField fld_after_58480 {this, "fld_after_58480", FieldOptions().noEntry().calculated()};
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
    CFloatField fld_F23600 {this, "fld_F23600"};
    CFloatField fld_3PcntF23600 {this, "fld_3PcntF23600", FieldOptions().noEntry().calculated()};
    CFloatField fld_26 {this, "fld_26", FieldOptions().code(26)};
    CFloatField fld_27 {this, "fld_27", FieldOptions().code(27)};
    CFloatField fld_5872 {this, "fld_5872", FieldOptions().code(58729).extra(1)};
    CFloatField fld_5876 {
        this, "fld_5876", FieldOptions().code(58769).noEntry().calculated().extra(1)};
    CFloatField fld_5880 {
        this, "fld_5880", FieldOptions().code(58800).noEntry().calculated().extra(1)};
    CRateField fld_31 {this, "fld_31", FieldOptions().code(31).noEntry().calculated()};
    CFloatField fld_5884 {
        this, "fld_5884", FieldOptions().code(58840).noEntry().calculated().extra(1)};
    CFloatField fld_345FromS9 {this, "fld_345FromS9"};
    CFloatField fld_33 {this, "fld_33", FieldOptions().code(33).noEntry().calculated()};
    CFloatField fld_347FromS9 {this, "fld_347FromS9"};
    CFloatField fld_34 {this, "fld_34", FieldOptions().code(34).noEntry().calculated()};
    CFloatField fld_35 {this, "fld_35", FieldOptions().code(58969).noEntry().calculated().extra(1)};
    CFloatField fld_6150 {
        this, "fld_6150", FieldOptions().code(61500).noEntry().calculated().extra(1)};
    CFloatField fld_37 {this, "fld_37", FieldOptions().code(37).noEntry().calculated()};
    CFloatField fld_6151 {this, "fld_6151", FieldOptions().code(61510).extra(3)};
    CFloatField fld_39 {this, "fld_39", FieldOptions().code(39).noEntry().calculated()};
    CFloatField fld_40 {this, "fld_40", FieldOptions().code(40).noEntry().calculated()};
    CFloatField fld_6152 {
        this, "fld_6152", FieldOptions().code(61520).noEntry().calculated().extra(3)};
    CFloatField fld_120T1 {this, "fld_120T1"};
    CFloatField fld_180T1 {this, "fld_180T1"};
    CFloatField fld_6152_temp3 {this, "fld_6152_temp3"};
    CFloatField fld_6152_temp5 {this, "fld_6152_temp5"};
    CFloatField fld_6152_temp6 {this, "fld_6152_temp6"};
    CFloatField fld_427FromS1 {this, "fld_427FromS1"};
    CFloatField fld_6154 {
        this, "fld_6154", FieldOptions().code(61540).noEntry().calculated().extra(3)};
    CFloatField fld_48 {this, "fld_48", FieldOptions().code(48).noEntry().calculated()};
    CFloatField fld_before_AMT {this, "fld_before_AMT", FieldOptions().noEntry().calculated()};
    CFloatField fld_fromT691 {this, "fld_fromT691"};
    CFloatField fld_minimum_tax {this, "fld_minimum_tax", FieldOptions().noEntry().calculated()};
    CFloatField fld_AfterMinTax {this, "fld_AfterMinTax", FieldOptions().noEntry().calculated()};
    CPercentField fld_t2203_nl_percent {this, "fld_t2203_nl_percent", FieldOptions().noEntry()};
    CFloatField fld_t2203_nl_51 {this, "fld_t2203_nl_51"};
    CFloatField fld_t2203_line58335836 {this, "fld_t2203_line58335836"};
    CFloatField fld_t2203_line58335836_credit {this, "fld_t2203_line58335836_credit"};
    CFloatField fld_t2203_DivCredit {this, "fld_t2203_DivCredit"};
    CFloatField fld_t2203_after_DivCredit {this, "fld_t2203_after_DivCredit"};
    CPercentField fld_t2203_not_nl_percent {
        this, "fld_t2203_not_nl_percent", FieldOptions().noEntry()};
    CFloatField fld_t2203_line_tmp28 {this, "fld_t2203_line_tmp28"};
    CFloatField fld_t2203_line_tmp29 {this, "fld_t2203_line_tmp29"};
    CFloatField fld_foreign_taxcredit {this, "fld_foreign_taxcredit"};
    CFloatField fld_55 {this, "fld_55", FieldOptions().code(55).noEntry().calculated()};
    CFloatField fld_6175 {this, "fld_6175", FieldOptions().code(61750).extra(1)};
    CFloatField fld_polcredit {this, "fld_polcredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_58 {this, "fld_58", FieldOptions().code(58).noEntry().calculated()};
    CFloatField fld_fromT1272 {this, "fld_fromT1272"};
    CFloatField fld_fromT1272_after {
        this, "fld_fromT1272_after", FieldOptions().noEntry().calculated()};
    CFloatField fld_fromT1297 {this, "fld_fromT1297"};
    CFloatField fld_after_fromT1297 {
        this, "fld_after_fromT1297", FieldOptions().noEntry().calculated()};
    CFloatField fld_6190 {this, "fld_6190", FieldOptions().code(61820).extra(3)};
    CFloatField fld_unused_vctc {this, "fld_unused_vctc"};
    CFloatField fld_total_vctc {this, "fld_total_vctc", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_vctc {this, "fld_after_vctc", FieldOptions().noEntry().calculated()};
    CFloatField fld_6186 {this, "fld_6186", FieldOptions().code(61860).extra(3)};
    CFloatField fld_6186_after {this, "fld_6186_after", FieldOptions().noEntry().calculated()};
    CFloatField fld_t1_236 {this, "fld_t1_236", FieldOptions().noEntry().calculated()};
    CFloatField fld_spouse_t1_236 {this, "fld_spouse_t1_236"};
    CFloatField fld_t1_213 {this, "fld_t1_213", FieldOptions().noEntry().calculated()};
    CFloatField fld_spouse_t1_213 {this, "fld_spouse_t1_213"};
    CFloatField fld_after_t1_213 {this, "fld_after_t1_213", FieldOptions().noEntry().calculated()};
    CFloatField fld_spouse_after_t1_213 {this, "fld_spouse_after_t1_213"};
    CFloatField fld_UCCB {this, "fld_UCCB", FieldOptions().noEntry().calculated()};
    CFloatField fld_spouse_UCCB {this, "fld_spouse_UCCB"};
    CFloatField fld_after_UCCB {this, "fld_after_UCCB", FieldOptions().noEntry().calculated()};
    CFloatField fld_spouse_after_UCCB {this, "fld_spouse_after_UCCB"};
    CFloatField fld_adjusted_family_income {
        this, "fld_adjusted_family_income", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_61870 {this, "fld_b4_61870", FieldOptions().noEntry().calculated()};
    // The 2023 form has no such box: a new form claims the reduction, the user may clear it.
    CBoolField fld_bClaimLowIncCredit {
        this, "fld_bClaimLowIncCredit", FieldOptions().defaultValue(1)};
    CFloatField fld_6187 {
        this, "fld_6187", FieldOptions().code(61870).noEntry().calculated().extra(1)};
    CFloatField fld_6188 {
        this, "fld_6188", FieldOptions().code(61880).noEntry().calculated().extra(1)};
    CFloatField fld_6189 {
        this, "fld_6189", FieldOptions().code(61890).noEntry().calculated().extra(1)};
    CFloatField fld_6189_after {this, "fld_6189_after", FieldOptions().noEntry().calculated()};
    CFloatField fld_netfamilyincome {
        this, "fld_netfamilyincome", FieldOptions().noEntry().calculated()};
    CFloatField fld_temp_69 {this, "fld_temp_69", FieldOptions().noEntry().calculated()};
    CFloatField fld_temp_70 {this, "fld_temp_70", FieldOptions().noEntry().calculated()};
    CFloatField fld_app_rate {this, "fld_app_rate", FieldOptions().noEntry().calculated()};
    CFloatField fld_temp_72 {this, "fld_temp_72", FieldOptions().noEntry().calculated()};
    CFloatField fld_lowinc_reduction {
        this, "fld_lowinc_reduction", FieldOptions().noEntry().calculated()};
    CFloatField fld_NL_tax {this, "fld_NL_tax", FieldOptions().noEntry().calculated()};
    CFloatField fld_temp83 {this, "fld_temp83", FieldOptions().noEntry().calculated()};
    CFloatField fld_temp84 {this, "fld_temp84", FieldOptions().noEntry().calculated()};
    CFloatField fld_temp85 {this, "fld_temp85", FieldOptions().noEntry().calculated()};
    // Schedule B's allowable amount under the 90 % test, which caps line 61500; a
    // later edition's field, after all the others.
    CFloatField fld_6150_allowable {this,
        "fld_6150_allowable",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V66082)};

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
