#pragma once

#include "BCYear.h"
#include "CBoolField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CProvinceTaxData_Form.h"
#include "CRateField.h"
#include "CWSAgeAmtData.h"
#include "CWSDepAmtData.h"
#include "CWSDisabilityAmtData.h"
#include "CWSDisabilityTransferAmtData.h"
#include "CWSDividendTaxCreditData.h"
#include "CWSInfirmDepAmtData.h"
#include "CWSMedicalExpAdjustmentData.h"
#include "DataWS58600.h"
#include "DataWSAdoptionExpense.h"
#include "OwnWorksheet.h"

#include <list>

// BC428: British Columbia tax on taxable income, the non-refundable credits and the British
// Columbia tax after the credits of Part C. The manager fills the inputs and calls the
// calculation members in the order of a pass; the m_ members are set by the manager and not
// stored.
class TaxData_BC_Tax : public CProvinceTaxData_Form
{
    Q_OBJECT

public:
    static constexpr int CaregiverSheets = 4;
    static constexpr int TransferSheets = 5;

    TaxData_BC_Tax();
    ~TaxData_BC_Tax() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Part A and the credit amounts up to line 58480, which BC(S11) reads.
    int CalculateBeforeS11();
    int CalculateLine58175ByWorkSheet();
    int CalculateAdoptionAmount();
    int CalculateDonation58969();
    // The rest of Part B and the start of Part C, up to the dividend tax credit.
    int CalculateLine41();
    // The minimum tax carryover and the additional tax for minimum tax purposes.
    int CalculateLine47();
    double getAmountForfld_t2036_4c() const { return fld_before_AMT.value; }
    // The multi-jurisdiction part, the tax reduction and the logging, political and employee
    // investment credits.
    int CalculateLine62();
    int CalculatePoliticalCreditByWorkSheet();
    int CalculateLine64();

    int _validateDepIDDuplicated(
        std::list<CString> &messages, int *ids, int count, const char *text);
    int _validateInfirmDep(std::list<CString> &messages, int *ids, int count);

    CWSInfirmDepAmtData *caregiverWorksheet(int index0);

