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
#include "OwnWorksheet.h"
#include "PEYear.h"

#include <list>

// PE428: Prince Edward Island tax on taxable income, the non-refundable credits, the surtax, the
// low-income tax reduction and the credits of Part C. The manager fills the inputs and calls the
// calculation members in the order of a pass; the m_ members are set by the manager and not
// stored.
class TaxData_PE_Tax : public CProvinceTaxData_Form
{
    Q_OBJECT

public:
    static constexpr int DependantSheets = 3;
    static constexpr int ChartRows = 5;

    TaxData_PE_Tax();
    ~TaxData_PE_Tax() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Part A and the credit amounts up to line 58480, which PE(S11) reads.
    int CalculateBeforeS11();
    int CalculateLine5848ByWorkSheet() override;
    // The rest of Part B and Part C up to the base of the foreign tax credit.
    int CalculateBeforeForeignTaxCredit();
    double getAmountForfld_t2036_4c() const { return fld_before_T2036.value; }
    // The rest of Part C.
    int CalculateTax();

    // The political contribution credit: 75 % of the first 100, 50 % of the next 450, 33.33 % of
    // the next 600, at most 500.
    static double politicalCredit(double contributions);

    CFloatField *chartMonths(int index0);
    // The chart of young children, one row a child the months of line 58229 count, in the
    // dependants' order; the rows after them are emptied.
    void fillChartFromDependants(const DependantInfoStruct *deps);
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
    CFloatField fld_base_amount {this, "fld_base_amount", FieldOptions().code(58040).extra(1)};
    CFloatField fld_age_amount {this, "fld_age_amount", FieldOptions().code(58080).extra(1)};
    OwnWorksheet<CWSAgeAmtData> fld_5808 {this, "fld_5808"};
    // The spouse base amount of line 11: recomputed on every run, so never stored.
    CFloatField fld_spouse_baseamt {};
    CFloatField fld_Spouse236FromT1 {this, "fld_Spouse236FromT1"};
    CFloatField fld_spouse_amount {this, "fld_spouse_amount", FieldOptions().code(58120).extra(1)};
    CFloatField fld_dep_base_amt {this, "fld_dep_base_amt", FieldOptions().noEntry().calculated()};
    CFloatField fld_Dep236FromT1 {this, "fld_Dep236FromT1", FieldOptions().noEntry().calculated()};
    CFloatField fld_dep_amount {this, "fld_dep_amount", FieldOptions().code(58160).extra(1)};
    OwnWorksheet<CWSDepAmtData> fld_5816_dep {this, "fld_5816_dep"};
    CFloatField fld_infirmdep_amount {
        this, "fld_infirmdep_amount", FieldOptions().code(58200).extra(1)};
    OwnWorksheet<CWSInfirmDepAmtData> fld_5820_dep1 {this, "fld_5820_dep1"};
    OwnWorksheet<CWSInfirmDepAmtData> fld_5820_dep2 {this, "fld_5820_dep2"};
    OwnWorksheet<CWSInfirmDepAmtData> fld_5820_dep3 {this, "fld_5820_dep3"};
    // Line 58229: the eligible months of every young child together, at most the children's
    // months.
    CFloatField fld_YoungChild_Month {this,
        "fld_YoungChild_Month",
        TypedHold::upTo(Counted::Months, [this] { return childrenMonths(); }),
        FieldOptions().code(58229)};
    CBoolField fld_YoungChild_Month_overwrite {this, "fld_YoungChild_Month_overwrite"};
    CFloatField fld_YoungChild_Amount {
        this, "fld_YoungChild_Amount", FieldOptions().code(58230).noEntry().calculated().extra(1)};
    CStringField fld_child_name_1 {this, "fld_child_name_1", FieldOptions().maxLength(80)};
    CStringField fld_relation_1 {this, "fld_relation_1", FieldOptions().maxLength(40)};
    CDateField fld_child_bdate_1 {this, "fld_child_bdate_1", FieldOptions().attr(FieldAttr::Keep)};
    // Each child's eligible months, of the year's 12.
    CFloatField fld_child_months_1 {this, "fld_child_months_1", TypedHold::monthsOfTheYear()};
    CStringField fld_child_name_2 {this, "fld_child_name_2", FieldOptions().maxLength(80)};
    CStringField fld_relation_2 {this, "fld_relation_2", FieldOptions().maxLength(40)};
    CDateField fld_child_bdate_2 {this, "fld_child_bdate_2", FieldOptions().attr(FieldAttr::Keep)};
    CFloatField fld_child_months_2 {this, "fld_child_months_2", TypedHold::monthsOfTheYear()};
    CStringField fld_child_name_3 {this, "fld_child_name_3", FieldOptions().maxLength(80)};
    CStringField fld_relation_3 {this, "fld_relation_3", FieldOptions().maxLength(40)};
    CDateField fld_child_bdate_3 {this, "fld_child_bdate_3", FieldOptions().attr(FieldAttr::Keep)};
    CFloatField fld_child_months_3 {this, "fld_child_months_3", TypedHold::monthsOfTheYear()};
    CStringField fld_child_name_4 {this, "fld_child_name_4", FieldOptions().maxLength(80)};
    CStringField fld_relation_4 {this, "fld_relation_4", FieldOptions().maxLength(40)};
    CDateField fld_child_bdate_4 {this, "fld_child_bdate_4", FieldOptions().attr(FieldAttr::Keep)};
    CFloatField fld_child_months_4 {this, "fld_child_months_4", TypedHold::monthsOfTheYear()};
    CStringField fld_child_name_5 {this, "fld_child_name_5", FieldOptions().maxLength(80)};
    CStringField fld_relation_5 {this, "fld_relation_5", FieldOptions().maxLength(40)};
    CDateField fld_child_bdate_5 {this, "fld_child_bdate_5", FieldOptions().attr(FieldAttr::Keep)};
    CFloatField fld_child_months_5 {this, "fld_child_months_5", TypedHold::monthsOfTheYear()};
    CFloatField fld_child_months_total {
        this, "fld_child_months_total", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_58230 {this, "fld_after_58230", FieldOptions().noEntry().calculated()};
    CFloatField fld_cpp_emp {this, "fld_cpp_emp", FieldOptions().code(58240).extra(3)};
    CFloatField fld_cpp_emp_rc269 {this, "fld_cpp_emp_rc269"};
    CFloatField fld_cpp_self {this, "fld_cpp_self", FieldOptions().code(58280).extra(3)};
    CFloatField fld_ei {this, "fld_ei", FieldOptions().code(58300).extra(3)};
    CFloatField fld_5829 {this, "fld_5829", FieldOptions().code(58305).extra(3)};
    CFloatField fld_after_58305 {this, "fld_after_58305", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_58360 {this, "fld_b4_58360", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_58360_1 {this, "fld_b4_58360_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_pension_inc {this, "fld_pension_inc", FieldOptions().code(58360).extra(1)};
    CFloatField fld_58365 {this, "fld_58365", FieldOptions().code(58365).extra(1)};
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
    CFloatField fld_5850 {this, "fld_5850", FieldOptions().code(58500).extra(1)};
    CFloatField fld_after_58500 {this, "fld_after_58500", FieldOptions().noEntry().calculated()};
    CFloatField fld_studentloan {this, "fld_studentloan", FieldOptions().code(58520).extra(1)};
    CFloatField fld_tuition {this, "fld_tuition", FieldOptions().code(58560).extra(1)};
    CFloatField fld_5860 {this, "fld_5860", FieldOptions().code(58600).extra(1)};
    OwnWorksheet<DataWS58600> fld_ws_58600 {this, "fld_ws_58600"};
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
    CFloatField fld_3PercentLine236_MedBase {this, "fld_3PercentLine236_MedBase"};
    CFloatField fld_before_5872 {this, "fld_before_5872"};
    CFloatField fld_5872 {this, "fld_5872", FieldOptions().code(58729).extra(1)};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep1 {
        this, "fld_5872_dep1", PEYear.row.medicalFloor, PEYear.row.medicalRate, 0.0};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep2 {
        this, "fld_5872_dep2", PEYear.row.medicalFloor, PEYear.row.medicalRate, 0.0};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep3 {
        this, "fld_5872_dep3", PEYear.row.medicalFloor, PEYear.row.medicalRate, 0.0};
    CFloatField fld_5876 {
        this, "fld_5876", FieldOptions().code(58769).noEntry().calculated().extra(1)};
    CFloatField fld_5880 {this, "fld_5880", FieldOptions().code(58800).extra(1)};
    CFloatField fld_nonref_rate {this, "fld_nonref_rate", FieldOptions().noEntry().calculated()};
    CFloatField fld_5884 {
        this, "fld_5884", FieldOptions().code(58840).noEntry().calculated().extra(1)};
    CFloatField fld_345FromS9 {this, "fld_345FromS9"};
    CFloatField fld_345S9Credit {this, "fld_345S9Credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_347FromS9 {this, "fld_347FromS9"};
    CFloatField fld_347S9Credit {this, "fld_347S9Credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_5896 {
        this, "fld_5896", FieldOptions().code(58969).noEntry().calculated().extra(1)};
    CFloatField fld_6150 {
        this, "fld_6150", FieldOptions().code(61500).noEntry().calculated().extra(1)};
    CFloatField fld_before_6151 {this, "fld_before_6151", FieldOptions().noEntry().calculated()};
    CFloatField fld_6151 {this, "fld_6151", FieldOptions().code(61510).extra(3)};
    CFloatField fld_after_6151 {this, "fld_after_6151", FieldOptions().noEntry().calculated()};
    CFloatField fld_6150_1 {this, "fld_6150_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_61520 {this, "fld_b4_61520", FieldOptions().noEntry().calculated()};
    CFloatField fld_6152 {this, "fld_6152", FieldOptions().code(61520).extra(3)};
    OwnWorksheet<CWSDividendTaxCreditData> fld_ws_6152 {this, "fld_ws_6152"};
    CFloatField fld_427FromS1 {this, "fld_427FromS1"};
    CFloatField fld_6154 {
        this, "fld_6154", FieldOptions().code(61540).noEntry().calculated().extra(3)};
    CFloatField fld_after_6154 {this, "fld_after_6154", FieldOptions().noEntry().calculated()};
    CFloatField fld_before_AMT {this, "fld_before_AMT", FieldOptions().noEntry().calculated()};
    CFloatField fld_fromT691 {this, "fld_fromT691"};
    CFloatField fld_minimum_tax {this, "fld_minimum_tax"};
    CFloatField fld_after_AMT {this, "fld_after_AMT", FieldOptions().noEntry().calculated()};
    CPercentField fld_t2203_pe_percent {this, "fld_t2203_pe_percent", FieldOptions().noEntry()};
    CFloatField fld_t2203_pe_50 {this, "fld_t2203_pe_50"};
    CFloatField fld_t2203_line58335836 {this, "fld_t2203_line58335836"};
    CFloatField fld_t2203_line58335836_credit {this, "fld_t2203_line58335836_credit"};
    CFloatField fld_t2203_DivCredit {this, "fld_t2203_DivCredit"};
    CFloatField fld_t2203_after_DivCredit {this, "fld_t2203_after_DivCredit"};
    CPercentField fld_t2203_not_pe_percent {
        this, "fld_t2203_not_pe_percent", FieldOptions().noEntry()};
    CFloatField fld_t2203_line_tmp28 {this, "fld_t2203_line_tmp28"};
    CFloatField fld_t2203_line_tmp29 {this, "fld_t2203_line_tmp29"};
    CFloatField fld_surtax_a {this, "fld_surtax_a", FieldOptions().noEntry().calculated()};
    CFloatField fld_t2203_surtax_b {this, "fld_t2203_surtax_b"};
    CFloatField fld_t2203_surtax_c {this, "fld_t2203_surtax_c"};
    CPercentField fld_t2203_pe_percent2 {this, "fld_t2203_pe_percent2", FieldOptions().noEntry()};
    CFloatField fld_surtax {this, "fld_surtax", FieldOptions().noEntry().calculated()};
    CFloatField fld_before_6342 {this, "fld_before_6342", FieldOptions().noEntry().calculated()};
    CFloatField fld_6342 {this, "fld_6342", FieldOptions().code(63360).extra(3)};
    CFloatField fld_tax_b4_lowinccredit {
        this, "fld_tax_b4_lowinccredit", FieldOptions().noEntry().calculated()};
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
    CFloatField fld_Line62 {this, "fld_Line62", FieldOptions().noEntry().calculated()};
    // The 2023 form has no such box: a new form claims the reduction, the user may clear it.
    CBoolField fld_bClaimLowIncCredit {
        this, "fld_bClaimLowIncCredit", FieldOptions().defaultValue(1)};
    CFloatField fld_63370 {
        this, "fld_63370", FieldOptions().code(63370).noEntry().calculated().extra(1)};
    CFloatField fld_63380 {
        this, "fld_63380", FieldOptions().code(63380).noEntry().calculated().extra(1)};
    CFloatField fld_63390 {
        this, "fld_63390", FieldOptions().code(63390).noEntry().calculated().extra(1)};
    CBoolField fld_spouseinprison {this, "fld_spouseinprison"};
    CFloatField fld_63400 {
        this, "fld_63400", FieldOptions().code(63400).noEntry().calculated().extra(1)};
    CFloatField fld_63410 {
        this, "fld_63410", FieldOptions().code(63410).noEntry().calculated().extra(1)};
    // The count of dependent children, none below 0.
    CFloatField fld_6099 {this,
        "fld_6099",
        TypedHold::zeroOrMore(Counted::Children),
        FieldOptions().code(60999).extra(1)};
    CBoolField fld_6099_overwrite {this, "fld_6099_overwrite"};
    CFloatField fld_6099_credit {this, "fld_6099_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_6099 {this, "fld_after_6099", FieldOptions().noEntry().calculated()};
    CFloatField fld_adjusted_family_inc_1 {
        this, "fld_adjusted_family_inc_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_lowinc_baseamt {
        this, "fld_after_lowinc_baseamt", FieldOptions().noEntry().calculated()};
    CFloatField fld_63 {this, "fld_63", FieldOptions().code(63).noEntry().calculated()};
    CFloatField fld_lowincome_tax_reduction {
        this, "fld_lowincome_tax_reduction", FieldOptions().noEntry().calculated()};
    CFloatField fld_before_T2036 {this, "fld_before_T2036", FieldOptions().noEntry().calculated()};
    CFloatField fld_foreign_taxcredit {this, "fld_foreign_taxcredit"};
    CFloatField fld_after_T2036 {this, "fld_after_T2036", FieldOptions().noEntry().calculated()};
    CFloatField fld_6338 {this, "fld_6338", FieldOptions().code(63420).extra(1)};
    CFloatField fld_polcredit {this, "fld_polcredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_polcredit {
        this, "fld_after_polcredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_6350 {this, "fld_6350", FieldOptions().code(63500).extra(1)};
    CFloatField fld_after_6350 {this, "fld_after_6350"};
    CFloatField fld_equit_taxcredit {
        this, "fld_equit_taxcredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_PE_tax {this, "fld_PE_tax", FieldOptions().noEntry().calculated()};
    CBoolField fld_bFireFighterCredit {this, "fld_bFireFighterCredit"};
    CFloatField fld_6351 {
        this, "fld_6351", FieldOptions().code(6351).noEntry().calculated().extra(1)};
    CFloatField fld_lowincome_tax_reduction_1 {
        this, "fld_lowincome_tax_reduction_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_tax_b4_lowinccredit_1 {
        this, "fld_tax_b4_lowinccredit_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_unused_lowinccredit {
        this, "fld_unused_lowinccredit", FieldOptions().noEntry().calculated()};
    // Schedule B's allowable amount under the 90 % test, which caps line 61500; a
    // later edition's field, after all the others.
    CFloatField fld_6150_allowable {this,
        "fld_6150_allowable",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V66082)};
    // The person's own prison answer beside the spouse's, a later edition's field: confined on
    // December 31 for more than six months of the year, they may not claim the low-income tax
    // reduction. An older file reads as not confined.
    CBoolField fld_inprison {this, "fld_inprison", FieldOptions().storedSince(FileVersion::V66085)};

    int m_bankruptMonths = 0;
    bool m_bCanClaimSpouse = false;
    bool m_bEligibleDepClaimed = false;
    bool m_bSpouse65 = false;
    // Of a couple only the spouse with the lower net income claims the young children.
    bool m_bClaimsYoungChildren = true;

    // Whether line 68 keeps the spouse's unused reduction as typed: the filer claims none of
    // their own and the spouse's return is not in the file.
    bool keepsTypedSpouseReduction() const;
    // Also not confined to a prison.
    bool mayTakeLowIncomeReduction() const override;

private:
    // The steps of CalculateBeforeForeignTaxCredit, in their order.
    void calculateNonRefundableCredits();
    void calculateTaxAfterCredits();
    // The Island share of a multi-jurisdiction return and the surtax.
    void calculateIslandShareAndSurtax();
    // The low-income tax reduction: who may claim it and how much.
    void calculateLowIncomeReduction();
    // The T1 tells whether the spouse amount may be claimed.
    bool maySpouseBeClaimed() const override;
};
