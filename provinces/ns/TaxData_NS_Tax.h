#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CProvinceTaxData_Form.h"
#include "CStringField.h"
#include "CWSAgeAmtData.h"
#include "CWSCaregiverAmtData.h"
#include "CWSDepAmtData.h"
#include "CWSDisabilityAmtData.h"
#include "CWSDisabilityTransferAmtData.h"
#include "CWSDividendTaxCreditData.h"
#include "CWSInfirmDepAmtData.h"
#include "CWSMedicalExpAdjustmentData.h"
#include "DataWS58600.h"
#include "NSYear.h"
#include "OwnWorksheet.h"

#include <list>

// NS428: Nova Scotia tax on taxable income, the non-refundable credits with the income-tested
// supplement, the low-income tax reduction and the Nova Scotia credits down to line 95. The
// manager fills the inputs and calls the calculation members in the order of a pass; the m_
// members are set by the manager and not stored.
class TaxData_NS_Tax : public CProvinceTaxData_Form
{
    Q_OBJECT

public:
    static constexpr int DependantSheets = 3;
    static constexpr int ChartRows = 6;

    TaxData_NS_Tax();
    ~TaxData_NS_Tax() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;
    int Serialize(unsigned version, const CString &passText, MyDataStream &ar) override;

    // Part A and Part B up to line 28.
    long CalculateBeforeS11();
    int CalculateLine5804ByWorkSheet() override;
    int CalculateLine5808ByWorkSheet() override;
    int CalculateLine5812ByWorkSheet() override;
    int CalculateLine5816ByWorkSheet() override;
    // Lines 28 to 58.
    long CalculateBeforeForeignTaxCredit();
    double getAmountForfld_t2036_4c() const { return fld_before_T2036.value; }
    // The share of other jurisdictions, the low-income tax reduction and lines 59 to 87.
    long CalculateBeforeEquityTaxCredit();
    long CalculatePoliticalCredit();
    long CalculateBeforeInnoTaxCredit();
    long CalculateBeforeVentureTaxCredit();
    // Lines 93 to 95 and the months of the young children chart.
    long CalculateTax();

    CFloatField *chartMonths(int index0);
    // The chart's months, each row at most 12, into its total; line 58229 counts them unless the
    // person types a count of their own over its overwrite box.
    double totalChartMonths();
    // The months the chart's children give, each row held in the year's 12: the most line 58229
    // counts.
    double childrenMonths() const;

