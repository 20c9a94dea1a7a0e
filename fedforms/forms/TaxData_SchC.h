#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

#include <set>
#include <vector>

// Non-resident Schedule C: the section 217 election.
class TaxData_SchC : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_SchC();
    ~TaxData_SchC() override;
    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;

    // Part 1: each row's withheld tax and the totals (fld_13300, fld_44300, fld_14800).
    // Part 2: the section 217 tax adjustment into fld_F445Sch1.
    int CalculatePart1();
    int CalculatePart2();

    // One line of an NR4 slip: its income code (box 14) and, in Canadian dollars, the gross
    // income and the non-resident tax withheld on it.
    struct SlipIncome
    {
        CString code;
        double gross = 0.0;
        double withheld = 0.0;
    };
    // Part 1 rows of the kinds the slips' income codes name take the slips' gross income, at
    // the rate their withheld tax comes to; those rows take no typing. Other rows keep what the
    // user typed.
    void takeNR4Income(const std::vector<SlipIncome> &slips);
    // Whether the row of this amount holds what the NR4 slips report.
    bool isFromNR4Slips(const CFloatField &amount) const;

    // Part 1: eligible income by kind, with the non-resident tax withheld (amount, rate, tax).
    CFloatField fld_OASPension {0.0, 0};
    CFloatField fld_OASPensionRate {0.0, 0};
    CFloatField fld_OASPensionTax {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_CPPBenefit {0.0, 0};
    CFloatField fld_CPPBenefitRate {0.0, 0};
    CFloatField fld_CPPBenefitTax {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_OtherPension {0.0, 0};
    CFloatField fld_OtherPensionRate {0.0, 0};
    CFloatField fld_OtherPensionTax {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_RRSPPayment {0.0, 0};
    CFloatField fld_RRSPPaymentRate {0.0, 0};
    CFloatField fld_RRSPPaymentTax {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_PRPPPayment {0.0, 0};
    CFloatField fld_PRPPPaymentRate {0.0, 0};
    CFloatField fld_PRPPPaymentTax {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_RRIFPayment {0.0, 0};
    CFloatField fld_RRIFPaymentRate {0.0, 0};
    CFloatField fld_RRIFPaymentTax {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_DeathBenefit {0.0, 0};
    CFloatField fld_DeathBenefitRate {0.0, 0};
    CFloatField fld_DeathBenefitTax {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_EIBenefit {0.0, 0};
    CFloatField fld_EIBenefitRate {0.0, 0};
    CFloatField fld_EIBenefitTax {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_RetireAllowance {0.0, 0};
    CFloatField fld_RetireAllowanceRate {0.0, 0};
    CFloatField fld_RetireAllowanceTax {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_SuppUnemploy {0.0, 0};
    CFloatField fld_SuppUnemployRate {0.0, 0};
    CFloatField fld_SuppUnemployTax {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_DeferPayment {0.0, 0};
    CFloatField fld_DeferPaymentRate {0.0, 0};
    CFloatField fld_DeferPaymentTax {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_RetireCompen {0.0, 0};
    CFloatField fld_RetireCompenRate {0.0, 0};
    CFloatField fld_RetireCompenTax {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_PresBenefit {0.0, 0};
    CFloatField fld_PresBenefitRate {0.0, 0};
    CFloatField fld_PresBenefitTax {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_APBenefit {0.0, 0};
    CFloatField fld_APBenefitRate {0.0, 0};
    CFloatField fld_APBenefitTax {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_13300 {false, 0.0, 13300, true, 0, 0, FileVersion::First};
    CFloatField fld_44300 {false, 0.0, 44300, true, 0, 0, FileVersion::First};
    CFloatField fld_13300_1 {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_b4_148 {0.0, 0};
    CFloatField fld_14800 {false, 0.0, 14800, true, 0, 0, FileVersion::First};

    // Part 2: the section 217 tax adjustment.
    CFloatField fld_NetWrldIncAfterAdj {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_TaxInc {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_Line20 {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_F417Sch1 {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_JournalismCredit {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_after_JournalismCredit {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_RetFuelChargeCredit {0.0, 0};
    CFloatField fld_after_RetFuelCharge {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_AirQualityCredit {0.0, 0};
    CFloatField fld_afterCredit {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_Line22 {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_Line23 {false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_F445Sch1 {false, 0.0, 0, true, 0, 0, FileVersion::First};

private:
    struct Row
    {
        CFloatField &amount;
        CFloatField &rate;
        CFloatField &tax;
    };
    std::vector<Row> part1Rows();

    // The amounts of the rows the NR4 slips fill; worked out anew by each calculation.
    std::set<const CFloatField *> m_fromNR4Slips;
};
