#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CProvinceTaxData_Form.h"
#include "CWSAgeAmtData.h"
#include "CWSDepAmtData.h"
#include "CWSDisabilityAmtData.h"
#include "CWSDisabilityTransferAmtData.h"
#include "CWSDividendTaxCreditData.h"
#include "CWSInfirmDepAmtData.h"
#include "CWSMedicalExpAdjustmentData.h"
#include "DataWSAdoptionExpense.h"
#include "ONYear.h"
#include "OwnWorksheet.h"

#include <list>

// ON428: Ontario tax on taxable income, non-refundable credits, surtax, reduction, health
// premium and the resulting Ontario tax. The manager fills the inputs and calls the calculation
// members in the order of a pass; the members marked "manager" are not stored.
class TaxData_ON_Tax : public CProvinceTaxData_Form
{
    Q_OBJECT

public:
    TaxData_ON_Tax();
    ~TaxData_ON_Tax() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Part A and the credit amounts that Schedule ON(S11) reads.
    int CalculateBeforeOntS11();
    int CalculateLine58185ByWorkSheet();
    int CalculateAdoptionAmount();
    // Part B totals and Part C to line 81. The first call (true) only finds the tax the foreign
    // tax credit forms need; the second leaves line 81.
    int CalculateLine81(bool forT2036);
    int calculateAMT();
    double getAmountForfld_t2036_4c() const { return m_dAmountForT2036Line4c; }
    int CalculateForeignTaxCredit();
    int CalculateB4HealthPremium();
    int calculateOHP();
    int CalculateTax();

    int _validateDepIDDuplicated(
        std::list<CString> &messages, int *ids, int count, const char *text);
    int _validateInfirmDep(std::list<CString> &messages, int *ids, int count);

    // The caregiver worksheets in worksheet order.
    CWSInfirmDepAmtData *caregiverWorksheet(int index0);

