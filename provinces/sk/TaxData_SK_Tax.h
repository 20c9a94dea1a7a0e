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
#include "OwnWorksheet.h"
#include "RegistrationPoint.h"

#include <list>

// SK428: Saskatchewan tax on taxable income (Part A), the non-refundable credits (Part B), the
// Saskatchewan tax after the credits of Part C and the chart of dependent children. The manager
// fills the inputs and calls the calculation members in the order of a pass; the m_ members are
// set by the manager and not stored.
class TaxData_SK_Tax : public CProvinceTaxData_Form
{
    Q_OBJECT

public:
    static constexpr int DependantSheets = 3;
    static constexpr int ChartRows = 4;

    TaxData_SK_Tax();
    ~TaxData_SK_Tax() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Part A and the credit amounts up to line 58480, which SK(S11) reads.
    int CalculateBeforeS11();
    // The children of the dependant list who count on line 58209.
    int CalculateMaxF6370() const;
    // Lines 58800 to the tax after the additional tax for minimum tax purposes.
    int CalculateBeforeForeignTaxCredit();
    double getAmountForfld_t2036_4c() const { return fld_after_t691.value; }
    // Multi-jurisdiction part, foreign tax, political and venture capital credits.
    int CalculateBeforeF6356();
    int CalculateBeforeF6364();
    int CalculateTax();