    CFloatField fld_t1_260 {this, "fld_t1_260", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_t1_260_again {
        this, "fld_t1_260_again", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_basic_inc {
        this, "fld_basic_inc", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_margin_inc {
        this, "fld_margin_inc", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_rate {this, "fld_rate", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_margin_tax {
        this, "fld_margin_tax", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_base_tax {this, "fld_base_tax", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_total_tax {
        this, "fld_total_tax", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_base_amount {
        this, "fld_base_amount", true, 0.0, 58040, false, 0, 1, FileVersion::First};
    CFloatField fld_age_amount {
        this, "fld_age_amount", true, 0.0, 58080, false, 0, 1, FileVersion::First};
    CBoolField fld_bclaimspouseamount {this, "fld_bclaimspouseamount", 0, 0};
    CFloatField fld_Spouse236FromT1 {this, "fld_Spouse236FromT1", 0.0, 0};
    CFloatField fld_spouse_amount {
        this, "fld_spouse_amount", true, 0.0, 58120, false, 0, 1, FileVersion::First};
    CFloatField fld_dep_base_amt {
        this, "fld_dep_base_amt", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_Dep236FromT1 {
        this, "fld_Dep236FromT1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_dep_amount {
        this, "fld_dep_amount", true, 0.0, 58160, false, 0, 1, FileVersion::First};
    CFloatField fld_5817 {this, "fld_5817", true, 0.0, 58175, false, 0, 1, FileVersion::First};
    CFloatField fld_after_58160 {
        this, "fld_after_58160", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_cpp_emp {
        this, "fld_cpp_emp", true, 0.0, 58240, false, 0, 3, FileVersion::First};
    CFloatField fld_cpp_emp_rc269 {this, "fld_cpp_emp_rc269", 0.0, 0};
    CFloatField fld_cpp_self {
        this, "fld_cpp_self", true, 0.0, 58280, false, 0, 3, FileVersion::First};
    CFloatField fld_ei {this, "fld_ei", true, 0.0, 58300, false, 0, 3, FileVersion::First};
    CFloatField fld_5829 {this, "fld_5829", true, 0.0, 58305, false, 0, 3, FileVersion::First};
    CFloatField fld_5830 {this, "fld_5830", true, 0.0, 58315, false, 0, 1, FileVersion::First};
    CFloatField fld_5845 {this, "fld_5845", true, 0.0, 58316, false, 0, 1, FileVersion::First};
    CFloatField fld_after_58305 {
        this, "fld_after_58305", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_adoption {
        this, "fld_adoption", true, 0.0, 58330, false, 0, 1, FileVersion::First};
    CFloatField fld_b4_58360 {this, "fld_b4_58360", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_b4_58360_1 {
        this, "fld_b4_58360_1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_pension_inc {
        this, "fld_pension_inc", true, 0.0, 58360, false, 0, 1, FileVersion::First};
    CFloatField fld_b4_58440 {this, "fld_b4_58440", 0.0, 0};
    CFloatField fld_disability {
        this, "fld_disability", true, 0.0, 58440, false, 0, 1, FileVersion::First};
    CFloatField fld_disability_transfer {
        this, "fld_disability_transfer", true, 0.0, 58480, false, 0, 1, FileVersion::First};
    CFloatField fld_after_58480 {this, "fld_after_58480", 0.0, 0};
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
    CFloatField fld_nonref_rate {
        this, "fld_nonref_rate", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_5884 {this, "fld_5884", false, 0.0, 58840, true, 0, 1, FileVersion::First};
    CFloatField fld_Line16FromS9 {this, "fld_Line16FromS9", 0.0, 0};
    CFloatField fld_5896 {this, "fld_5896", true, 0.0, 58969, false, 0, 1, FileVersion::First};
    CFloatField fld_after5896 {
        this, "fld_after5896", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CBoolField fld_bSpouseHasFarmingIncome {this, "fld_bSpouseHasFarmingIncome", 0, 0};
    CFloatField fld_5898a {this, "fld_5898a", 0.0, 0};
    CFloatField fld_5898 {this, "fld_5898", false, 0.0, 58980, true, 0, 1, FileVersion::First};
    CFloatField fld_6150 {this, "fld_6150", false, 0.0, 61500, true, 0, 1, FileVersion::First};
    CFloatField fld_total_tax_1 {
        this, "fld_total_tax_1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6151 {this, "fld_6151", true, 0.0, 61510, false, 0, 3, FileVersion::First};
    CFloatField fld_after_6151 {
        this, "fld_after_6151", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6150_again {
        this, "fld_6150_again", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6152 {this, "fld_6152", true, 0.0, 61520, false, 0, 3, FileVersion::First};
    CFloatField fld_427FromS1 {this, "fld_427FromS1", 0.0, 0};
    CFloatField fld_6154 {this, "fld_6154", false, 0.0, 61540, true, 0, 3, FileVersion::First};
    CFloatField fld_after_6154 {
        this, "fld_after_6154", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_before_AMT {
        this, "fld_before_AMT", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_fromT691 {this, "fld_fromT691", 0.0, 0};
    CFloatField fld_minimum_tax {
        this, "fld_minimum_tax", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_before_T2036 {
        this, "fld_before_T2036", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CPercentField fld_t2203_bc_percent {
        this, "fld_t2203_bc_percent", 0.0, 0, false, FileVersion::First};
    CFloatField fld_t2203_bc_53 {this, "fld_t2203_bc_53", 0.0, 0};
    CFloatField fld_t2203_line58335836 {this, "fld_t2203_line58335836", 0.0, 0};
    CFloatField fld_t2203_line58335836_credit {this, "fld_t2203_line58335836_credit", 0.0, 0};
    CFloatField fld_t2203_DivCredit {this, "fld_t2203_DivCredit", 0.0, 0};
    CFloatField fld_t2203_after_DivCredit {this, "fld_t2203_after_DivCredit", 0.0, 0};
    CPercentField fld_t2203_not_on_percent {
        this, "fld_t2203_not_on_percent", 0.0, 0, false, FileVersion::First};
    CFloatField fld_t2203_line_tmp28 {this, "fld_t2203_line_tmp28", 0.0, 0};
    CFloatField fld_t2203_line_tmp29 {this, "fld_t2203_line_tmp29", 0.0, 0};
    CFloatField fld_foreign_taxcredit {this, "fld_foreign_taxcredit", 0.0, 0};
    CFloatField fld_after_T2036 {
        this, "fld_after_T2036", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_basic_reduction {
        this, "fld_basic_reduction", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_NetInc4Reduction {
        this, "fld_NetInc4Reduction", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_baseamt {this, "fld_baseamt", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_before_app_rate {
        this, "fld_before_app_rate", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_before_tax_reduction {
        this, "fld_before_tax_reduction", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_tax_reduction {
        this, "fld_tax_reduction", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_tax_reduction_t2203 {
        this, "fld_tax_reduction_t2203", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_after_tax_reduction {
        this, "fld_after_tax_reduction", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_logging_credit {this, "fld_logging_credit", 0.0, 0};
    CFloatField fld_after_logging_credit {
        this, "fld_after_logging_credit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6040 {this, "fld_6040", true, 0.0, 60400, false, 0, 1, FileVersion::First};
    CFloatField fld_polcredit {
        this, "fld_polcredit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_after_pol_credit {
        this, "fld_after_pol_credit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6045 {this, "fld_6045", true, 0.0, 60450, false, 0, 3, FileVersion::First};
    CFloatField fld_6047 {this, "fld_6047", true, 0.0, 60470, false, 0, 3, FileVersion::First};
    CFloatField fld_emp_inv_credit {
        this, "fld_emp_inv_credit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_after_emp_inv_credit {
        this, "fld_after_emp_inv_credit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6881 {this, "fld_6881", true, 0.0, 68810, false, 0, 3, FileVersion::First};
    CFloatField fld_bc_tax {this, "fld_bc_tax", false, 0.0, 0, true, 0, 0, FileVersion::First};
    // Schedule B's allowable amount under the 90 % test, which caps line 61500; a
    // later edition's field, after all the others.
    CFloatField fld_6150_allowable {
        this, "fld_6150_allowable", false, 0.0, 0, true, 0, 0, FileVersion::V66082};

    OwnWorksheet<CWSDepAmtData> fld_5816_dep {this, "fld_5816_dep"};
    OwnWorksheet<CWSInfirmDepAmtData> fld_5817_dep0 {this, "fld_5817_dep0"};
    OwnWorksheet<CWSInfirmDepAmtData> fld_5817_dep1 {this, "fld_5817_dep1"};
    OwnWorksheet<CWSInfirmDepAmtData> fld_5817_dep2 {this, "fld_5817_dep2"};
    OwnWorksheet<CWSInfirmDepAmtData> fld_5817_dep3 {this, "fld_5817_dep3"};
    OwnWorksheet<DataWSAdoptionExpense> fld_ws58330 {this, "fld_ws58330"};
    OwnWorksheet<CWSDisabilityAmtData> fld_5844 {this, "fld_5844"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep1 {this, "fld_5848_dep1"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep2 {this, "fld_5848_dep2"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep3 {this, "fld_5848_dep3"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep4 {this, "fld_5848_dep4"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep5 {this, "fld_5848_dep5"};
    OwnWorksheet<DataWS58600> fld_ws_58600 {this, "fld_ws_58600"};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep1 {
        this, "fld_5872_dep1", BCYear.row.medicalFloor, BCYear.row.medicalRate, 0.0};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep2 {
        this, "fld_5872_dep2", BCYear.row.medicalFloor, BCYear.row.medicalRate, 0.0};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep3 {
        this, "fld_5872_dep3", BCYear.row.medicalFloor, BCYear.row.medicalRate, 0.0};
    OwnWorksheet<CWSDividendTaxCreditData> fld_ws_6152 {this, "fld_ws_6152"};
    // The age worksheet is not listed: it is rebuilt from the return at every pass.
    CWSAgeAmtData m_ageWorksheet;

    CFloatField m_spouseAmountBase {0.0, 0};
    CRateField m_taxReductionRate {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField m_polBracketFloor {0.0, 0};
    CFloatField m_polExcess {0.0, 0};
    CRateField m_polRate {0.0, 0};
    CFloatField m_polExcessCredit {0.0, 0};
    CFloatField m_polBaseCredit {0.0, 0};
    CFloatField m_polCredit {0.0, 0};

    bool m_bEmigrant = false;

private:
    // The form's fields of lines 61510 to the provincial minimum tax.
    MinimumTaxLines minimumTaxFields();
};
