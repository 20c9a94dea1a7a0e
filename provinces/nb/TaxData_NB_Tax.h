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
    CFloatField fld_base_amount {
        this, "fld_base_amount", true, 0.0, 58040, false, 0, 1, FileVersion::First};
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
    CFloatField fld_cpp_emp {
        this, "fld_cpp_emp", true, 0.0, 58240, false, 0, 3, FileVersion::First};
    CFloatField fld_cpp_emp_rc269 {
        this, "fld_cpp_emp_rc269", true, 0.0, 0, false, 0, 0, FileVersion::V65922};
    CFloatField fld_cpp_self {
        this, "fld_cpp_self", true, 0.0, 58280, false, 0, 3, FileVersion::First};
    CFloatField fld_ei {this, "fld_ei", true, 0.0, 58300, false, 0, 3, FileVersion::First};
    CFloatField fld_5829 {this, "fld_5829", true, 0.0, 5829, false, 0, 3, FileVersion::First};
    CFloatField fld_after_58305 {
        this, "fld_after_58305", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_b4_58360 {this, "fld_b4_58360", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_pension_inc {
        this, "fld_pension_inc", true, 0.0, 58360, false, 0, 1, FileVersion::First};
    CFloatField fld_caregiver {
        this, "fld_caregiver", true, 0.0, 58400, false, 0, 1, FileVersion::First};
    CFloatField fld_after_58400 {this, "fld_after_58400", 0.0, 0};
    CFloatField fld_after_58400_1 {
        this, "fld_after_58400_1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_disability {
        this, "fld_disability", true, 0.0, 5844, false, 0, 1, FileVersion::First};
    CFloatField fld_disability_transfer {
        this, "fld_disability_transfer", true, 0.0, 58480, false, 0, 1, FileVersion::First};
    CFloatField fld_after_58480 {this, "fld_after_58480", 0.0, 0};
    CFloatField fld_studentloan {
        this, "fld_studentloan", true, 0.0, 58520, false, 0, 1, FileVersion::First};
    CFloatField fld_tuition {
        this, "fld_tuition", true, 0.0, 58560, false, 0, 1, FileVersion::First};
    CFloatField fld_58600 {this, "fld_58600", true, 0.0, 58600, false, 0, 1, FileVersion::First};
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
    CFloatField fld_after_5868 {this, "fld_after_5868", 0.0, 0};
    CFloatField fld_before_5872 {this, "fld_before_5872", 0.0, 0};
    CFloatField fld_5872 {this, "fld_5872", true, 0.0, 58729, false, 0, 1, FileVersion::First};
    CFloatField fld_5876 {this, "fld_5876", false, 0.0, 58769, true, 0, 1, FileVersion::First};
    CFloatField fld_5880 {this, "fld_5880", false, 0.0, 58800, true, 0, 1, FileVersion::First};
    CFloatField fld_nonref_rate {
        this, "fld_nonref_rate", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_5884 {this, "fld_5884", false, 0.0, 58840, true, 0, 1, FileVersion::First};
    CFloatField fld_345FromS9 {this, "fld_345FromS9", 0.0, 0};
    CFloatField fld_345FromS9_credit {
        this, "fld_345FromS9_credit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_347FromS9 {this, "fld_347FromS9", 0.0, 0};
    CFloatField fld_347FromS9_credit {
        this, "fld_347FromS9_credit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_5896 {this, "fld_5896", false, 0.0, 58969, true, 0, 1, FileVersion::First};
    CFloatField fld_6150 {this, "fld_6150", false, 0.0, 61500, true, 0, 1, FileVersion::First};
    CFloatField fld_tax_taxincome {
        this, "fld_tax_taxincome", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6151 {this, "fld_6151", true, 0.0, 61510, false, 0, 3, FileVersion::First};
    CFloatField fld_after_6151 {
        this, "fld_after_6151", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_nonref_credit {
        this, "fld_nonref_credit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_before_6152 {
        this, "fld_before_6152", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_before_6152_1 {
        this, "fld_before_6152_1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6152 {this, "fld_6152", true, 0.0, 61520, false, 0, 3, FileVersion::First};
    CFloatField fld_F427FromS1 {this, "fld_F427FromS1", 0.0, 0};
    CFloatField fld_6154 {this, "fld_6154", false, 0.0, 61540, true, 0, 3, FileVersion::First};
    CFloatField fld_after_6154 {
        this, "fld_after_6154", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_before_AMT {
        this, "fld_before_AMT", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_fromT691 {this, "fld_fromT691", 0.0, 0};
    CFloatField fld_prov_minimumtax {
        this, "fld_prov_minimumtax", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_after_AMT {
        this, "fld_after_AMT", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CPercentField fld_t2203_nb_percent {
        this, "fld_t2203_nb_percent", 0.0, 0, false, FileVersion::First};
    CFloatField fld_t2203_nb_49 {this, "fld_t2203_nb_49", 0.0, 0};
    CFloatField fld_t2203_line58335836 {this, "fld_t2203_line58335836", 0.0, 0};
    CFloatField fld_t2203_line58335836_credit {this, "fld_t2203_line58335836_credit", 0.0, 0};
    CFloatField fld_t2203_DivCredit {this, "fld_t2203_DivCredit", 0.0, 0};
    CFloatField fld_t2203_after_DivCredit {this, "fld_t2203_after_DivCredit", 0.0, 0};
    CPercentField fld_t2203_not_nb_percent {
        this, "fld_t2203_not_nb_percent", 0.0, 0, false, FileVersion::First};
    CFloatField fld_t2203_line_tmp28 {this, "fld_t2203_line_tmp28", 0.0, 0};
    CFloatField fld_t2203_line_tmp29 {this, "fld_t2203_line_tmp29", 0.0, 0};
    CFloatField fld_fromT2036 {this, "fld_fromT2036", 0.0, 0};
    CFloatField fld_after_T2036 {
        this, "fld_after_T2036", false, 0.0, 0, true, 0, 0, FileVersion::First};
    // The 2023 form has no such box: a new form claims the reduction, the user may clear it.
    CBoolField fld_bClaimLowIncCredit {this, "fld_bClaimLowIncCredit", 0, 1};
    CFloatField fld_6156 {this, "fld_6156", true, 0.0, 61560, false, 0, 3, FileVersion::First};
    CFloatField fld_after_6156 {
        this, "fld_after_6156", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_t1_236 {this, "fld_t1_236", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_spouse_t1_236 {this, "fld_spouse_t1_236", 0.0, 0};
    CFloatField fld_t1_213 {this, "fld_t1_213", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_spouse_t1_213 {this, "fld_spouse_t1_213", 0.0, 0};
    CFloatField fld_after_t1_213 {
        this, "fld_after_t1_213", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_spouse_after_t1_213 {
        this, "fld_spouse_after_t1_213", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_UCCB {this, "fld_UCCB", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_spouse_UCCB {this, "fld_spouse_UCCB", 0.0, 0};
    CFloatField fld_after_UCCB {
        this, "fld_after_UCCB", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_spouse_after_UCCB {
        this, "fld_spouse_after_UCCB", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_adjusted_family_income {
        this, "fld_adjusted_family_income", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_after_6156_forprint {
        this, "fld_after_6156_forprint", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6157 {this, "fld_6157", false, 0.0, 61570, true, 0, 1, FileVersion::First};
    CFloatField fld_6158 {this, "fld_6158", false, 0.0, 61580, true, 0, 1, FileVersion::First};
    CFloatField fld_6159 {this, "fld_6159", false, 0.0, 61590, true, 0, 1, FileVersion::First};
    CFloatField fld_after_6159 {
        this, "fld_after_6159", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_adjusted_family_income_1 {
        this, "fld_adjusted_family_income_1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    // Line 80: shown on page 4, not stored.
    CFloatField fld_lowinc_baseamt {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_b4_lowinc_rate {
        this, "fld_b4_lowinc_rate", false, 0.0, 0, true, 0, 0, FileVersion::First};
    // Line 82: shown on page 4, not stored.
    CFloatField fld_lowinc_rate {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_b4_lowinc_reduction {
        this, "fld_b4_lowinc_reduction", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_lowinc_reduction {
        this, "fld_lowinc_reduction", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_before_6155 {
        this, "fld_before_6155", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_b4_unused_lowinccredit_A {
        this, "fld_b4_unused_lowinccredit_A", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_b4_unused_lowinccredit_B {
        this, "fld_b4_unused_lowinccredit_B", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_unused_lowinccredit {
        this, "fld_unused_lowinccredit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6155 {this, "fld_6155", true, 0.0, 61550, false, 0, 1, FileVersion::First};
    CFloatField fld_polcredit {
        this, "fld_polcredit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_before_6167 {
        this, "fld_before_6167", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6167 {this, "fld_6167", true, 0.0, 61670, false, 0, 3, FileVersion::First};
    CFloatField fld_after_6167 {
        this, "fld_after_6167", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_fromT1258 {this, "fld_fromT1258", 0.0, 0};
    CFloatField fld_nbtax {this, "fld_nbtax", false, 0.0, 0, true, 0, 0, FileVersion::First};
    // Schedule B's allowable amount under the 90 % test, which caps line 61500; a
    // later edition's field, after all the others.
    CFloatField fld_6150_allowable {
        this, "fld_6150_allowable", false, 0.0, 0, true, 0, 0, FileVersion::V66082};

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
