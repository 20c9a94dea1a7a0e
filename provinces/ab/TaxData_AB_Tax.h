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
    CFloatField fld_5804 {this, "fld_5804", false, 0.0, 58040, true, 0, 1, FileVersion::First};
    CFloatField fld_5808 {this, "fld_5808", false, 0.0, 58080, true, 0, 1, FileVersion::First};
    CFloatField fld_Spouse236FromT1 {
        this, "fld_Spouse236FromT1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_5812 {this, "fld_5812", true, 0.0, 58120, false, 0, 1, FileVersion::First};
    CFloatField fld_dep_base_amt {
        this, "fld_dep_base_amt", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_fDependantLine236 {this, "fld_fDependantLine236", 0.0, 0};
    CFloatField fld_5816 {this, "fld_5816", false, 0.0, 58160, true, 0, 1, FileVersion::First};
    CIntField fld_m_iDepIdx {this, "fld_m_iDepIdx", -1, 0};
    CFloatField fld_5820 {this, "fld_5820", true, 0.0, 58200, false, 0, 1, FileVersion::First};
    CFloatField fld_after_58200 {
        this, "fld_after_58200", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_5824 {this, "fld_5824", true, 0.0, 58240, false, 0, 3, FileVersion::First};
    CFloatField fld_5824_rc269 {
        this, "fld_5824_rc269", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_5828 {this, "fld_5828", true, 0.0, 58280, false, 0, 3, FileVersion::First};
    CFloatField fld_5832 {this, "fld_5832", true, 0.0, 58300, false, 0, 3, FileVersion::First};
    CFloatField fld_5829 {this, "fld_5829", true, 0.0, 58305, false, 0, 3, FileVersion::First};
    CFloatField fld_5833 {this, "fld_5833", true, 0.0, 58330, false, 0, 1, FileVersion::First};
    CFloatField fld_after_58330 {
        this, "fld_after_58330", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_b4_58360 {this, "fld_b4_58360", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_b4_58360_1 {
        this, "fld_b4_58360_1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_5836 {this, "fld_5836", true, 0.0, 58360, false, 0, 1, FileVersion::First};
    CFloatField fld_ws5836_2 {this, "fld_ws5836_2", 0.0, 0};
    CFloatField fld_ws5836_4 {this, "fld_ws5836_4", 0.0, 0};
    CFloatField fld_ws5836_5 {this, "fld_ws5836_5", 0.0, 0};
    CFloatField fld_5840 {this, "fld_5840", true, 0.0, 58400, false, 0, 1, FileVersion::First};
    CFloatField fld_after_58400 {
        this, "fld_after_58400", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_5844 {this, "fld_5844", true, 0.0, 58440, false, 0, 1, FileVersion::First};
    CFloatField fld_5848 {this, "fld_5848", true, 0.0, 58480, false, 0, 1, FileVersion::First};
    CFloatField fld_after_58480 {
        this, "fld_after_58480", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_5852 {this, "fld_5852", true, 0.0, 58520, false, 0, 1, FileVersion::First};
    CFloatField fld_5856 {this, "fld_5856", true, 0.0, 58560, false, 0, 1, FileVersion::First};
    CFloatField fld_5864 {this, "fld_5864", true, 0.0, 58640, false, 0, 1, FileVersion::First};
    CFloatField fld_b4_med {this, "fld_b4_med", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_5868 {this, "fld_5868", false, 0.0, 58689, true, 0, 1, FileVersion::First};
    CFloatField fld_ws_5868 {this, "fld_ws_5868", 0.0, 0};
    CFloatField fld_ws_5868_1 {this, "fld_ws_5868_1", 0.0, 0};
    CFloatField fld_ws_5868_2 {this, "fld_ws_5868_2", 0.0, 0};
    CFloatField fld_ws_5868_3 {this, "fld_ws_5868_3", 0.0, 0};
    CFloatField fld_ws_5868_4 {this, "fld_ws_5868_4", 0.0, 0};
    CFloatField fld_F23600 {this, "fld_F23600", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_3PcntF23600 {
        this, "fld_3PcntF23600", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_5868_after {
        this, "fld_5868_after", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_5872_before {
        this, "fld_5872_before", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_5872 {this, "fld_5872", true, 0.0, 58729, false, 0, 1, FileVersion::First};
    CFloatField fld_5876 {this, "fld_5876", true, 0.0, 58769, false, 0, 1, FileVersion::First};
    CFloatField fld_5880 {this, "fld_5880", false, 0.0, 58800, true, 0, 1, FileVersion::First};
    CFloatField fld_nonref_rate {
        this, "fld_nonref_rate", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_5884 {this, "fld_5884", false, 0.0, 58840, true, 0, 1, FileVersion::First};
    CFloatField fld_345FromS9 {
        this, "fld_345FromS9", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_345_credit {
        this, "fld_345_credit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_347FromS9 {
        this, "fld_347FromS9", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_347_credit {
        this, "fld_347_credit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_5896 {this, "fld_5896", false, 0.0, 58969, true, 0, 1, FileVersion::First};
    CFloatField fld_6150 {this, "fld_6150", false, 0.0, 61500, true, 0, 1, FileVersion::First};
    CFloatField fld_before_6151 {
        this, "fld_before_6151", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6151 {this, "fld_6151", true, 0.0, 61510, false, 0, 3, FileVersion::First};
    CFloatField fld_after_6151 {
        this, "fld_after_6151", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_nonref_credit {
        this, "fld_nonref_credit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6152 {this, "fld_6152", true, 0.0, 61520, false, 0, 3, FileVersion::First};
    CFloatField fld_427FromS1 {
        this, "fld_427FromS1", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6154 {this, "fld_6154", false, 0.0, 61540, true, 0, 3, FileVersion::First};
    CFloatField fld_after_6154 {
        this, "fld_after_6154", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_before_AMT {
        this, "fld_before_AMT", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_fromT691 {this, "fld_fromT691", 0.0, 0};
    CFloatField fld_AB_AMT {this, "fld_AB_AMT", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_after_T691 {
        this, "fld_after_T691", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CPercentField fld_t2203_ab_percent {
        this, "fld_t2203_ab_percent", 0.0, 0, false, FileVersion::First};
    CFloatField fld_t2203_ab_49 {this, "fld_t2203_ab_49", 0.0, 0};
    CFloatField fld_t2203_line58335836 {this, "fld_t2203_line58335836", 0.0, 0};
    CFloatField fld_t2203_line58335836_credit {this, "fld_t2203_line58335836_credit", 0.0, 0};
    CFloatField fld_t2203_DivCredit {this, "fld_t2203_DivCredit", 0.0, 0};
    CFloatField fld_t2203_after_DivCredit {this, "fld_t2203_after_DivCredit", 0.0, 0};
    CPercentField fld_t2203_not_on_percent {
        this, "fld_t2203_not_on_percent", 0.0, 0, false, FileVersion::First};
    CFloatField fld_t2203_line_tmp28 {this, "fld_t2203_line_tmp28", 0.0, 0};
    CFloatField fld_t2203_line_tmp29 {this, "fld_t2203_line_tmp29", 0.0, 0};
    CFloatField fld_t2203_split_inc {this, "fld_t2203_split_inc", 0.0, 0};
    CFloatField fld_t2203_split_tax {this, "fld_t2203_split_tax", 0.0, 0};
    CFloatField fld_t2203_adjusted_inctax {this, "fld_t2203_adjusted_inctax", 0.0, 0};
    CFloatField fld_from_T2036 {this, "fld_from_T2036", 0.0, 0};
    CFloatField fld_after_T2036 {
        this, "fld_after_T2036", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_6003 {this, "fld_6003", true, 0.0, 60030, false, 0, 1, FileVersion::First};
    CFloatField fld_polcredit {
        this, "fld_polcredit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_ABTax {this, "fld_ABTax", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_UnusedInvest {this, "fld_UnusedInvest", 0.0, 0};
    CFloatField fld_FromT89 {this, "fld_FromT89", 0.0, 0};
    CFloatField fld_credit {this, "fld_credit", false, 0.0, 0, true, 0, 0, FileVersion::First};
    // Schedule B's allowable amount under the 90 % test, which caps line 61500; a
    // later edition's field, after all the others.
    CFloatField fld_6150_allowable {
        this, "fld_6150_allowable", false, 0.0, 0, true, 0, 0, FileVersion::V66082};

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
    CFloatField m_spouseBaseAmount {0.0, 0};
    // The political contribution chart of page 3: lower bound of the band, contributions above
    // it, band rate, their product, credit below the band and the credit. Not stored.
    CFloatField m_politicalChart[ChartAmounts];

    bool m_bSpouseAmtClaimed = false;

private:
    // The form's fields of lines 61510 to the provincial minimum tax.
    MinimumTaxLines minimumTaxFields();
};