    CFloatField fld_t1_260 {this, "fld_t1_260", FieldOptions().noEntry().calculated()};
    CFloatField fld_t1_260_1 {this, "fld_t1_260_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_basic_inc {this, "fld_basic_inc", FieldOptions().noEntry().calculated()};
    CFloatField fld_margin_inc {this, "fld_margin_inc", FieldOptions().noEntry().calculated()};
    CFloatField fld_rate {this, "fld_rate", FieldOptions().noEntry().calculated()};
    CFloatField fld_margin_tax {this, "fld_margin_tax", FieldOptions().noEntry().calculated()};
    CFloatField fld_base_tax {this, "fld_base_tax", FieldOptions().noEntry().calculated()};
    CFloatField fld_tax_inc_tax {this, "fld_tax_inc_tax", FieldOptions().noEntry().calculated()};
    CBoolField fld_bclaimspouseamount {this, "fld_bclaimspouseamount"};
    CFloatField fld_base_amount {
        this, "fld_base_amount", FieldOptions().code(58040).noEntry().calculated().extra(1)};
    CFloatField fld_age_amount {this, "fld_age_amount", FieldOptions().code(58080).extra(1)};
    OwnWorksheet<CWSAgeAmtData> fld_5808 {this, "fld_5808"};
    CFloatField fld_Spouse236FromT1 {this, "fld_Spouse236FromT1"};
    CFloatField fld_spouse_amount {this, "fld_spouse_amount", FieldOptions().code(58120).extra(1)};
    CFloatField fld_dep_amount {this, "fld_dep_amount", FieldOptions().code(58160).extra(1)};
    OwnWorksheet<CWSDepAmtData> fld_5816_dep {this, "fld_5816_dep"};
    CFloatField fld_infirmdep_amount {
        this, "fld_infirmdep_amount", FieldOptions().code(58200).extra(1)};
    OwnWorksheet<CWSInfirmDepAmtData> fld_5820_dep1 {this, "fld_5820_dep1"};
    OwnWorksheet<CWSInfirmDepAmtData> fld_5820_dep2 {this, "fld_5820_dep2"};
    OwnWorksheet<CWSInfirmDepAmtData> fld_5820_dep3 {this, "fld_5820_dep3"};
    // Line 58229: the eligible months of every young child together, at most the children's
    // months.
    CFloatField fld_YoungChild_Months {this,
        "fld_YoungChild_Months",
        TypedHold::upTo(Counted::Months, [this] { return childrenMonths(); }),
        FieldOptions().code(58229).extra(1)};
    CBoolField fld_YoungChild_Months_overwrite {this, "fld_YoungChild_Months_overwrite"};
    CFloatField fld_YoungChild_Amount {
        this, "fld_YoungChild_Amount", FieldOptions().code(58230).noEntry().calculated().extra(1)};
    CFloatField fld_after_58230 {this, "fld_after_58230", FieldOptions().noEntry().calculated()};
    CFloatField fld_cpp_emp {this, "fld_cpp_emp", FieldOptions().code(58240).extra(3)};
    CFloatField fld_cpp_emp_rc269 {this, "fld_cpp_emp_rc269"};
    CFloatField fld_cpp_self {this, "fld_cpp_self", FieldOptions().code(58280).extra(3)};
    CFloatField fld_ei {this, "fld_ei", FieldOptions().code(58300).extra(3)};
    CFloatField fld_5829 {this, "fld_5829", FieldOptions().code(58305).extra(3)};
    CFloatField fld_after_58305 {this, "fld_after_58305", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_58360 {this, "fld_b4_58360", FieldOptions().noEntry().calculated()};
    CFloatField fld_pension_inc {this, "fld_pension_inc", FieldOptions().code(58360).extra(1)};
    CFloatField fld_caregiver {this, "fld_caregiver", FieldOptions().code(58400).extra(1)};
    OwnWorksheet<CWSCaregiverAmtData> fld_5840_dep1 {this, "fld_5840_dep1"};
    OwnWorksheet<CWSCaregiverAmtData> fld_5840_dep2 {this, "fld_5840_dep2"};
    OwnWorksheet<CWSCaregiverAmtData> fld_5840_dep3 {this, "fld_5840_dep3"};
    CFloatField fld_after_58400 {this, "fld_after_58400", FieldOptions().noEntry().calculated()};
    CFloatField fld_disability {this, "fld_disability", FieldOptions().code(58440).extra(1)};
    OwnWorksheet<CWSDisabilityAmtData> fld_5844 {this, "fld_5844"};
    CFloatField fld_disability_transfer {
        this, "fld_disability_transfer", FieldOptions().code(58480).extra(1)};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep1 {this, "fld_5848_dep1"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep2 {this, "fld_5848_dep2"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep3 {this, "fld_5848_dep3"};
    CFloatField fld_after_58480 {this, "fld_after_58480", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_58480_1 {
        this, "fld_after_58480_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_studentloan {this, "fld_studentloan", FieldOptions().code(58520).extra(1)};
    CFloatField fld_tuition {this, "fld_tuition", FieldOptions().code(58560).extra(1)};
    CFloatField fld_5860 {this, "fld_5860", FieldOptions().code(58600).extra(1)};
    OwnWorksheet<DataWS58600> fld_ws_58600 {this, "fld_ws_58600"};
    CFloatField fld_spouse_transfer {
        this, "fld_spouse_transfer", FieldOptions().code(58640).extra(1)};
    CFloatField fld_after_58640 {this, "fld_after_58640", FieldOptions().noEntry().calculated()};
    CFloatField fld_medexpense {this, "fld_medexpense", FieldOptions().code(58689).extra(1)};
    CFloatField fld_ws_5868 {this, "fld_ws_5868"};
    CFloatField fld_ws_5868_1 {this, "fld_ws_5868_1"};
    CFloatField fld_ws_5868_2 {this, "fld_ws_5868_2"};
    CFloatField fld_ws_5868_3 {this, "fld_ws_5868_3"};
    CFloatField fld_ws_5868_4 {this, "fld_ws_5868_4"};
    CFloatField fld_F23600 {this, "fld_F23600"};
    CFloatField fld_3PcntF23600 {this, "fld_3PcntF23600", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_5868 {this, "fld_after_5868", FieldOptions().noEntry().calculated()};
    CFloatField fld_before_5872 {this, "fld_before_5872", FieldOptions().noEntry().calculated()};
    CFloatField fld_5872 {this, "fld_5872", FieldOptions().code(58729).extra(1)};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep1 {
        this, "fld_5872_dep1", NSYear.row.medicalFloor, NSYear.row.medicalRate, 0.0};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep2 {
        this, "fld_5872_dep2", NSYear.row.medicalFloor, NSYear.row.medicalRate, 0.0};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep3 {
        this, "fld_5872_dep3", NSYear.row.medicalFloor, NSYear.row.medicalRate, 0.0};
    CFloatField fld_5876 {
        this, "fld_5876", FieldOptions().code(58769).noEntry().calculated().extra(1)};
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
    CFloatField fld_before_6151 {this, "fld_before_6151", FieldOptions().noEntry().calculated()};
    CFloatField fld_6151 {this, "fld_6151", FieldOptions().code(61510).extra(3)};
    CFloatField fld_after_6151 {this, "fld_after_6151", FieldOptions().noEntry().calculated()};
    CFloatField fld_nonref_credit_1 {
        this, "fld_nonref_credit_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_6152 {this, "fld_6152", FieldOptions().code(61520).extra(3)};
    OwnWorksheet<CWSDividendTaxCreditData> fld_ws_6152 {this, "fld_ws_6152"};
    CFloatField fld_427FromS1 {this, "fld_427FromS1"};
    CFloatField fld_6154 {
        this, "fld_6154", FieldOptions().code(61540).noEntry().calculated().extra(3)};
    CFloatField fld_after_6154 {this, "fld_after_6154", FieldOptions().noEntry().calculated()};
    CFloatField fld_before_AMT {this, "fld_before_AMT", FieldOptions().noEntry().calculated()};
    CFloatField fld_fromT691 {this, "fld_fromT691"};
    CFloatField fld_minimum_tax {this, "fld_minimum_tax", FieldOptions().noEntry().calculated()};
    CFloatField fld_before_T2036 {this, "fld_before_T2036", FieldOptions().noEntry().calculated()};
    CPercentField fld_t2203_ns_percent {this, "fld_t2203_ns_percent", FieldOptions().noEntry()};
    CFloatField fld_t2203_ns_49 {this, "fld_t2203_ns_49"};
    CFloatField fld_t2203_line58335836 {this, "fld_t2203_line58335836"};
    CFloatField fld_t2203_line58335836_credit {this, "fld_t2203_line58335836_credit"};
    CFloatField fld_t2203_DivCredit {this, "fld_t2203_DivCredit"};
    CFloatField fld_t2203_after_DivCredit {this, "fld_t2203_after_DivCredit"};
    CPercentField fld_t2203_not_ns_percent {
        this, "fld_t2203_not_ns_percent", FieldOptions().noEntry()};
    CFloatField fld_t2203_line_tmp28 {this, "fld_t2203_line_tmp28"};
    CFloatField fld_t2203_line_tmp29 {this, "fld_t2203_line_tmp29"};
    CFloatField fld_foreign_taxcredit {this, "fld_foreign_taxcredit"};
    CFloatField fld_after_T2036 {this, "fld_after_T2036", FieldOptions().noEntry().calculated()};
    CFloatField fld_t2203_5248 {this, "fld_t2203_5248"};
    CFloatField fld_t2203_after_5248 {this, "fld_t2203_after_5248"};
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
    CFloatField fld_temp60 {this, "fld_temp60", FieldOptions().noEntry().calculated()};
    // A new form claims the reduction; only one of a couple may.
    CBoolField fld_bClaimLowIncCredit {
        this, "fld_bClaimLowIncCredit", FieldOptions().defaultValue(1)};
    CFloatField fld_6195 {
        this, "fld_6195", FieldOptions().code(61950).noEntry().calculated().extra(1)};
    CFloatField fld_6197 {
        this, "fld_6197", FieldOptions().code(61970).noEntry().calculated().extra(1)};
    CBoolField fld_spouseinprison {this, "fld_spouseinprison"};
    CFloatField fld_6199 {
        this, "fld_6199", FieldOptions().code(61990).noEntry().calculated().extra(1)};
    CFloatField fld_after_6199 {this, "fld_after_6199", FieldOptions().noEntry().calculated()};
    CBoolField fld_6099_overwrite {this, "fld_6099_overwrite"};
    // The count of dependent children, none below 0.
    CFloatField fld_6099 {this,
        "fld_6099",
        TypedHold::zeroOrMore(Counted::Children),
        FieldOptions().code(60999).extra(1)};
    CFloatField fld_6099_credit {this, "fld_6099_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_6099 {this, "fld_after_6099", FieldOptions().noEntry().calculated()};
    CFloatField fld_adjusted_family_income_1 {
        this, "fld_adjusted_family_income_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_lowinc_baseamt {
        this, "fld_lowinc_baseamt", FieldOptions().noEntry().calculated()};
    CFloatField fld_61 {this, "fld_61", FieldOptions().code(61).noEntry().calculated()};
    CFloatField fld_lowinc_rate {this, "fld_lowinc_rate", FieldOptions().noEntry().calculated()};
    CFloatField fld_63 {this, "fld_63", FieldOptions().code(63).noEntry().calculated()};
    CFloatField fld_lowincome_tax_reduction {
        this, "fld_lowincome_tax_reduction", FieldOptions().noEntry().calculated()};
    CFloatField fld_lowinc_reduction_after {
        this, "fld_lowinc_reduction_after", FieldOptions().noEntry().calculated()};
    CFloatField fld_Pol_Contribution {
        this, "fld_Pol_Contribution", FieldOptions().code(62100).extra(1)};
    CFloatField fld_Pol_Credit {this, "fld_Pol_Credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_Pol_Credit_After {
        this, "fld_Pol_Credit_After", FieldOptions().noEntry().calculated()};
    CBoolField fld_bSpouseHasFarmingIncome {this, "fld_bSpouseHasFarmingIncome"};
    CFloatField fld_6098 {this, "fld_6098", FieldOptions().code(62150).extra(1)};
    CFloatField fld_6098Credit {this, "fld_6098Credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_6238 {this, "fld_b4_6238", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_6238_1 {this, "fld_b4_6238_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_CostShares {this, "fld_CostShares"};
    CFloatField fld_LSVC_Credit {this, "fld_LSVC_Credit", FieldOptions().code(62180).extra(3)};
    CFloatField fld_LSVC_Credit_After {
        this, "fld_LSVC_Credit_After", FieldOptions().noEntry().calculated()};
    CFloatField fld_Equity_Credit {this, "fld_Equity_Credit"};
    CFloatField fld_b4_T225 {this, "fld_b4_T225", FieldOptions().noEntry().calculated()};
    CFloatField fld_T225Credit {this, "fld_T225Credit"};
    CFloatField fld_b4_T224 {this, "fld_b4_T224", FieldOptions().noEntry().calculated()};
    CFloatField fld_T224Credit {this, "fld_T224Credit"};
    CFloatField fld_b4_AgeCredit {this, "fld_b4_AgeCredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_AgeCredit {this, "fld_AgeCredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_NS_tax {this, "fld_NS_tax", FieldOptions().noEntry().calculated()};
    CStringField fld_childname_1 {this, "fld_childname_1", FieldOptions().maxLength(120)};
    CStringField fld_relation_1 {this, "fld_relation_1", FieldOptions().maxLength(40)};
    CDateField fld_date_1 {this, "fld_date_1", FieldOptions().attr(FieldAttr::Keep)};
    // Each child's eligible months, of the year's 12.
    CFloatField fld_month_1 {this, "fld_month_1", TypedHold::monthsOfTheYear()};
    CStringField fld_childname_2 {this, "fld_childname_2", FieldOptions().maxLength(120)};
    CStringField fld_relation_2 {this, "fld_relation_2", FieldOptions().maxLength(40)};
    CDateField fld_date_2 {this, "fld_date_2", FieldOptions().attr(FieldAttr::Keep)};
    CFloatField fld_month_2 {this, "fld_month_2", TypedHold::monthsOfTheYear()};
    CStringField fld_childname_3 {this, "fld_childname_3", FieldOptions().maxLength(120)};
    CStringField fld_relation_3 {this, "fld_relation_3", FieldOptions().maxLength(40)};
    CDateField fld_date_3 {this, "fld_date_3", FieldOptions().attr(FieldAttr::Keep)};
    CFloatField fld_month_3 {this, "fld_month_3", TypedHold::monthsOfTheYear()};
    CStringField fld_childname_4 {this, "fld_childname_4", FieldOptions().maxLength(120)};
    CStringField fld_relation_4 {this, "fld_relation_4", FieldOptions().maxLength(40)};
    CDateField fld_date_4 {this, "fld_date_4", FieldOptions().attr(FieldAttr::Keep)};
    CFloatField fld_month_4 {this, "fld_month_4", TypedHold::monthsOfTheYear()};
    CStringField fld_childname_5 {this, "fld_childname_5", FieldOptions().maxLength(120)};
    CStringField fld_relation_5 {this, "fld_relation_5", FieldOptions().maxLength(40)};
    CDateField fld_date_5 {this, "fld_date_5", FieldOptions().attr(FieldAttr::Keep)};
    CFloatField fld_month_5 {this, "fld_month_5", TypedHold::monthsOfTheYear()};
    CStringField fld_childname_6 {this, "fld_childname_6", FieldOptions().maxLength(120)};
    CStringField fld_relation_6 {this, "fld_relation_6", FieldOptions().maxLength(40)};
    CDateField fld_date_6 {this, "fld_date_6", FieldOptions().attr(FieldAttr::Keep)};
    CFloatField fld_month_6 {this, "fld_month_6", TypedHold::monthsOfTheYear()};
    CFloatField fld_month_total {this, "fld_month_total", FieldOptions().noEntry().calculated()};
    // Schedule B's allowable amount under the 90 % test, which caps line 61500; a
    // later edition's field, after all the others.
    CFloatField fld_6150_allowable {this,
        "fld_6150_allowable",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V66082)};
    // The person's own prison answer beside the spouse's, a later edition's field: confined on
    // December 31 for more than six months of the year, they may not claim the low-income tax
    // reduction. An older file reads as not confined.
    CBoolField fld_inprison {this, "fld_inprison", FieldOptions().storedSince(FileVersion::V66085)};

    // Working amount of line 58120; not registered.
    CFloatField m_spouseBaseAmount {};
    int m_nBankruptMonths = 0;
    bool m_bEligibleDepClaimed = false;
    bool m_bLowIncEligiblePerson = false;
    double m_dIncomeForSupplement = 0.0;
    int m_nDepChildren = 0;
    // What the low-income tax reduction would take off line 60 while this person does not claim
    // it.
    double m_dUnclaimedReduction = 0.0;
    // Also the person the manager finds eligible, older than 18 or with a spouse or a child, and
    // not confined to a prison.
    bool mayTakeLowIncomeReduction() const override;

private:
    // An income-tested supplement of the year's personal amounts.
    double supplement(double maximum, double threshold, double rate) const;
    void clearLowIncomeReduction();
};
