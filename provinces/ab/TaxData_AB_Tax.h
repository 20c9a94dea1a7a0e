#pragma once

#include "ABYear.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CProvinceTaxData_Form.h"
#include "CWSAgeAmtData.h"
#include "CWSCaregiverAmtData.h"
#include "CWSDisabilityAmtData.h"
#include "CWSDisabilityTransferAmtData.h"
#include "CWSDividendTaxCreditData.h"
#include "CWSInfirmDepAmtData.h"
#include "CWSMedicalExpAdjustmentData.h"
#include "DataWSAdoptionExpense.h"
#include "OwnWorksheet.h"

#include <list>

// AB428: Alberta tax on taxable income (Part A), the non-refundable credits (Part B) and the
// Alberta tax and refundable credits (Part C). The manager fills the inputs and calls the
// calculation members in the order of a pass; the m_ members are set by the manager and not
// stored.
class TaxData_AB_Tax : public CProvinceTaxData_Form
{
    Q_OBJECT

public:
    static constexpr int DependantSheets = 3;
    static constexpr int TransferSheets = 5;
    static constexpr int ChartAmounts = 6;

    TaxData_AB_Tax();
    ~TaxData_AB_Tax() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Part A and the credit amounts up to line 58480, which AB(S11) reads.
    int CalculateBeforeS11();
    int CalculateLine5820ByWorkSheet() override;
    int CalculateLine5840ByWorkSheet() override;
    int CalculateAdoptionAmount();
    // Lines 58800 to 59 once the schedules have given lines 58560 and 58640.
    int CalculateLine39();
    int CalculateLine5896();
    int CalculateBeforeMineralExplorationTaxCredit();
    // The multi-jurisdiction part, the foreign tax and political credits and line 69.
    int CalculateLine48();
    int CalculatePoliticalCreditByWorkSheet();
    double getAmountForfld_t2036_4c() const { return fld_6152.value + fld_after_T691.value; }