    CFloatField fld_t1_260 {this, "fld_t1_260", FieldOptions().noEntry().calculated()};
    CFloatField fld_t1_260_1 {this, "fld_t1_260_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_base_inc {this, "fld_base_inc", FieldOptions().noEntry().calculated()};
    CFloatField fld_margin_inc {this, "fld_margin_inc", FieldOptions().noEntry().calculated()};
    CFloatField fld_tax_rate {this, "fld_tax_rate", FieldOptions().noEntry().calculated()};
    CFloatField fld_margin_tax {this, "fld_margin_tax", FieldOptions().noEntry().calculated()};
    CFloatField fld_base_tax {this, "fld_base_tax", FieldOptions().noEntry().calculated()};
    CFloatField fld_tax_inc_tax {this, "fld_tax_inc_tax", FieldOptions().noEntry().calculated()};
    CBoolField fld_bclaimspouseamount {this, "fld_bclaimspouseamount"};
    CFloatField fld_5804 {this, "fld_5804", FieldOptions().code(58040).extra(1)};
    CFloatField fld_AgeAmount {this, "fld_AgeAmount", FieldOptions().code(58080).extra(1)};
    OwnWorksheet<CWSAgeAmtData> fld_5808 {this, "fld_5808"};
    CFloatField fld_Spouse236FromT1 {this, "fld_Spouse236FromT1"};
    CFloatField fld_5812 {this, "fld_5812", FieldOptions().code(58120).extra(1)};
    CFloatField fld_dep_base_amt {this, "fld_dep_base_amt", FieldOptions().noEntry().calculated()};
    CFloatField fld_Dep236FromT1 {this, "fld_Dep236FromT1", FieldOptions().noEntry().calculated()};
    CFloatField fld_5816 {this, "fld_5816", FieldOptions().code(58160).extra(1)};
    OwnWorksheet<CWSDepAmtData> fld_5816_dep {this, "fld_5816_dep"};
    CFloatField fld_5819 {this, "fld_5819", FieldOptions().code(58185).extra(1)};
    OwnWorksheet<CWSInfirmDepAmtData> fld_5819_dep0 {this, "fld_5819_dep0"};
    OwnWorksheet<CWSInfirmDepAmtData> fld_5819_dep1 {this, "fld_5819_dep1"};
    OwnWorksheet<CWSInfirmDepAmtData> fld_5819_dep2 {this, "fld_5819_dep2"};
    OwnWorksheet<CWSInfirmDepAmtData> fld_5819_dep3 {this, "fld_5819_dep3"};
    CFloatField fld_after_58185 {this, "fld_after_58185", FieldOptions().noEntry().calculated()};
    CFloatField fld_5824 {this, "fld_5824", FieldOptions().code(58240).extra(3)};
    CFloatField fld_5824_rc269 {this, "fld_5824_rc269"};
    CFloatField fld_5828 {this, "fld_5828", FieldOptions().code(58280).extra(3)};
    CFloatField fld_5832 {this, "fld_5832", FieldOptions().code(58300).extra(3)};
    CFloatField fld_5829 {this, "fld_5829", FieldOptions().code(58305).extra(3)};
    CFloatField fld_5833 {
        this, "fld_5833", FieldOptions().code(58330).noEntry().calculated().extra(1)};
    OwnWorksheet<DataWSAdoptionExpense> fld_ws58330 {this, "fld_ws58330"};
    CFloatField fld_after_5833 {this, "fld_after_5833", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_58360 {this, "fld_b4_58360", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_58360_1 {this, "fld_b4_58360_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_5836 {this, "fld_5836", FieldOptions().code(58360).extra(1)};
    CFloatField fld_ws5836_2 {this, "fld_ws5836_2"};
    CFloatField fld_ws5836_4 {this, "fld_ws5836_4"};
    CFloatField fld_ws5836_5 {this, "fld_ws5836_5"};
    CFloatField fld_b4_58440 {this, "fld_b4_58440"};
    CFloatField fld_DisabilityAmt {this, "fld_DisabilityAmt", FieldOptions().code(58440).extra(1)};
    OwnWorksheet<CWSDisabilityAmtData> fld_5844 {this, "fld_5844"};
    CFloatField fld_5848 {this, "fld_5848", FieldOptions().code(58480).extra(1)};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep1 {this, "fld_5848_dep1"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep2 {this, "fld_5848_dep2"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep3 {this, "fld_5848_dep3"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep4 {this, "fld_5848_dep4"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep5 {this, "fld_5848_dep5"};
    CFloatField fld_after_58480 {this, "fld_after_58480"};
    CFloatField fld_5852 {this, "fld_5852", FieldOptions().code(58520).extra(1)};
    CFloatField fld_5856 {this, "fld_5856", FieldOptions().code(58560).extra(1)};
    CFloatField fld_5864 {this, "fld_5864", FieldOptions().code(58640).extra(1)};
    CFloatField fld_b4_med {this, "fld_b4_med", FieldOptions().noEntry().calculated()};
    CFloatField fld_5868 {this, "fld_5868", FieldOptions().code(58689).extra(1)};
    CFloatField fld_ws_5868 {this, "fld_ws_5868", FieldOptions().storedSince(FileVersion::V65590)};
    CFloatField fld_ws_5868_1 {
        this, "fld_ws_5868_1", FieldOptions().storedSince(FileVersion::V65590)};
    CFloatField fld_ws_5868_2 {
        this, "fld_ws_5868_2", FieldOptions().storedSince(FileVersion::V65590)};
    CFloatField fld_ws_5868_3 {
        this, "fld_ws_5868_3", FieldOptions().storedSince(FileVersion::V65590)};
    CFloatField fld_ws_5868_4 {
        this, "fld_ws_5868_4", FieldOptions().storedSince(FileVersion::V65590)};
    CFloatField fld_F23600 {this, "fld_F23600", FieldOptions().noEntry().calculated()};
    CFloatField fld_3PcntF23600 {this, "fld_3PcntF23600", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_5868 {this, "fld_after_5868"};
    CFloatField fld_b4_5872 {this, "fld_b4_5872", FieldOptions().noEntry().calculated()};
    CFloatField fld_5872 {this, "fld_5872", FieldOptions().code(58729).extra(1)};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep1 {this,
        "fld_5872_dep1",
        ONYear.row.medicalFloor,
        ONYear.row.medicalRate,
        ONYear.row.medicalDependantMaximum};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep2 {this,
        "fld_5872_dep2",
        ONYear.row.medicalFloor,
        ONYear.row.medicalRate,
        ONYear.row.medicalDependantMaximum};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep3 {this,
        "fld_5872_dep3",
        ONYear.row.medicalFloor,
        ONYear.row.medicalRate,
        ONYear.row.medicalDependantMaximum};
    CFloatField fld_5876 {
        this, "fld_5876", FieldOptions().code(58769).noEntry().calculated().extra(1)};
    CFloatField fld_5880 {
        this, "fld_5880", FieldOptions().code(58800).noEntry().calculated().extra(1)};
    CFloatField fld_rate_5880 {this, "fld_rate_5880", FieldOptions().noEntry().calculated()};
    CFloatField fld_5884 {
        this, "fld_5884", FieldOptions().code(58840).noEntry().calculated().extra(1)};
    CFloatField fld_345FromS9 {this, "fld_345FromS9"};
    CFloatField fld_credit_345FromS9 {
        this, "fld_credit_345FromS9", FieldOptions().noEntry().calculated()};
    CFloatField fld_347FromS9 {this, "fld_347FromS9"};
    CFloatField fld_credit_347FromS9 {
        this, "fld_credit_347FromS9", FieldOptions().noEntry().calculated()};
    CFloatField fld_5896 {
        this, "fld_5896", FieldOptions().code(58969).noEntry().calculated().extra(1)};
    CFloatField fld_6150 {
        this, "fld_6150", FieldOptions().code(61500).noEntry().calculated().extra(1)};
    CFloatField fld_tax_calc_line8 {
        this, "fld_tax_calc_line8", FieldOptions().noEntry().calculated()};
    CFloatField fld_nonref_credit_1 {
        this, "fld_nonref_credit_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_61510 {this, "fld_b4_61510", FieldOptions().noEntry().calculated()};
    CFloatField fld_61510 {this, "fld_61510", FieldOptions().code(61510).extra(3)};
    CFloatField fld_after_61510 {this, "fld_after_61510", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_61520 {this, "fld_b4_61520", FieldOptions().noEntry().calculated()};
    CFloatField fld_61520 {this, "fld_61520", FieldOptions().code(61520).extra(3)};
    OwnWorksheet<CWSDividendTaxCreditData> fld_ws_6152 {this, "fld_ws_6152"};
    CFloatField fld_temp48 {this, "fld_temp48", FieldOptions().noEntry().calculated()};
    CFloatField fld_427FromS1 {this, "fld_427FromS1", FieldOptions().noEntry().calculated()};
    CFloatField fld_temp49 {this, "fld_temp49", FieldOptions().noEntry().calculated()};
    CFloatField fld_6154 {
        this, "fld_6154", FieldOptions().code(61540).noEntry().calculated().extra(3)};
    CFloatField fld_after_6154 {this, "fld_after_6154", FieldOptions().noEntry().calculated()};
    CPercentField fld_t2203_on_percent {this, "fld_t2203_on_percent", FieldOptions().noEntry()};
    CFloatField fld_t2203_on_53 {this, "fld_t2203_on_53"};
    CFloatField fld_t2203_line58335836 {this, "fld_t2203_line58335836"};
    CFloatField fld_t2203_line58335836_credit {this, "fld_t2203_line58335836_credit"};
    CPercentField fld_t2203_not_on_percent {
        this, "fld_t2203_not_on_percent", FieldOptions().noEntry()};
    CFloatField fld_t2203_line_tmp28 {this, "fld_t2203_line_tmp28"};
    CFloatField fld_t2203_line_tmp29 {this, "fld_t2203_line_tmp29"};
    CFloatField fld_t2203_line_splitinc_tax {this, "fld_t2203_line_splitinc_tax"};
    CFloatField fld_t2203_line_adjontax {this, "fld_t2203_line_adjontax"};
    CFloatField fld_after_61540_1 {
        this, "fld_after_61540_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_61540_2 {
        this, "fld_after_61540_2", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line49 {this, "fld_Line49", FieldOptions().noEntry().calculated()};
    CFloatField fld_ForSurtax {this, "fld_ForSurtax", FieldOptions().noEntry().calculated()};
    CFloatField fld_SurTax_1 {this, "fld_SurTax_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_SurTax_2 {this, "fld_SurTax_2", FieldOptions().noEntry().calculated()};
    CFloatField fld_SurTax_Total {this, "fld_SurTax_Total", FieldOptions().noEntry().calculated()};
    CFloatField fld_t2203_SurTax_Total {this, "fld_t2203_SurTax_Total"};
    CFloatField fld_after_SurTax {this, "fld_after_SurTax", FieldOptions().noEntry().calculated()};
    CFloatField fld_61520_1 {this, "fld_61520_1"};
    CFloatField fld_after_6152 {this, "fld_after_6152", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line95FromT691 {this, "fld_Line95FromT691"};
    CFloatField fld_TaxFromT691 {this, "fld_TaxFromT691"};
    CFloatField fld_after_TaxFromT691 {
        this, "fld_after_TaxFromT691", FieldOptions().noEntry().calculated()};
    CFloatField fld_basic_reduction {
        this, "fld_basic_reduction", FieldOptions().noEntry().calculated()};
    CBoolField fld_6269_overwrite {this, "fld_6269_overwrite"};
    // Counts of dependants, none below 0.
    CFloatField fld_NumOfDepChildren {this,
        "fld_NumOfDepChildren",
        TypedHold::zeroOrMore(Counted::Children),
        FieldOptions().code(60969).extra(1)};
    CFloatField fld_DepChildren_Deduction {
        this, "fld_DepChildren_Deduction", FieldOptions().noEntry().calculated()};
    CBoolField fld_6097_overwrite {this, "fld_6097_overwrite"};
    CFloatField fld_NumOfDisabledDep {this,
        "fld_NumOfDisabledDep",
        TypedHold::zeroOrMore(Counted::Persons),
        FieldOptions().code(60970).extra(1)};
    CFloatField fld_DisabledDep_Deduction {
        this, "fld_DisabledDep_Deduction", FieldOptions().noEntry().calculated()};
    CFloatField fld_Temp64 {this, "fld_Temp64", FieldOptions().noEntry().calculated()};
    CFloatField fld_Temp65 {this, "fld_Temp65", FieldOptions().noEntry().calculated()};
    CFloatField fld_AfterT691_1 {this, "fld_AfterT691_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_reduction_claimed {
        this, "fld_reduction_claimed", FieldOptions().noEntry().calculated()};
    CFloatField fld_tax_after_reduction {
        this, "fld_tax_after_reduction", FieldOptions().noEntry().calculated()};
    CFloatField fld_CreditFromT2036 {this, "fld_CreditFromT2036"};
    CFloatField fld_after_CreditFromT2036 {
        this, "fld_after_CreditFromT2036", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_62140 {this, "fld_b4_62140"};
    CFloatField fld_62140 {this, "fld_62140", FieldOptions().code(62140).extra(1)};
    CFloatField fld_after_CreditFrom428A {
        this, "fld_after_CreditFrom428A", FieldOptions().noEntry().calculated()};
    CBoolField fld_ws_bF6098Qualified {this, "fld_ws_bF6098Qualified"};
    CFloatField fld_62150 {this, "fld_62150", FieldOptions().code(62150).extra(1)};
    CFloatField fld_FoodCredit {this, "fld_FoodCredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_FoodCredit {
        this, "fld_after_FoodCredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_ohp {this, "fld_ohp", FieldOptions().noEntry().calculated()};
    CFloatField fld_ontax {this, "fld_ontax", FieldOptions().noEntry().calculated()};
    CFloatField fld_inc_260 {this,
        "fld_inc_260",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V65866)};
    CFloatField fld_inc200_250 {this,
        "fld_inc200_250",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V65859)};
    CFloatField fld_inc200_250_1 {this,
        "fld_inc200_250_1",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V65859)};
    CFloatField fld_inc200_250_hp {this,
        "fld_inc200_250_hp",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V65859)};
    CFloatField fld_inc360_385 {this,
        "fld_inc360_385",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V65859)};
    CFloatField fld_inc360_385_1 {this,
        "fld_inc360_385_1",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V65859)};
    CFloatField fld_inc360_385_2 {this,
        "fld_inc360_385_2",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V65859)};
    CFloatField fld_inc360_385_hp {this,
        "fld_inc360_385_hp",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V65859)};
    CFloatField fld_inc480_486 {this,
        "fld_inc480_486",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V65859)};
    CFloatField fld_inc480_486_1 {this,
        "fld_inc480_486_1",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V65859)};
    CFloatField fld_inc480_486_2 {this,
        "fld_inc480_486_2",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V65859)};
    CFloatField fld_inc480_486_hp {this,
        "fld_inc480_486_hp",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V65859)};
    CFloatField fld_inc720_726 {this,
        "fld_inc720_726",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V65859)};
    CFloatField fld_inc720_726_1 {this,
        "fld_inc720_726_1",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V65859)};
    CFloatField fld_inc720_726_2 {this,
        "fld_inc720_726_2",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V65859)};
    CFloatField fld_inc720_726_hp {this,
        "fld_inc720_726_hp",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V65859)};
    CFloatField fld_inc2000_2006 {this,
        "fld_inc2000_2006",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V65859)};
    CFloatField fld_inc2000_2006_1 {this,
        "fld_inc2000_2006_1",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V65859)};
    CFloatField fld_inc2000_2006_2 {this,
        "fld_inc2000_2006_2",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V65859)};
    CFloatField fld_inc2000_2006_hp {this,
        "fld_inc2000_2006_hp",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V65859)};
    // Schedule B's allowable amount under the 90 % test, which caps line 61500; a
    // later edition's field, after all the others.
    CFloatField fld_6150_allowable {this,
        "fld_6150_allowable",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V66082)};

    // Line 11, shown on the first page but never stored.
    CFloatField m_spouseBaseAmount {FieldOptions().noEntry().calculated()};

    bool m_bEmigrant = false;
    bool m_bImmigrant = false;
    bool m_bFullYearResident = false;
    int m_nDepChildren = 0;
    int m_nInfirmDeps = 0;
    // Whether this person claims the dependants' reductions, which of a couple only one does.
    bool m_bClaimsDependants = true;
    double m_dAmountForT2036Line4c = 0.0;

private:
    // The steps of CalculateLine81, in their order.
    void sumNonRefundableCredits();
    void calculateTaxToLine61();
    // The Ontario share of a multi-jurisdiction return.
    void calculateOntarioShare();
    // The surtax and the tax after it; the pass for the foreign tax credit leaves the dividend
    // credit in.
    void calculateSurtax(bool forT2036);
    // The Ontario tax reduction the return may claim, before it meets the tax.
    void calculateTaxReduction();
};
