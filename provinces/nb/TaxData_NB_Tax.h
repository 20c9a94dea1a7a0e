#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CProvinceTaxData_Form.h"
#include "CWSAgeAmtData.h"
#include "CWSCaregiverAmtData.h"
#include "CWSDepAmtData.h"
#include "CWSDisabilityAmtData.h"
#include "CWSDisabilityTransferAmtData.h"
#include "CWSDividendTaxCreditData.h"
#include "CWSInfirmDepAmtData.h"
#include "CWSMedicalExpAdjustmentData.h"
#include "DataWS58600.h"
#include "NBYear.h"
#include "OwnWorksheet.h"

#include <list>

// NB428: New Brunswick tax on taxable income, the non-refundable credits, Part C and the
// low-income tax reduction. The manager fills the inputs and calls the stages in the order of a
// pass; the m_ members are set by the manager and not stored.
class TaxData_NB_Tax : public CProvinceTaxData_Form
{
    Q_OBJECT

public:
    static constexpr int DependantSheets = 3;

    TaxData_NB_Tax();
    ~TaxData_NB_Tax() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Part A and the credit amounts up to line 58480, which NB(S11) reads.
    int CalculateBeforeS11();
    // The rest of Part B and Part C down to line 63.
    int CalculateBeforeForeignTaxCredit();
    double getAmountForfld_t2036_4c() const { return fld_after_AMT.value; }
    // Lines 64 to 93: the T2203 share, the low-income reduction and the two credits.
    int CalculateBeforeT1258();
    // Line 95 and the reduction the tax left unused.
    int CalculateTax();