    CFloatField fld_t1_260 {this, "fld_t1_260", FieldOptions().noEntry().calculated()};
    CFloatField fld_t1_260_1 {this, "fld_t1_260_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_basic_inc {this, "fld_basic_inc", FieldOptions().noEntry().calculated()};
    CFloatField fld_margin_inc {this, "fld_margin_inc", FieldOptions().noEntry().calculated()};
    CFloatField fld_rate {this, "fld_rate", FieldOptions().noEntry().calculated()};
    CFloatField fld_margin_tax {this, "fld_margin_tax", FieldOptions().noEntry().calculated()};
    CFloatField fld_base_tax {this, "fld_base_tax", FieldOptions().noEntry().calculated()};
    CFloatField fld_tax_inc_tax {this, "fld_tax_inc_tax", FieldOptions().noEntry().calculated()};
    CFloatField fld_5804 {
        this, "fld_5804", FieldOptions().code(58040).noEntry().calculated().extra(1)};
    CFloatField fld_5808 {
        this, "fld_5808", FieldOptions().code(58080).noEntry().calculated().extra(1)};
    CFloatField fld_Spouse236FromT1 {
        this, "fld_Spouse236FromT1", FieldOptions().noEntry().calculated()};
    CFloatField fld_5812 {this, "fld_5812", FieldOptions().code(58120).extra(1)};
    CFloatField fld_dep_base_amt {this, "fld_dep_base_amt", FieldOptions().noEntry().calculated()};
    CFloatField fld_fDependantLine236 {this, "fld_fDependantLine236"};
    CFloatField fld_5816 {
        this, "fld_5816", FieldOptions().code(58160).noEntry().calculated().extra(1)};
    CIntField fld_m_iDepIdx {this, "fld_m_iDepIdx", FieldOptions().defaultValue(-1)};
    CFloatField fld_5820 {this, "fld_5820", FieldOptions().code(58200).extra(1)};
    CFloatField fld_after_58200 {this, "fld_after_58200", FieldOptions().noEntry().calculated()};
    CFloatField fld_5824 {this, "fld_5824", FieldOptions().code(58240).extra(3)};
    CFloatField fld_5824_rc269 {this, "fld_5824_rc269", FieldOptions().noEntry().calculated()};
    CFloatField fld_5828 {this, "fld_5828", FieldOptions().code(58280).extra(3)};
    CFloatField fld_5832 {this, "fld_5832", FieldOptions().code(58300).extra(3)};
    CFloatField fld_5829 {this, "fld_5829", FieldOptions().code(58305).extra(3)};
    CFloatField fld_5833 {this, "fld_5833", FieldOptions().code(58330).extra(1)};
    CFloatField fld_after_58330 {this, "fld_after_58330", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_58360 {this, "fld_b4_58360", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_58360_1 {this, "fld_b4_58360_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_5836 {this, "fld_5836", FieldOptions().code(58360).extra(1)};
    CFloatField fld_ws5836_2 {this, "fld_ws5836_2"};
    CFloatField fld_ws5836_4 {this, "fld_ws5836_4"};
    CFloatField fld_ws5836_5 {this, "fld_ws5836_5"};
    CFloatField fld_5840 {this, "fld_5840", FieldOptions().code(58400).extra(1)};
    CFloatField fld_after_58400 {this, "fld_after_58400", FieldOptions().noEntry().calculated()};
    CFloatField fld_5844 {this, "fld_5844", FieldOptions().code(58440).extra(1)};
    CFloatField fld_5848 {this, "fld_5848", FieldOptions().code(58480).extra(1)};
    CFloatField fld_after_58480 {this, "fld_after_58480", FieldOptions().noEntry().calculated()};
    CFloatField fld_5852 {this, "fld_5852", FieldOptions().code(58520).extra(1)};
    CFloatField fld_5856 {this, "fld_5856", FieldOptions().code(58560).extra(1)};
    CFloatField fld_5864 {this, "fld_5864", FieldOptions().code(58640).extra(1)};
    CFloatField fld_b4_med {this, "fld_b4_med", FieldOptions().noEntry().calculated()};
    CFloatField fld_5868 {
        this, "fld_5868", FieldOptions().code(58689).noEntry().calculated().extra(1)};
    CFloatField fld_ws_5868 {this, "fld_ws_5868"};
    CFloatField fld_ws_5868_1 {this, "fld_ws_5868_1"};
    CFloatField fld_ws_5868_2 {this, "fld_ws_5868_2"};
    CFloatField fld_ws_5868_3 {this, "fld_ws_5868_3"};
    CFloatField fld_ws_5868_4 {this, "fld_ws_5868_4"};
    CFloatField fld_F23600 {this, "fld_F23600", FieldOptions().noEntry().calculated()};
    CFloatField fld_3PcntF23600 {this, "fld_3PcntF23600", FieldOptions().noEntry().calculated()};
    CFloatField fld_5868_after {this, "fld_5868_after", FieldOptions().noEntry().calculated()};
    CFloatField fld_5872_before {this, "fld_5872_before", FieldOptions().noEntry().calculated()};
    CFloatField fld_5872 {this, "fld_5872", FieldOptions().code(58729).extra(1)};
    CFloatField fld_5876 {this, "fld_5876", FieldOptions().code(58769).extra(1)};
    CFloatField fld_5880 {
        this, "fld_5880", FieldOptions().code(58800).noEntry().calculated().extra(1)};
    CFloatField fld_nonref_rate {this, "fld_nonref_rate", FieldOptions().noEntry().calculated()};
    CFloatField fld_5884 {
        this, "fld_5884", FieldOptions().code(58840).noEntry().calculated().extra(1)};
    CFloatField fld_345FromS9 {this, "fld_345FromS9", FieldOptions().noEntry().calculated()};
    CFloatField fld_345_credit {this, "fld_345_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_347FromS9 {this, "fld_347FromS9", FieldOptions().noEntry().calculated()};
    CFloatField fld_347_credit {this, "fld_347_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_5896 {
        this, "fld_5896", FieldOptions().code(58969).noEntry().calculated().extra(1)};
    CFloatField fld_6150 {
        this, "fld_6150", FieldOptions().code(61500).noEntry().calculated().extra(1)};
    CFloatField fld_before_6151 {this, "fld_before_6151", FieldOptions().noEntry().calculated()};
    CFloatField fld_6151 {this, "fld_6151", FieldOptions().code(61510).extra(3)};
    CFloatField fld_after_6151 {this, "fld_after_6151", FieldOptions().noEntry().calculated()};
    CFloatField fld_nonref_credit {
        this, "fld_nonref_credit", FieldOptions().noEntry().calculated()};
    CFloatField fld_6152 {this, "fld_6152", FieldOptions().code(61520).extra(3)};
    CFloatField fld_427FromS1 {this, "fld_427FromS1", FieldOptions().noEntry().calculated()};
    CFloatField fld_6154 {
        this, "fld_6154", FieldOptions().code(61540).noEntry().calculated().extra(3)};
    CFloatField fld_after_6154 {this, "fld_after_6154", FieldOptions().noEntry().calculated()};
    CFloatField fld_before_AMT {this, "fld_before_AMT", FieldOptions().noEntry().calculated()};
    CFloatField fld_fromT691 {this, "fld_fromT691"};
    CFloatField fld_AB_AMT {this, "fld_AB_AMT", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_T691 {this, "fld_after_T691", FieldOptions().noEntry().calculated()};
    CPercentField fld_t2203_ab_percent {this, "fld_t2203_ab_percent", FieldOptions().noEntry()};
    CFloatField fld_t2203_ab_49 {this, "fld_t2203_ab_49"};
    CFloatField fld_t2203_line58335836 {this, "fld_t2203_line58335836"};
    CFloatField fld_t2203_line58335836_credit {this, "fld_t2203_line58335836_credit"};
    CFloatField fld_t2203_DivCredit {this, "fld_t2203_DivCredit"};
    CFloatField fld_t2203_after_DivCredit {this, "fld_t2203_after_DivCredit"};
    CPercentField fld_t2203_not_on_percent {
        this, "fld_t2203_not_on_percent", FieldOptions().noEntry()};
    CFloatField fld_t2203_line_tmp28 {this, "fld_t2203_line_tmp28"};
    CFloatField fld_t2203_line_tmp29 {this, "fld_t2203_line_tmp29"};
    CFloatField fld_t2203_split_inc {this, "fld_t2203_split_inc"};
    CFloatField fld_t2203_split_tax {this, "fld_t2203_split_tax"};
    CFloatField fld_t2203_adjusted_inctax {this, "fld_t2203_adjusted_inctax"};
    CFloatField fld_from_T2036 {this, "fld_from_T2036"};
    CFloatField fld_after_T2036 {this, "fld_after_T2036", FieldOptions().noEntry().calculated()};
    CFloatField fld_6003 {this, "fld_6003", FieldOptions().code(60030).extra(1)};
    CFloatField fld_polcredit {this, "fld_polcredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_ABTax {this, "fld_ABTax", FieldOptions().noEntry().calculated()};
    CFloatField fld_UnusedInvest {this, "fld_UnusedInvest"};
    CFloatField fld_FromT89 {this, "fld_FromT89"};
    CFloatField fld_credit {this, "fld_credit", FieldOptions().noEntry().calculated()};
    // Schedule B's allowable amount under the 90 % test, which caps line 61500; a
    // later edition's field, after all the others.
    CFloatField fld_6150_allowable {this,
        "fld_6150_allowable",
        FieldOptions().noEntry().calculated().storedSince(FileVersion::V66082)};

    OwnWorksheet<CWSAgeAmtData> fld_ws_5808 {this, "fld_ws_5808"};
    OwnWorksheet<CWSInfirmDepAmtData> fld_5820_dep1 {this, "fld_5820_dep1"};
    OwnWorksheet<CWSInfirmDepAmtData> fld_5820_dep2 {this, "fld_5820_dep2"};
    OwnWorksheet<CWSInfirmDepAmtData> fld_5820_dep3 {this, "fld_5820_dep3"};
    OwnWorksheet<DataWSAdoptionExpense> fld_ws58330 {this, "fld_ws58330"};
    OwnWorksheet<CWSCaregiverAmtData> fld_5840_dep1 {this, "fld_5840_dep1"};
    OwnWorksheet<CWSCaregiverAmtData> fld_5840_dep2 {this, "fld_5840_dep2"};
    OwnWorksheet<CWSCaregiverAmtData> fld_5840_dep3 {this, "fld_5840_dep3"};
    OwnWorksheet<CWSDisabilityAmtData> fld_ws_5844 {this, "fld_ws_5844"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep1 {this, "fld_5848_dep1"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep2 {this, "fld_5848_dep2"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep3 {this, "fld_5848_dep3"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep4 {this, "fld_5848_dep4"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_5848_dep5 {this, "fld_5848_dep5"};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep1 {
        this, "fld_5872_dep1", ABYear.row.medicalFloor, ABYear.row.medicalRate, 0.0};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep2 {
        this, "fld_5872_dep2", ABYear.row.medicalFloor, ABYear.row.medicalRate, 0.0};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_5872_dep3 {
        this, "fld_5872_dep3", ABYear.row.medicalFloor, ABYear.row.medicalRate, 0.0};
    OwnWorksheet<CWSDividendTaxCreditData> fld_ws_6152 {this, "fld_ws_6152"};

    // Shown on page 1 as line 11; not stored.
    CFloatField m_spouseBaseAmount {};
    // The political contribution chart of page 3: lower bound of the band, contributions above
    // it, band rate, their product, credit below the band and the credit. Not stored.
    CFloatField m_politicalChart[ChartAmounts];

    bool m_bSpouseAmtClaimed = false;

private:
    // The form's fields of lines 61510 to the provincial minimum tax.
    MinimumTaxLines minimumTaxFields();
};