    // The dependant count of line 58209 as a whole number; a stored count out of range or not a
    // number is clamped first.
    int childCount() const;
    // Fills the chart of dependent children from the dependants who count on line 58209: name,
    // relationship and birth date. Social insurance numbers are left as they are; the rows after
    // the children are emptied. Returns the number of rows filled.
    int fillChartFromDependants();
    int fillChartFromDependants(const DependantInfoStruct *deps);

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
    CFloatField fld_Spouse236FromT1 {this, "fld_Spouse236FromT1"};
    CFloatField fld_spouse_amount {this, "fld_spouse_amount", FieldOptions().code(58120).extra(1)};
    CFloatField fld_dep_base_amt {this, "fld_dep_base_amt", FieldOptions().noEntry().calculated()};
    CFloatField fld_Dep236FromT1 {this, "fld_Dep236FromT1", FieldOptions().noEntry().calculated()};
    CFloatField fld_dep_amount {this, "fld_dep_amount", FieldOptions().code(58160).extra(1)};
    CFloatField fld_infirmdep_amount {
        this, "fld_infirmdep_amount", FieldOptions().code(58200).extra(1)};
    // The count of children.
    CFloatField fld_6370 {this,
        "fld_6370",
        TypedHold::zeroOrMore(Counted::Children),
        FieldOptions().code(58209).extra(1)};
    CBoolField fld_6370_overwrite {this, "fld_6370_overwrite"};
    CFloatField fld_5821 {
        this, "fld_5821", FieldOptions().code(58210).noEntry().calculated().extra(1)};
    CFloatField fld_5822 {this, "fld_5822", FieldOptions().code(58220).extra(1)};
    CFloatField fld_after_58220 {this, "fld_after_58220", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_58240 {this, "fld_b4_58240", FieldOptions().noEntry().calculated()};
    CFloatField fld_cpp_emp {this, "fld_cpp_emp", FieldOptions().code(58240).extra(3)};
    CFloatField fld_cpp_emp_rc269 {
        this, "fld_cpp_emp_rc269", FieldOptions().storedSince(FileVersion::V65922)};
    CFloatField fld_cpp_self {this, "fld_cpp_self", FieldOptions().code(58280).extra(3)};
    CFloatField fld_ei {this, "fld_ei", FieldOptions().code(58300).extra(3)};
    CFloatField fld_5829 {this, "fld_5829", FieldOptions().code(58305).extra(3)};
    CBoolField fld_ws_b58315 {this, "fld_ws_b58315"};
    CFloatField fld_58315 {this, "fld_58315", FieldOptions().code(58315).extra(1)};
    CBoolField fld_ws_b58316 {this, "fld_ws_b58316"};
    CFloatField fld_58316 {this, "fld_58316", FieldOptions().code(58316).extra(1)};
    CBoolField fld_ws_b58317 {this, "fld_ws_b58317"};
    CFloatField fld_58317 {this, "fld_58317", FieldOptions().code(58317).extra(1)};
    CFloatField fld_58357 {this, "fld_58357", FieldOptions().code(58357).extra(1)};
    CFloatField fld_after_58357 {this, "fld_after_58357", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_58360 {this, "fld_b4_58360", FieldOptions().noEntry().calculated()};
    CFloatField fld_pension_inc {this, "fld_pension_inc", FieldOptions().code(58360).extra(1)};
    CFloatField fld_caregiver {this, "fld_caregiver", FieldOptions().code(58400).extra(1)};
    CFloatField fld_b4_58440 {this, "fld_b4_58440"};
    CFloatField fld_disability {this, "fld_disability", FieldOptions().code(58440).extra(1)};
    CFloatField fld_disability_transfer {
        this, "fld_disability_transfer", FieldOptions().code(58480).extra(1)};
    CFloatField fld_after_58480 {this, "fld_after_58480"};
    CFloatField fld_studentloan {this, "fld_studentloan", FieldOptions().code(58520).extra(1)};
    CFloatField fld_tuition {this, "fld_tuition", FieldOptions().code(58560).extra(1)};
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
    CFloatField fld_5880 {this, "fld_5880", FieldOptions().code(58800).extra(1)};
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
    CFloatField fld_before_6355 {this, "fld_before_6355"};
    CFloatField fld_6355 {this, "fld_6355", FieldOptions().code(61499).extra(3)};
    CFloatField fld_before_6151 {this, "fld_before_6151"};
    CFloatField fld_6151 {this, "fld_6151", FieldOptions().code(61510).extra(3)};
    CFloatField fld_after_6151 {this, "fld_after_6151", FieldOptions().noEntry().calculated()};
    CFloatField fld_6150_1 {this, "fld_6150_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_6152 {this, "fld_6152", FieldOptions().code(61520).extra(3)};
    CFloatField fld_427FromS1 {this, "fld_427FromS1"};
    CFloatField fld_6154 {
        this, "fld_6154", FieldOptions().code(61540).noEntry().calculated().extra(3)};
    CFloatField fld_after_6154 {this, "fld_after_6154", FieldOptions().noEntry().calculated()};
    CFloatField fld_before_AMT {this, "fld_before_AMT", FieldOptions().noEntry().calculated()};
    CFloatField fld_fromT691 {this, "fld_fromT691", FieldOptions().noEntry().calculated()};
    CFloatField fld_minimum_tax {this, "fld_minimum_tax"};
    CFloatField fld_after_t691 {this, "fld_after_t691", FieldOptions().noEntry().calculated()};
    CPercentField fld_t2203_sk_percent {this, "fld_t2203_sk_percent", FieldOptions().noEntry()};
    CFloatField fld_t2203_sk_53 {this, "fld_t2203_sk_53"};
    CFloatField fld_t2203_line58335836 {this, "fld_t2203_line58335836"};
    CFloatField fld_t2203_line58335836_credit {this, "fld_t2203_line58335836_credit"};
    CFloatField fld_t2203_DivCredit {this, "fld_t2203_DivCredit"};
    CFloatField fld_t2203_after_DivCredit {this, "fld_t2203_after_DivCredit"};
    CPercentField fld_t2203_not_sk_percent {
        this, "fld_t2203_not_sk_percent", FieldOptions().noEntry()};
    CFloatField fld_t2203_line_tmp28 {this, "fld_t2203_line_tmp28"};
    CFloatField fld_t2203_line_tmp29 {this, "fld_t2203_line_tmp29"};
    CFloatField fld_foreign_tax_credit {this, "fld_foreign_tax_credit"};
    CFloatField fld_after_T2036 {this, "fld_after_T2036", FieldOptions().noEntry().calculated()};
    CFloatField fld_6368 {this, "fld_6368", FieldOptions().code(63554).extra(1)};
    CFloatField fld_polcredit {this, "fld_polcredit"};
    CFloatField fld_after_polcredit {
        this, "fld_after_polcredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_vc_sk {this, "fld_vc_sk"};
    CFloatField fld_vc_fed {this, "fld_vc_fed"};
    CFloatField fld_6374 {
        this, "fld_6374", FieldOptions().code(63557).noEntry().calculated().extra(3)};
    CFloatField fld_after_6374 {this, "fld_after_6374", FieldOptions().noEntry().calculated()};
    CFloatField fld_mineralcredit {this, "fld_mineralcredit"};
    CFloatField fld_after_mineralcredit {
        this, "fld_after_mineralcredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_gradtuition_credit {
        this, "fld_gradtuition_credit", FieldOptions().code(63640).extra(3)};
    CFloatField fld_SK_tax {this, "fld_SK_tax", FieldOptions().noEntry().calculated()};

    struct ChildRow
    {
        CStringField name {FieldOptions().maxLength(120)};
        CStringField relation {FieldOptions().maxLength(40)};
        CDateField birthDate {FieldOptions().attr(FieldAttr::Keep)};
        CStringField sin {FieldOptions().maxLength(20)};
    };
    ChildRow fld_children[ChartRows];
    RegistrationPoint m_rowsHere {[this] {
        registerRows();
    }};
    // Schedule B's allowable amount under the 90 % test, which caps line 61500; a
    // later edition's field, after all the others.
    CFloatField fld_6150_allowable {this,
        "fld_6150_allowable",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V66082)};

    OwnWorksheet<CWSAgeAmtData> fld_5808 {this, "fld_5808", FileVersion::V65809};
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
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep1 {this, "fld_5872_dep1", 0.0, 0.0, 0.0};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep2 {this, "fld_5872_dep2", 0.0, 0.0, 0.0};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep3 {this, "fld_5872_dep3", 0.0, 0.0, 0.0};
    OwnWorksheet<CWSDividendTaxCreditData> fld_ws_6152 {this, "fld_ws_6152"};

    CFloatField m_spouseAmountBase {};
    double m_dSpouseTaxableIncome = 0.0;
    // Whether this person claims the dependent children, which of a couple only one does.
    bool m_bClaimsChildren = true;
    // The T1's answers for lines 31220 and 31240, which claim lines 58315 and 58316 as well.
    bool m_bFirefighterOnT1 = false;
    bool m_bSearchAndRescueOnT1 = false;

private:
    void registerRows();
    // Whether a dependant of the list counts as a child on line 58209.
    static bool countsAsChild(const struct _OneDependantInfoStru &dependant);
};
