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
#include "NTYear.h"
#include "OwnWorksheet.h"

#include <list>

// NT428: Northwest Territories tax on taxable income (Part A), the non-refundable credits (Part B)
// and the territorial tax of lines 52 to 66. The manager fills the inputs and calls the
// calculation members in the order of a pass; the m_ members are set by the manager and not
// stored.
class TaxData_NT_Tax : public CProvinceTaxData_Form
{
    Q_OBJECT

public:
    static constexpr int DependantSheets = 3;

    TaxData_NT_Tax();
    ~TaxData_NT_Tax() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Part A and the credit amounts of lines 9 to 18, 27, 29 and 30, which NT(S11) reads.
    int CalculateBeforeS11();
    // Lines 23 to 61.
    int CalculateBeforeForeignTaxCredit();
    double getAmountForfld_t2036_4c() const { return fld_before_T2036.value; }
    // Lines 62 to 66 and the multi-jurisdiction amounts.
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
    CFloatField fld_base_amount {this, "fld_base_amount", FieldOptions().code(58040).extra(1)};
    CFloatField fld_age_amount {this, "fld_age_amount", FieldOptions().code(58080).extra(1)};
    CBoolField fld_bclaimspouseamount {this, "fld_bclaimspouseamount"};
    CFloatField fld_Spouse236FromT1 {this, "fld_Spouse236FromT1"};
    CFloatField fld_spouse_amount {this, "fld_spouse_amount", FieldOptions().code(58120).extra(1)};
    CFloatField fld_dep_base_amt {this, "fld_dep_base_amt", FieldOptions().noEntry().calculated()};
    CFloatField fld_Dep236FromT1 {this, "fld_Dep236FromT1", FieldOptions().noEntry().calculated()};
    CFloatField fld_dep_amount {this, "fld_dep_amount", FieldOptions().code(58160).extra(1)};
    CFloatField fld_infirmdep_amount {
        this, "fld_infirmdep_amount", FieldOptions().code(58200).extra(1)};
    CFloatField fld_after_58160 {this, "fld_after_58160", FieldOptions().noEntry().calculated()};
    CFloatField fld_cpp_emp {this, "fld_cpp_emp", FieldOptions().code(58240).extra(3)};
    CFloatField fld_cpp_emp_rc269 {this, "fld_cpp_emp_rc269"};
    CFloatField fld_cpp_self {this, "fld_cpp_self", FieldOptions().code(58280).extra(3)};
    CFloatField fld_ei {this, "fld_ei", FieldOptions().code(58300).extra(3)};
    CFloatField fld_5829 {this, "fld_5829", FieldOptions().code(58305).extra(3)};
    CFloatField fld_after_58305 {this, "fld_after_58305"};
    CFloatField fld_b4_58360 {this, "fld_b4_58360", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_58360_1 {this, "fld_b4_58360_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_pension_inc {this, "fld_pension_inc", FieldOptions().code(58360).extra(1)};
    CFloatField fld_caregiver {this, "fld_caregiver", FieldOptions().code(58400).extra(1)};
    CFloatField fld_after_58400 {this, "fld_after_58400"};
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
    CFloatField fld_after_5868 {this, "fld_after_5868"};
    CFloatField fld_before_5872 {this, "fld_before_5872", FieldOptions().noEntry().calculated()};
    CFloatField fld_5872 {this, "fld_5872", FieldOptions().code(58729).extra(1)};
    CFloatField fld_58769 {
        this, "fld_58769", FieldOptions().code(58769).noEntry().calculated().extra(1)};
    CFloatField fld_5880 {
        this, "fld_5880", FieldOptions().code(58800).noEntry().calculated().extra(1)};
    CFloatField fld_nonref_rate {this, "fld_nonref_rate", FieldOptions().noEntry().calculated()};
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
    CFloatField fld_tax_inc_tax_1 {
        this, "fld_tax_inc_tax_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_61510 {this, "fld_61510", FieldOptions().code(61510).extra(3)};
    CFloatField fld_after_6151 {this, "fld_after_6151", FieldOptions().noEntry().calculated()};
    CFloatField fld_61500_1 {this, "fld_61500_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_6152 {this, "fld_6152", FieldOptions().code(61520).extra(3)};
    CFloatField fld_427FromS1 {this, "fld_427FromS1"};
    CFloatField fld_6154 {
        this, "fld_6154", FieldOptions().code(61540).noEntry().calculated().extra(3)};
    CFloatField fld_after_6154 {this, "fld_after_6154", FieldOptions().noEntry().calculated()};
    CFloatField fld_before_AMT {this, "fld_before_AMT", FieldOptions().noEntry().calculated()};
    CFloatField fld_fromT691 {this, "fld_fromT691"};
    CFloatField fld_minimum_tax {this, "fld_minimum_tax", FieldOptions().noEntry().calculated()};
    CFloatField fld_before_T2036 {this, "fld_before_T2036", FieldOptions().noEntry().calculated()};
    CPercentField fld_t2203_nt_percent {this, "fld_t2203_nt_percent", FieldOptions().noEntry()};
    CFloatField fld_t2203_nt_48 {this, "fld_t2203_nt_48"};
    CFloatField fld_t2203_line58335836 {this, "fld_t2203_line58335836"};
    CFloatField fld_t2203_line58335836_credit {this, "fld_t2203_line58335836_credit"};
    CFloatField fld_t2203_DivCredit {this, "fld_t2203_DivCredit"};
    CFloatField fld_t2203_after_DivCredit {this, "fld_t2203_after_DivCredit"};
    CPercentField fld_t2203_not_nt_percent {
        this, "fld_t2203_not_nt_percent", FieldOptions().noEntry()};
    CFloatField fld_t2203_line_tmp28 {this, "fld_t2203_line_tmp28"};
    CFloatField fld_t2203_line_tmp29 {this, "fld_t2203_line_tmp29"};
    CFloatField fld_foreign_taxcredit {this, "fld_foreign_taxcredit"};
    CFloatField fld_foreign_taxcredit_after {
        this, "fld_foreign_taxcredit_after", FieldOptions().noEntry().calculated()};
    CFloatField fld_6255 {this, "fld_6255", FieldOptions().code(62550).extra(1)};
    CFloatField fld_polcredit {this, "fld_polcredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_NT_tax {this, "fld_NT_tax", FieldOptions().noEntry().calculated()};
    // Schedule B's allowable amount under the 90 % test, which caps line 61500; a
    // later edition's field, after all the others.
    CFloatField fld_6150_allowable {this,
        "fld_6150_allowable",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V66082)};

    OwnWorksheet<CWSAgeAmtData> fld_5808 {this, "fld_5808"};
    OwnWorksheet<CWSDepAmtData> fld_5816_dep {this, "fld_5816_dep"};
    OwnWorksheet<CWSInfirmDepAmtData> fld_5820_dep1 {this, "fld_5820_dep1"};
    OwnWorksheet<CWSInfirmDepAmtData> fld_5820_dep2 {this, "fld_5820_dep2"};
    OwnWorksheet<CWSInfirmDepAmtData> fld_5820_dep3 {this, "fld_5820_dep3"};
    OwnWorksheet<CWSCaregiverAmtData> fld_5840_dep1 {this, "fld_5840_dep1"};
    OwnWorksheet<CWSCaregiverAmtData> fld_5840_dep2 {this, "fld_5840_dep2"};
    OwnWorksheet<CWSCaregiverAmtData> fld_5840_dep3 {this, "fld_5840_dep3"};
    OwnWorksheet<CWSDisabilityAmtData> fld_5844 {this, "fld_5844"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep1 {this, "fld_5848_dep1"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep2 {this, "fld_5848_dep2"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep3 {this, "fld_5848_dep3"};
    OwnWorksheet<DataWS58600> fld_ws_58600 {this, "fld_ws_58600"};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep1 {this,
        "fld_5872_dep1",
        NTYear.row.medicalFloor,
        NTYear.row.medicalRate,
        NTYear.row.medicalDependantMaximum};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep2 {this,
        "fld_5872_dep2",
        NTYear.row.medicalFloor,
        NTYear.row.medicalRate,
        NTYear.row.medicalDependantMaximum};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep3 {this,
        "fld_5872_dep3",
        NTYear.row.medicalFloor,
        NTYear.row.medicalRate,
        NTYear.row.medicalDependantMaximum};
    OwnWorksheet<CWSDividendTaxCreditData> fld_ws_6152 {this, "fld_ws_6152"};

    // Shown on page 1 as line 11; not stored.
    CFloatField m_spouseBaseAmount {};

private:
};
