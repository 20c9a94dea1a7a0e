#pragma once

#include "CFloatField.h"
#include "CRateField.h"
#include "CTaxData_Form.h"
#include "NR4IncomeCodes.h"

#include <QString>

#include <array>
#include <map>
#include <set>
#include <vector>

// Non-resident Schedule C: the section 217 election.
class TaxData_SchC : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_SchC();
    ~TaxData_SchC() override;
    int getUIPageMakers(std::vector<PageMaker> &makers) override;

    // Part 1: each row's withheld tax and the totals (fld_13300, fld_44300, fld_14800).
    // Part 2: the section 217 tax adjustment into fld_F445Sch1.
    int CalculatePart1();
    int CalculatePart2();

    // One line of an NR4 slip: its income code (box 14 or 24) and, in Canadian dollars, the gross
    // income and the non-resident tax withheld on it.
    struct SlipIncome
    {
        CString code;
        double gross = 0.0;
        double withheld = 0.0;
    };
    // Income of a slip of a Canadian payer that a section 217 return reports: the row of its
    // kind, the gross income and the tax deducted from it, and the slip as the row's note names
    // it ("T4A box 016").
    struct RowIncome
    {
        NR4IncomeCodes::ScheduleCRow row;
        double gross = 0.0;
        double withheld = 0.0;
        QString from;
    };
    // Part 1 rows of the kinds the slips' income codes name take the slips' gross income and
    // the tax withheld on it (the rate it comes to beside it); those rows take no typing. Other
    // rows keep what the user typed.
    void takeNR4Income(const std::vector<SlipIncome> &slips);
    // Whether the row of this amount holds what the NR4 slips report.
    bool isFromNR4Slips(const CFloatField &amount) const;
    // The old age security row takes the T4A(OAS) slips' taxable pension (box 18) and the NR4
    // lines of old age security at the rate their tax deducted comes to, as the NR4 rows do;
    // with no such slip it keeps what the user typed.
    void takeOASIncome(const std::vector<SlipIncome> &slips);
    bool isFromOASSlips(const CFloatField &amount) const;
    // The rows of the other slips' kinds (T4, T4A, T4A(P), T4A-RCA, T4RSP, T4RIF, T4E) take
    // their income beside the NR4 lines of the same kind, as the NR4 rows do.
    void takeOtherSlipIncome(const std::vector<RowIncome> &slips);
    // The other slips in the row of this amount ("T4A box 016, T4E"); empty where none is.
    QString otherSlipsOf(const CFloatField &amount) const;

    // Part 1: eligible income by kind, with the non-resident tax withheld (amount, rate, tax).
    // Each rate is a percentage: below 0 it would lower the tax of the other rows.
    CFloatField fld_OASPension {this, "fld_OASPension"};
    CRateField fld_OASPensionRate {this, "fld_OASPensionRate", TypedHold::percentage()};
    CFloatField fld_OASPensionTax {
        this, "fld_OASPensionTax", FieldOptions().noEntry().calculated()};
    CFloatField fld_CPPBenefit {this, "fld_CPPBenefit"};
    CRateField fld_CPPBenefitRate {this, "fld_CPPBenefitRate", TypedHold::percentage()};
    CFloatField fld_CPPBenefitTax {
        this, "fld_CPPBenefitTax", FieldOptions().noEntry().calculated()};
    CFloatField fld_OtherPension {this, "fld_OtherPension"};
    CRateField fld_OtherPensionRate {this, "fld_OtherPensionRate", TypedHold::percentage()};
    CFloatField fld_OtherPensionTax {
        this, "fld_OtherPensionTax", FieldOptions().noEntry().calculated()};
    CFloatField fld_RRSPPayment {this, "fld_RRSPPayment"};
    CRateField fld_RRSPPaymentRate {this, "fld_RRSPPaymentRate", TypedHold::percentage()};
    CFloatField fld_RRSPPaymentTax {
        this, "fld_RRSPPaymentTax", FieldOptions().noEntry().calculated()};
    CFloatField fld_PRPPPayment {this, "fld_PRPPPayment"};
    CRateField fld_PRPPPaymentRate {this, "fld_PRPPPaymentRate", TypedHold::percentage()};
    CFloatField fld_PRPPPaymentTax {
        this, "fld_PRPPPaymentTax", FieldOptions().noEntry().calculated()};
    CFloatField fld_RRIFPayment {this, "fld_RRIFPayment"};
    CRateField fld_RRIFPaymentRate {this, "fld_RRIFPaymentRate", TypedHold::percentage()};
    CFloatField fld_RRIFPaymentTax {
        this, "fld_RRIFPaymentTax", FieldOptions().noEntry().calculated()};
    CFloatField fld_DeathBenefit {this, "fld_DeathBenefit"};
    CRateField fld_DeathBenefitRate {this, "fld_DeathBenefitRate", TypedHold::percentage()};
    CFloatField fld_DeathBenefitTax {
        this, "fld_DeathBenefitTax", FieldOptions().noEntry().calculated()};
    CFloatField fld_EIBenefit {this, "fld_EIBenefit"};
    CRateField fld_EIBenefitRate {this, "fld_EIBenefitRate", TypedHold::percentage()};
    CFloatField fld_EIBenefitTax {this, "fld_EIBenefitTax", FieldOptions().noEntry().calculated()};
    CFloatField fld_RetireAllowance {this, "fld_RetireAllowance"};
    CRateField fld_RetireAllowanceRate {this, "fld_RetireAllowanceRate", TypedHold::percentage()};
    CFloatField fld_RetireAllowanceTax {
        this, "fld_RetireAllowanceTax", FieldOptions().noEntry().calculated()};
    CFloatField fld_SuppUnemploy {this, "fld_SuppUnemploy"};
    CRateField fld_SuppUnemployRate {this, "fld_SuppUnemployRate", TypedHold::percentage()};
    CFloatField fld_SuppUnemployTax {
        this, "fld_SuppUnemployTax", FieldOptions().noEntry().calculated()};
    CFloatField fld_DeferPayment {this, "fld_DeferPayment"};
    CRateField fld_DeferPaymentRate {this, "fld_DeferPaymentRate", TypedHold::percentage()};
    CFloatField fld_DeferPaymentTax {
        this, "fld_DeferPaymentTax", FieldOptions().noEntry().calculated()};
    CFloatField fld_RetireCompen {this, "fld_RetireCompen"};
    CRateField fld_RetireCompenRate {this, "fld_RetireCompenRate", TypedHold::percentage()};
    CFloatField fld_RetireCompenTax {
        this, "fld_RetireCompenTax", FieldOptions().noEntry().calculated()};
    CFloatField fld_PresBenefit {this, "fld_PresBenefit"};
    CRateField fld_PresBenefitRate {this, "fld_PresBenefitRate", TypedHold::percentage()};
    CFloatField fld_PresBenefitTax {
        this, "fld_PresBenefitTax", FieldOptions().noEntry().calculated()};
    CFloatField fld_APBenefit {this, "fld_APBenefit"};
    CRateField fld_APBenefitRate {this, "fld_APBenefitRate", TypedHold::percentage()};
    CFloatField fld_APBenefitTax {this, "fld_APBenefitTax", FieldOptions().noEntry().calculated()};
    CFloatField fld_13300 {this, "fld_13300", FieldOptions().code(13300).noEntry().calculated()};
    CFloatField fld_44300 {this, "fld_44300", FieldOptions().code(44300).noEntry().calculated()};
    CFloatField fld_13300_1 {this, "fld_13300_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_b4_148 {this, "fld_b4_148"};
    CFloatField fld_14800 {this, "fld_14800", FieldOptions().code(14800).noEntry().calculated()};

    // Part 2: the section 217 tax adjustment.
    CFloatField fld_NetWrldIncAfterAdj {
        this, "fld_NetWrldIncAfterAdj", FieldOptions().noEntry().calculated()};
    CFloatField fld_TaxInc {this, "fld_TaxInc", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line20 {this, "fld_Line20", FieldOptions().noEntry().calculated()};
    CFloatField fld_F417Sch1 {this, "fld_F417Sch1", FieldOptions().noEntry().calculated()};
    CFloatField fld_JournalismCredit {
        this, "fld_JournalismCredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_JournalismCredit {
        this, "fld_after_JournalismCredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_RetFuelChargeCredit {this, "fld_RetFuelChargeCredit"};
    CFloatField fld_after_RetFuelCharge {
        this, "fld_after_RetFuelCharge", FieldOptions().noEntry().calculated()};
    CFloatField fld_AirQualityCredit {this, "fld_AirQualityCredit"};
    CFloatField fld_afterCredit {this, "fld_afterCredit", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line22 {this, "fld_Line22", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line23 {this, "fld_Line23", FieldOptions().noEntry().calculated()};
    CFloatField fld_F445Sch1 {this, "fld_F445Sch1", FieldOptions().noEntry().calculated()};

private:
    struct Row
    {
        CFloatField &amount;
        CFloatField &rate;
        CFloatField &tax;
    };
    std::vector<Row> part1Rows();
    // The rows the slips fill: the kind, the amount and the rate.
    struct SlipRow
    {
        NR4IncomeCodes::ScheduleCRow kind;
        CFloatField TaxData_SchC::*amount;
        CRateField TaxData_SchC::*rate;
    };
    static const std::array<SlipRow, 13> &slipRows();
    // The slips each row takes from; every take fills the rows again from all of them.
    enum Source { FromNR4, FromOAS, FromOtherSlips, SourceCount };
    void take(Source source, std::vector<RowIncome> income);
    void fillRows();

    std::array<std::vector<RowIncome>, SourceCount> m_income;
    // The amounts of the rows each source fills; worked out anew by each calculation.
    std::array<std::set<const CFloatField *>, SourceCount> m_filledBy;
    // The tax withheld on each row the slips fill, by its amount: the row's tax as it is, not
    // through a rate.
    std::map<const CFloatField *, double> m_withheld;
};
