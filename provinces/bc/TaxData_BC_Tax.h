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

    CFloatField fld_t1_260 {this, "fld_t1_260", FieldOptions().noEntry().calculated()};
    CFloatField fld_t1_260_again {this, "fld_t1_260_again", FieldOptions().noEntry().calculated()};
    CFloatField fld_basic_inc {this, "fld_basic_inc", FieldOptions().noEntry().calculated()};
    CFloatField fld_margin_inc {this, "fld_margin_inc", FieldOptions().noEntry().calculated()};
    CFloatField fld_rate {this, "fld_rate", FieldOptions().noEntry().calculated()};
    CFloatField fld_margin_tax {this, "fld_margin_tax", FieldOptions().noEntry().calculated()};
    CFloatField fld_base_tax {this, "fld_base_tax", FieldOptions().noEntry().calculated()};
    CFloatField fld_total_tax {this, "fld_total_tax", FieldOptions().noEntry().calculated()};
    CFloatField fld_base_amount {this, "fld_base_amount", FieldOptions().code(58040).extra(1)};
    CFloatField fld_age_amount {this, "fld_age_amount", FieldOptions().code(58080).extra(1)};
    CBoolField fld_bclaimspouseamount {this, "fld_bclaimspouseamount"};
    CFloatField fld_Spouse236FromT1 {this, "fld_Spouse236FromT1"};
    CFloatField fld_spouse_amount {this, "fld_spouse_amount", FieldOptions().code(58120).extra(1)};
    CFloatField fld_dep_base_amt {this, "fld_dep_base_amt", FieldOptions().noEntry().calculated()};
    CFloatField fld_Dep236FromT1 {this, "fld_Dep236FromT1", FieldOptions().noEntry().calculated()};
    CFloatField fld_dep_amount {this, "fld_dep_amount", FieldOptions().code(58160).extra(1)};
    CFloatField fld_5817 {this, "fld_5817", FieldOptions().code(58175).extra(1)};
    CFloatField fld_after_58160 {this, "fld_after_58160", FieldOptions().noEntry().calculated()};
    CFloatField fld_cpp_emp {this, "fld_cpp_emp", FieldOptions().code(58240).extra(3)};
    CFloatField fld_cpp_emp_rc269 {this, "fld_cpp_emp_rc269"};
    CFloatField fld_cpp_self {this, "fld_cpp_self", FieldOptions().code(58280).extra(3)};
    CFloatField fld_ei {this, "fld_ei", FieldOptions().code(58300).extra(3)};
    CFloatField fld_5829 {this, "fld_5829", FieldOptions().code(58305).extra(3)};
    CFloatField fld_5830 {this, "fld_5830", FieldOptions().code(58315).extra(1)};
    CFloatField fld_5845 {this, "fld_5845", FieldOptions().code(58316).extra(1)};
    CFloatField fld_after_58305 {this, "fld_after_58305", FieldOptions().noEntry().calculated()};
    CFloatField fld_adoption {this, "fld_adoption", FieldOptions().code(58330).extra(1)};
    CFloatField fld_b4_58360 {this, "fld_b4_58360", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_58360_1 {this, "fld_b4_58360_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_pension_inc {this, "fld_pension_inc", FieldOptions().code(58360).extra(1)};
    CFloatField fld_b4_58440 {this, "fld_b4_58440"};
    CFloatField fld_disability {this, "fld_disability", FieldOptions().code(58440).extra(1)};
    CFloatField fld_disability_transfer {
        this, "fld_disability_transfer", FieldOptions().code(58480).extra(1)};
    CFloatField fld_after_58480 {this, "fld_after_58480"};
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
    CFloatField fld_nonref_rate {this, "fld_nonref_rate", FieldOptions().noEntry().calculated()};
    CFloatField fld_5884 {
        this, "fld_5884", FieldOptions().code(58840).noEntry().calculated().extra(1)};
    CFloatField fld_Line16FromS9 {this, "fld_Line16FromS9"};
    CFloatField fld_5896 {this, "fld_5896", FieldOptions().code(58969).extra(1)};
    CFloatField fld_after5896 {this, "fld_after5896", FieldOptions().noEntry().calculated()};
    CBoolField fld_bSpouseHasFarmingIncome {this, "fld_bSpouseHasFarmingIncome"};
    CFloatField fld_5898a {this, "fld_5898a"};
    CFloatField fld_5898 {
        this, "fld_5898", FieldOptions().code(58980).noEntry().calculated().extra(1)};
    CFloatField fld_6150 {
        this, "fld_6150", FieldOptions().code(61500).noEntry().calculated().extra(1)};
    CFloatField fld_total_tax_1 {this, "fld_total_tax_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_6151 {this, "fld_6151", FieldOptions().code(61510).extra(3)};
    CFloatField fld_after_6151 {this, "fld_after_6151", FieldOptions().noEntry().calculated()};
    CFloatField fld_6150_again {this, "fld_6150_again", FieldOptions().noEntry().calculated()};
    CFloatField fld_6152 {this, "fld_6152", FieldOptions().code(61520).extra(3)};
    CFloatField fld_427FromS1 {this, "fld_427FromS1"};
    CFloatField fld_6154 {
        this, "fld_6154", FieldOptions().code(61540).noEntry().calculated().extra(3)};
    CFloatField fld_after_6154 {this, "fld_after_6154", FieldOptions().noEntry().calculated()};
    CFloatField fld_before_AMT {this, "fld_before_AMT", FieldOptions().noEntry().calculated()};
    CFloatField fld_fromT691 {this, "fld_fromT691"};
    CFloatField fld_minimum_tax {this, "fld_minimum_tax", FieldOptions().noEntry().calculated()};
    CFloatField fld_before_T2036 {this, "fld_before_T2036", FieldOptions().noEntry().calculated()};
    CPercentField fld_t2203_bc_percent {this, "fld_t2203_bc_percent", FieldOptions().noEntry()};
    CFloatField fld_t2203_bc_53 {this, "fld_t2203_bc_53"};
    CFloatField fld_t2203_line58335836 {this, "fld_t2203_line58335836"};
    CFloatField fld_t2203_line58335836_credit {this, "fld_t2203_line58335836_credit"};
    CFloatField fld_t2203_DivCredit {this, "fld_t2203_DivCredit"};
    CFloatField fld_t2203_after_DivCredit {this, "fld_t2203_after_DivCredit"};
    CPercentField fld_t2203_not_on_percent {
        this, "fld_t2203_not_on_percent", FieldOptions().noEntry()};
    CFloatField fld_t2203_line_tmp28 {this, "fld_t2203_line_tmp28"};
    CFloatField fld_t2203_line_tmp29 {this, "fld_t2203_line_tmp29"};
    CFloatField fld_foreign_taxcredit {this, "fld_foreign_taxcredit"};
    CFloatField fld_after_T2036 {this, "fld_after_T2036", FieldOptions().noEntry().calculated()};
    CFloatField fld_basic_reduction {
        this, "fld_basic_reduction", FieldOptions().noEntry().calculated()};
    CFloatField fld_NetInc4Reduction {
        this, "fld_NetInc4Reduction", FieldOptions().noEntry().calculated()};
    CFloatField fld_baseamt {this, "fld_baseamt", FieldOptions().noEntry().calculated()};
    CFloatField fld_before_app_rate {
        this, "fld_before_app_rate", FieldOptions().noEntry().calculated()};
    CFloatField fld_before_tax_reduction {
        this, "fld_before_tax_reduction", FieldOptions().noEntry().calculated()};
    CFloatField fld_tax_reduction {
        this, "fld_tax_reduction", FieldOptions().noEntry().calculated()};
    CFloatField fld_tax_reduction_t2203 {
        this, "fld_tax_reduction_t2203", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_tax_reduction {
        this, "fld_after_tax_reduction", FieldOptions().noEntry().calculated()};
    CFloatField fld_logging_credit {this, "fld_logging_credit"};
    CFloatField fld_after_logging_credit {
        this, "fld_after_logging_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_6040 {this, "fld_6040", FieldOptions().code(60400).extra(1)};
    CFloatField fld_polcredit {this, "fld_polcredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_pol_credit {
        this, "fld_after_pol_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_6045 {this, "fld_6045", FieldOptions().code(60450).extra(3)};
    CFloatField fld_6047 {this, "fld_6047", FieldOptions().code(60470).extra(3)};
    CFloatField fld_emp_inv_credit {
        this, "fld_emp_inv_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_emp_inv_credit {
        this, "fld_after_emp_inv_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_6881 {this, "fld_6881", FieldOptions().code(68810).extra(3)};
    CFloatField fld_bc_tax {this, "fld_bc_tax", FieldOptions().noEntry().calculated()};
    // Schedule B's allowable amount under the 90 % test, which caps line 61500; a
    // later edition's field, after all the others.
    CFloatField fld_6150_allowable {this,
        "fld_6150_allowable",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V66082)};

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

    CFloatField m_spouseAmountBase {};
    CRateField m_taxReductionRate {FieldOptions().noEntry().calculated()};
    CFloatField m_polBracketFloor {};
    CFloatField m_polExcess {};
    CRateField m_polRate {};
    CFloatField m_polExcessCredit {};
    CFloatField m_polBaseCredit {};
    CFloatField m_polCredit {};

    bool m_bEmigrant = false;

private:
    // The form's fields of lines 61510 to the provincial minimum tax.
    MinimumTaxLines minimumTaxFields();
};