    CFloatField fld_t1_260 {this, "fld_t1_260", FieldOptions().noEntry().calculated()};
    CFloatField fld_t1_260_1 {this, "fld_t1_260_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_basic_inc {this, "fld_basic_inc", FieldOptions().noEntry().calculated()};
    CFloatField fld_margin_inc {this, "fld_margin_inc", FieldOptions().noEntry().calculated()};
    CFloatField fld_rate {this, "fld_rate", FieldOptions().noEntry().calculated()};
    CFloatField fld_margin_tax {this, "fld_margin_tax", FieldOptions().noEntry().calculated()};
    CFloatField fld_base_tax {this, "fld_base_tax", FieldOptions().noEntry().calculated()};
    CFloatField fld_tax_inc_tax {this, "fld_tax_inc_tax", FieldOptions().noEntry().calculated()};
    CFloatField fld_base_amount {this, "fld_base_amount", FieldOptions().code(58040).extra(1)};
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
    CFloatField fld_cpp_emp {this, "fld_cpp_emp", FieldOptions().code(58240).extra(3)};
    CFloatField fld_cpp_emp_rc269 {
        this, "fld_cpp_emp_rc269", FieldOptions().storedSince(FileVersion::V65922)};
    CFloatField fld_cpp_self {this, "fld_cpp_self", FieldOptions().code(58280).extra(3)};
    CFloatField fld_ei {this, "fld_ei", FieldOptions().code(58300).extra(3)};
    CFloatField fld_5829 {this, "fld_5829", FieldOptions().code(5829).extra(3)};
    CFloatField fld_after_58305 {this, "fld_after_58305", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_58360 {this, "fld_b4_58360", FieldOptions().noEntry().calculated()};
    CFloatField fld_pension_inc {this, "fld_pension_inc", FieldOptions().code(58360).extra(1)};
    CFloatField fld_caregiver {this, "fld_caregiver", FieldOptions().code(58400).extra(1)};
    CFloatField fld_after_58400 {this, "fld_after_58400"};
    CFloatField fld_after_58400_1 {
        this, "fld_after_58400_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_disability {this, "fld_disability", FieldOptions().code(5844).extra(1)};
    CFloatField fld_disability_transfer {
        this, "fld_disability_transfer", FieldOptions().code(58480).extra(1)};
    CFloatField fld_after_58480 {this, "fld_after_58480"};
    CFloatField fld_studentloan {this, "fld_studentloan", FieldOptions().code(58520).extra(1)};
    CFloatField fld_tuition {this, "fld_tuition", FieldOptions().code(58560).extra(1)};
    CFloatField fld_58600 {this, "fld_58600", FieldOptions().code(58600).extra(1)};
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
    CFloatField fld_after_5868 {this, "fld_after_5868"};
    CFloatField fld_before_5872 {this, "fld_before_5872"};
    CFloatField fld_5872 {this, "fld_5872", FieldOptions().code(58729).extra(1)};
    CFloatField fld_5876 {
        this, "fld_5876", FieldOptions().code(58769).noEntry().calculated().extra(1)};
    CFloatField fld_5880 {
        this, "fld_5880", FieldOptions().code(58800).noEntry().calculated().extra(1)};
    CFloatField fld_nonref_rate {this, "fld_nonref_rate", FieldOptions().noEntry().calculated()};
    CFloatField fld_5884 {
        this, "fld_5884", FieldOptions().code(58840).noEntry().calculated().extra(1)};
    CFloatField fld_345FromS9 {this, "fld_345FromS9"};
    CFloatField fld_345FromS9_credit {
        this, "fld_345FromS9_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_347FromS9 {this, "fld_347FromS9"};
    CFloatField fld_347FromS9_credit {
        this, "fld_347FromS9_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_5896 {
        this, "fld_5896", FieldOptions().code(58969).noEntry().calculated().extra(1)};
    CFloatField fld_6150 {
        this, "fld_6150", FieldOptions().code(61500).noEntry().calculated().extra(1)};
    CFloatField fld_tax_taxincome {
        this, "fld_tax_taxincome", FieldOptions().noEntry().calculated()};
    CFloatField fld_6151 {this, "fld_6151", FieldOptions().code(61510).extra(3)};
    CFloatField fld_after_6151 {this, "fld_after_6151", FieldOptions().noEntry().calculated()};
    CFloatField fld_nonref_credit {
        this, "fld_nonref_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_before_6152 {this, "fld_before_6152", FieldOptions().noEntry().calculated()};
    CFloatField fld_before_6152_1 {
        this, "fld_before_6152_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_6152 {this, "fld_6152", FieldOptions().code(61520).extra(3)};
    CFloatField fld_F427FromS1 {this, "fld_F427FromS1"};
    CFloatField fld_6154 {
        this, "fld_6154", FieldOptions().code(61540).noEntry().calculated().extra(3)};
    CFloatField fld_after_6154 {this, "fld_after_6154", FieldOptions().noEntry().calculated()};
    CFloatField fld_before_AMT {this, "fld_before_AMT", FieldOptions().noEntry().calculated()};
    CFloatField fld_fromT691 {this, "fld_fromT691"};
    CFloatField fld_prov_minimumtax {
        this, "fld_prov_minimumtax", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_AMT {this, "fld_after_AMT", FieldOptions().noEntry().calculated()};
    CPercentField fld_t2203_nb_percent {this, "fld_t2203_nb_percent", FieldOptions().noEntry()};
    CFloatField fld_t2203_nb_49 {this, "fld_t2203_nb_49"};
    CFloatField fld_t2203_line58335836 {this, "fld_t2203_line58335836"};
    CFloatField fld_t2203_line58335836_credit {this, "fld_t2203_line58335836_credit"};
    CFloatField fld_t2203_DivCredit {this, "fld_t2203_DivCredit"};
    CFloatField fld_t2203_after_DivCredit {this, "fld_t2203_after_DivCredit"};
    CPercentField fld_t2203_not_nb_percent {
        this, "fld_t2203_not_nb_percent", FieldOptions().noEntry()};
    CFloatField fld_t2203_line_tmp28 {this, "fld_t2203_line_tmp28"};
    CFloatField fld_t2203_line_tmp29 {this, "fld_t2203_line_tmp29"};
    CFloatField fld_fromT2036 {this, "fld_fromT2036"};
    CFloatField fld_after_T2036 {this, "fld_after_T2036", FieldOptions().noEntry().calculated()};
    // The 2023 form has no such box: a new form claims the reduction, the user may clear it.
    CBoolField fld_bClaimLowIncCredit {
        this, "fld_bClaimLowIncCredit", FieldOptions().defaultValue(1)};
    CFloatField fld_6156 {this, "fld_6156", FieldOptions().code(61560).extra(3)};
    CFloatField fld_after_6156 {this, "fld_after_6156", FieldOptions().noEntry().calculated()};
    CFloatField fld_t1_236 {this, "fld_t1_236", FieldOptions().noEntry().calculated()};
    CFloatField fld_spouse_t1_236 {this, "fld_spouse_t1_236"};
    CFloatField fld_t1_213 {this, "fld_t1_213", FieldOptions().noEntry().calculated()};
    CFloatField fld_spouse_t1_213 {this, "fld_spouse_t1_213"};
    CFloatField fld_after_t1_213 {this, "fld_after_t1_213", FieldOptions().noEntry().calculated()};
    CFloatField fld_spouse_after_t1_213 {
        this, "fld_spouse_after_t1_213", FieldOptions().noEntry().calculated()};
    CFloatField fld_UCCB {this, "fld_UCCB", FieldOptions().noEntry().calculated()};
    CFloatField fld_spouse_UCCB {this, "fld_spouse_UCCB"};
    CFloatField fld_after_UCCB {this, "fld_after_UCCB", FieldOptions().noEntry().calculated()};
    CFloatField fld_spouse_after_UCCB {
        this, "fld_spouse_after_UCCB", FieldOptions().noEntry().calculated()};
    CFloatField fld_adjusted_family_income {
        this, "fld_adjusted_family_income", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_6156_forprint {
        this, "fld_after_6156_forprint", FieldOptions().noEntry().calculated()};
    CFloatField fld_6157 {
        this, "fld_6157", FieldOptions().code(61570).noEntry().calculated().extra(1)};
    CFloatField fld_6158 {
        this, "fld_6158", FieldOptions().code(61580).noEntry().calculated().extra(1)};
    CFloatField fld_6159 {
        this, "fld_6159", FieldOptions().code(61590).noEntry().calculated().extra(1)};
    CFloatField fld_after_6159 {this, "fld_after_6159", FieldOptions().noEntry().calculated()};
    CFloatField fld_adjusted_family_income_1 {
        this, "fld_adjusted_family_income_1", FieldOptions().noEntry().calculated()};
    // Line 80: shown on page 4, not stored.
    CFloatField fld_lowinc_baseamt {FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_lowinc_rate {
        this, "fld_b4_lowinc_rate", FieldOptions().noEntry().calculated()};
    // Line 82: shown on page 4, not stored.
    CFloatField fld_lowinc_rate {FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_lowinc_reduction {
        this, "fld_b4_lowinc_reduction", FieldOptions().noEntry().calculated()};
    CFloatField fld_lowinc_reduction {
        this, "fld_lowinc_reduction", FieldOptions().noEntry().calculated()};
    CFloatField fld_before_6155 {this, "fld_before_6155", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_unused_lowinccredit_A {
        this, "fld_b4_unused_lowinccredit_A", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_unused_lowinccredit_B {
        this, "fld_b4_unused_lowinccredit_B", FieldOptions().noEntry().calculated()};
    CFloatField fld_unused_lowinccredit {
        this, "fld_unused_lowinccredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_6155 {this, "fld_6155", FieldOptions().code(61550).extra(1)};
    CFloatField fld_polcredit {this, "fld_polcredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_before_6167 {this, "fld_before_6167", FieldOptions().noEntry().calculated()};
    CFloatField fld_6167 {this, "fld_6167", FieldOptions().code(61670).extra(3)};
    CFloatField fld_after_6167 {this, "fld_after_6167", FieldOptions().noEntry().calculated()};
    CFloatField fld_fromT1258 {this, "fld_fromT1258"};
    CFloatField fld_nbtax {this, "fld_nbtax", FieldOptions().noEntry().calculated()};
    // Schedule B's allowable amount under the 90 % test, which caps line 61500; a
    // later edition's field, after all the others.
    CFloatField fld_6150_allowable {this,
        "fld_6150_allowable",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V66082)};

    OwnWorksheet<CWSAgeAmtData> fld_5808 {this, "fld_5808", FileVersion::V65728};
    OwnWorksheet<CWSDepAmtData> fld_5816_dep {this, "fld_5816_dep", FileVersion::V65728};
    OwnWorksheet<CWSInfirmDepAmtData> fld_5820_dep1 {this, "fld_5820_dep1", FileVersion::V65728};
    OwnWorksheet<CWSInfirmDepAmtData> fld_5820_dep2 {this, "fld_5820_dep2", FileVersion::V65728};
    OwnWorksheet<CWSInfirmDepAmtData> fld_5820_dep3 {this, "fld_5820_dep3", FileVersion::V65728};
    OwnWorksheet<CWSCaregiverAmtData> fld_5840_dep1 {this, "fld_5840_dep1", FileVersion::V65728};
    OwnWorksheet<CWSCaregiverAmtData> fld_5840_dep2 {this, "fld_5840_dep2", FileVersion::V65728};
    OwnWorksheet<CWSCaregiverAmtData> fld_5840_dep3 {this, "fld_5840_dep3", FileVersion::V65728};
    OwnWorksheet<CWSDisabilityAmtData> fld_5844 {this, "fld_5844", FileVersion::V65728};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep1 {this, "fld_5848_dep1"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep2 {this, "fld_5848_dep2"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep3 {this, "fld_5848_dep3"};
    OwnWorksheet<DataWS58600> fld_ws_58600 {this, "fld_ws_58600"};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep1 {this,
        "fld_5872_dep1",
        NBYear.row.medicalFloor,
        NBYear.row.medicalRate,
        0.0,
        FileVersion::V65728};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep2 {this,
        "fld_5872_dep2",
        NBYear.row.medicalFloor,
        NBYear.row.medicalRate,
        0.0,
        FileVersion::V65728};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep3 {this,
        "fld_5872_dep3",
        NBYear.row.medicalFloor,
        NBYear.row.medicalRate,
        0.0,
        FileVersion::V65728};
    OwnWorksheet<CWSDividendTaxCreditData> fld_ws_6152 {this, "fld_ws_6152"};

    bool m_bEligibleDependantOnT1 = false;

private:
    // Line 90 from the contributions of line 89.
    static double politicalCredit(double contributions);
};
