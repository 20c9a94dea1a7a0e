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
#include "DataWSAdoptionExpense.h"
#include "MBYear.h"
#include "OwnWorksheet.h"

#include <list>

// MB428: Manitoba tax on taxable income, the non-refundable credits and the Manitoba tax after
// the credits of Part C. The manager fills the inputs and calls the calculation members in the
// order of a pass; the m_ members are set by the manager and not stored.
class TaxData_MB_Tax : public CProvinceTaxData_Form
{
    Q_OBJECT

public:
    static constexpr int DependantSheets = 3;

    TaxData_MB_Tax();
    ~TaxData_MB_Tax() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Part A and the credit amounts up to line 58480, which MB(S11) reads.
    int CalculateBeforeS11();
    // The rest of Part B and Part C up to the foreign tax credit.
    int CalculateBeforeForeignTaxCredit();
    int CalculateAdoptionAmount();
    int CalculateBeforeMineralExplorationTaxCredit();
    int CalculateBeforeT1256_1();
    int CalculateBeforeT1256_2();
    int CalculateBeforeT1241();
    int CalculateTax();
    double getAmountForfld_t2036_4c() const { return fld_b4_T2036.value; }

    CFloatField fld_t1_260 {this, "fld_t1_260", 0.0, 0};
    CFloatField fld_t1_260_1 {this, "fld_t1_260_1", 0.0, 0};
    CFloatField fld_basic_inc {this, "fld_basic_inc", 0.0, 0};
    CFloatField fld_margin_inc {this, "fld_margin_inc", 0.0, 0};
    CFloatField fld_rate {this, "fld_rate", 0.0, 0};
    CFloatField fld_margin_tax {this, "fld_margin_tax", 0.0, 0};
    CFloatField fld_base_tax {this, "fld_base_tax", 0.0, 0};
    CFloatField fld_tax_inc_tax {this, "fld_tax_inc_tax", 0.0, 0};
    CBoolField fld_bclaimspouseamount {this, "fld_bclaimspouseamount", 0, 0};
    CFloatField fld_base_amount {
        this, "fld_base_amount", false, 0.0, 58040, true, 0, 1, FileVersion::First};
    CFloatField fld_age_amount {
        this, "fld_age_amount", true, 0.0, 58080, false, 0, 1, FileVersion::First};
    CFloatField fld_spouse_base_amt {
        this, "fld_spouse_base_amt", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_Spouse236FromT1 {this, "fld_Spouse236FromT1", 0.0, 0};
    CFloatField fld_spouse_amount {
        this, "fld_spouse_amount", false, 0.0, 58120, true, 0, 1, FileVersion::First};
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
    CFloatField fld_cpp_emp_rc269 {this, "fld_cpp_emp_rc269", 0.0, 0};
    CFloatField fld_cpp_self {
        this, "fld_cpp_self", true, 0.0, 58280, false, 0, 3, FileVersion::First};
    CFloatField fld_ei {this, "fld_ei", true, 0.0, 58300, false, 0, 3, FileVersion::First};
    CFloatField fld_5829 {this, "fld_5829", true, 0.0, 58305, false, 0, 3, FileVersion::First};
    CFloatField fld_5830 {this, "fld_5830", true, 0.0, 58315, false, 0, 1, FileVersion::First};
    CFloatField fld_5845 {this, "fld_5845", true, 0.0, 58316, false, 0, 1, FileVersion::First};
    CFloatField fld_5839 {this, "fld_5839", true, 0.0, 58325, false, 0, 1, FileVersion::First};
    CFloatField fld_5841 {this, "fld_5841", true, 0.0, 58326, false, 0, 1, FileVersion::First};
    CFloatField fld_adoption {
        this, "fld_adoption", true, 0.0, 58330, false, 0, 1, FileVersion::First};
    CFloatField fld_after_58330 {
        this, "fld_after_58330", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_b4_58360 {this, "fld_b4_58360", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_b4_58360_1 {
        this, "fld_b4_58360_1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_pension_inc {
        this, "fld_pension_inc", true, 0.0, 58360, false, 0, 1, FileVersion::First};
    CFloatField fld_caregiver {
        this, "fld_caregiver", true, 0.0, 58400, false, 0, 1, FileVersion::First};
    CFloatField fld_b4_58440 {this, "fld_b4_58440", false, 0.0, 0, true, 0, 0, FileVersion::First};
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
    CFloatField fld_6147 {this, "fld_6147", true, 0.0, 61470, false, 0, 1, FileVersion::First};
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
    CFloatField fld_after_5868 {this, "fld_after_5868", 0.0, 0};
    CFloatField fld_before_5872 {this, "fld_before_5872", 0.0, 0};
    CFloatField fld_5872 {this, "fld_5872", true, 0.0, 58729, false, 0, 1, FileVersion::First};
    CFloatField fld_5876 {this, "fld_5876", false, 0.0, 58769, true, 0, 1, FileVersion::First};
    CFloatField fld_5880 {this, "fld_5880", false, 0.0, 58800, true, 0, 1, FileVersion::First};
    CFloatField fld_nonref_rate {
        this, "fld_nonref_rate", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_5884 {this, "fld_5884", false, 0.0, 58840, true, 0, 1, FileVersion::First};
    CFloatField fld_345FromS9 {this, "fld_345FromS9", 0.0, 0};
    CFloatField fld_345S9_credit {
        this, "fld_345S9_credit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_347FromS9 {this, "fld_347FromS9", 0.0, 0};
    CFloatField fld_347S9_credit {
        this, "fld_347S9_credit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_5896 {this, "fld_5896", false, 0.0, 58969, true, 0, 1, FileVersion::First};
    CFloatField fld_6150 {this, "fld_6150", false, 0.0, 61500, true, 0, 1, FileVersion::First};
    CFloatField fld_tax_beforecal {
        this, "fld_tax_beforecal", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6151 {this, "fld_6151", true, 0.0, 61510, false, 0, 3, FileVersion::First};
    CFloatField fld_after_6151 {
        this, "fld_after_6151", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_nonref_credit_1 {
        this, "fld_nonref_credit_1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6152 {this, "fld_6152", true, 0.0, 61520, false, 0, 3, FileVersion::First};
    CFloatField fld_Line427FromS1 {this, "fld_Line427FromS1", 0.0, 0};
    CFloatField fld_6154 {this, "fld_6154", false, 0.0, 61540, true, 0, 3, FileVersion::First};
    CFloatField fld_after_6154 {
        this, "fld_after_6154", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_before_AMT {
        this, "fld_before_AMT", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_minimum_tax {
        this, "fld_minimum_tax", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_fromT691 {this, "fld_fromT691", 0.0, 0};
    CFloatField fld_after_t691 {
        this, "fld_after_t691", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CPercentField fld_t2203_mb_percent {
        this, "fld_t2203_mb_percent", 0.0, 0, false, FileVersion::First};
    CFloatField fld_t2203_mb_54 {this, "fld_t2203_mb_54", 0.0, 0};
    CFloatField fld_t2203_line58335836 {this, "fld_t2203_line58335836", 0.0, 0};
    CFloatField fld_t2203_line58335836_credit {this, "fld_t2203_line58335836_credit", 0.0, 0};
    CFloatField fld_t2203_DivCredit {this, "fld_t2203_DivCredit", 0.0, 0};
    CFloatField fld_t2203_after_DivCredit {this, "fld_t2203_after_DivCredit", 0.0, 0};
    CPercentField fld_t2203_not_mb_percent {
        this, "fld_t2203_not_mb_percent", 0.0, 0, false, FileVersion::First};
    CFloatField fld_t2203_line_tmp28 {this, "fld_t2203_line_tmp28", 0.0, 0};
    CFloatField fld_t2203_line_tmp29 {this, "fld_t2203_line_tmp29", 0.0, 0};
    CFloatField fld_before_6140 {this, "fld_before_6140", 0.0, 0};
    CFloatField fld_6140 {this, "fld_6140", true, 0.0, 61794, false, 0, 1, FileVersion::First};
    CFloatField fld_polcredit {this, "fld_polcredit", 0.0, 0};
    CFloatField fld_before_6080 {
        this, "fld_before_6080", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6080 {this, "fld_6080", true, 0.0, 60800, false, 0, 3, FileVersion::First};
    CFloatField fld_b4_T2036 {this, "fld_b4_T2036", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_foreign_tax_credit {this, "fld_foreign_tax_credit", 0.0, 0};
    CFloatField fld_b4_6083 {this, "fld_b4_6083", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_60830 {this, "fld_60830", true, 0.0, 60830, false, 0, 3, FileVersion::First};
    CFloatField fld_b4_6085 {this, "fld_b4_6085", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_60850 {this, "fld_60850", true, 0.0, 60850, false, 0, 3, FileVersion::First};
    CFloatField fld_b4_60860 {this, "fld_b4_60860", 0.0, 0};
    CFloatField fld_60860 {this, "fld_60860", true, 0.0, 60860, false, 0, 3, FileVersion::First};
    CFloatField fld_b4_6092 {this, "fld_b4_6092", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_60920 {this, "fld_60920", true, 0.0, 60920, false, 0, 3, FileVersion::First};
    CFloatField fld_mb_tax {this, "fld_mb_tax", false, 0.0, 0, true, 0, 0, FileVersion::First};
    // Schedule B's allowable amount under the 90 % test, which caps line 61500; a
    // later edition's field, after all the others.
    CFloatField fld_6150_allowable {
        this, "fld_6150_allowable", false, 0.0, 0, true, 0, 0, FileVersion::V66082};

    OwnWorksheet<CWSAgeAmtData> fld_5808 {this, "fld_5808"};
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
        this, "fld_5872_dep1", MBYear.row.medicalFloor, MBYear.row.medicalRate, 0.0};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep2 {
        this, "fld_5872_dep2", MBYear.row.medicalFloor, MBYear.row.medicalRate, 0.0};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep3 {
        this, "fld_5872_dep3", MBYear.row.medicalFloor, MBYear.row.medicalRate, 0.0};
    OwnWorksheet<CWSDividendTaxCreditData> fld_ws_6152 {this, "fld_ws_6152"};

private:
};
