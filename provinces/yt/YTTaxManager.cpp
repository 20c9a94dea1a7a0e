#include "YTTaxManager.h"
#include "ProvincialCreditLine.h"
#include "ProvincialT2203Column.h"
#include "YTYear.h"

#include "DependantInfoStruct.h"
#include "MathUtils.h"
#include "ProvincialClaimChecks.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch4.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T691New.h"
#include "TaxData_YT_Credit.h"
#include "TaxData_YT_NewC1.h"
#include "TaxData_YT_Sch11.h"
#include "TaxData_YT_Sch14.h"
#include "TaxData_YT_Sch2.h"
#include "TaxData_YT_T1232.h"
#include "TaxData_YT_Tax.h"

#include <algorithm>
#include <utility>

namespace {
// The 428 lines by code: what a peer may ask for, what the tax result form shows and the rows
// of the T2203 column.
using Tax = TaxData_YT_Tax;
using Line = ProvincialCreditLine<Tax>;
using Summary = TaxData_T1KSNew;
using T2203 = TaxData_T2203;
constexpr Line creditLines[] = {
    {5804, &Tax::fld_base_amount, &Summary::fld_5804, &T2203::fld_5804_yt, Line::Claimed},
    {5808, &Tax::fld_age_amount, &Summary::fld_5808, &T2203::fld_5808_yt, Line::Claimed},
    {5812, &Tax::fld_spouse_amount, &Summary::fld_5812, &T2203::fld_5812_yt},
    {5814, &Tax::fld_5814, nullptr, &T2203::fld_5814_yt},
    {5816, &Tax::fld_dep_amount, &Summary::fld_5816, &T2203::fld_5816_yt},
    {5818, &Tax::fld_5818, nullptr, &T2203::fld_5818_yt},
    {5820, nullptr, &Summary::fld_5820},
    {5824, &Tax::fld_cpp_emp, &Summary::fld_5824, &T2203::fld_5824_yt, Line::Claimed},
    {5824269, &Tax::fld_cpp_emp_rc269, nullptr, nullptr, Line::Claimed},
    {5825, &Tax::fld_5825, nullptr, &T2203::fld_5825_yt, Line::Claimed},
    {5828, &Tax::fld_cpp_self, &Summary::fld_5828, &T2203::fld_5828_yt, Line::Claimed},
    {5829, &Tax::fld_5829, &Summary::fld_5829, &T2203::fld_5829_yt, Line::Claimed},
    {5832, &Tax::fld_ei, &Summary::fld_5832, &T2203::fld_5832_yt, Line::Claimed},
    {58326, &Tax::fld_58326, nullptr, &T2203::fld_5841_yt, Line::Claimed},
    {5833, &Tax::fld_Adoption_Exp, nullptr, &T2203::fld_5833_yt, Line::Claimed},
    {5834, &Tax::fld_CanEmp_Amt, nullptr, &T2203::fld_5834_yt, Line::Claimed},
    {5836, &Tax::fld_pension_inc, &Summary::fld_5836, &T2203::fld_5836_yt, Line::Claimed},
    {5840, nullptr, &Summary::fld_5840},
    {5844, &Tax::fld_disability, &Summary::fld_5844, &T2203::fld_5844_yt, Line::Claimed},
    {5848, &Tax::fld_5848, &Summary::fld_5848, &T2203::fld_5848_yt},
    {5852, &Tax::fld_studentloan, &Summary::fld_5852, &T2203::fld_5852_yt},
    {5856, &Tax::fld_tuition, &Summary::fld_5856, &T2203::fld_5856_yt, Line::Claimed},
    {5860, &Tax::fld_5860, &Summary::fld_5860, &T2203::fld_5860_yt},
    {5864, &Tax::fld_spouse_transfer, &Summary::fld_5864, &T2203::fld_5864_yt},
    {5868, &Tax::fld_medexpense, &Summary::fld_5868},
    {5872, &Tax::fld_5872, &Summary::fld_5872, &T2203::fld_5872_yt},
    {5876, &Tax::fld_5876, &Summary::fld_5876},
    {5880, &Tax::fld_5880, &Summary::fld_5880},
    {5884, &Tax::fld_5884, &Summary::fld_5884},
    {6150, &Tax::fld_6150, &Summary::fld_6150},
};

constexpr ProvincialT2203Column<Tax> t2203Column = {&T2203::fld_5612_s4,
    &Tax::fld_before_5872,
    &T2203::fld_ME_yt,
    &T2203::fld_Amt1Sch9_yt,
    &T2203::fld_Amt2Sch9_yt,
    &TaxData_T2203::calculatePart3_YT,
    &Tax::fld_YT_tax,
    &T2203::fld_yt_tax};

} // namespace

YTTaxManager::YTTaxManager()
    : CProvincialTaxManager(Province::YT)
{
    setYear(YTYear.row);
    setSchedules(Form::YT_S2, m_pYtSch2, Form::YT_S11, m_pYtSch11);
    setTuitionTransferLine(m_pYtSch11, &TaxData_YT_Sch11::fld_transfer, false);
    setClaimLines(
        m_pYtTax, &TaxData_YT_Tax::fld_disability, &TaxData_YT_Tax::fld_medexpense, false);
    setAdoptionLine(m_pYtTax,
        &Tax::fld_Adoption_Exp,
        "You must claim adoption credit at line 313 on page 1 of Schedule 1 and line 5833 "
        "on page 1 of YT Tax at the same time.");
    setTaxForm(
        Form::YT428, m_pYtTax, &Tax::fld_before_AMT, &Tax::fld_5844, creditLines, t2203Column);
    startSpouseClaimFromSch5(m_pYtTax);
    m_slots.add(Form::YT479, m_pYtCredit);
    m_slots.add(Form::YT432, m_pYtFirstNations);
    m_slots.add(Form::YT_S14, m_pYtSch14);
    m_slots.add(Form::T1232, m_pT1232);
}

void YTTaxManager::GetIncomeThresholds(std::list<double> &thresholds)
{
    // The thresholds between the lowest and the top bracket.
    for (int i = 1; i + 1 < YTYear.row.bracketCount; ++i)
        thresholds.push_back(YTYear.row.brackets[i].threshold);
}

YTTaxManager::BeforeExchLines YTTaxManager::beforeExchLines()
{
    TaxData_YT_Tax *yt = m_pYtTax;
    if (!yt)
        return {};
    return {.form = yt,
        .taxableIncome = &yt->fld_t1_260,
        .bracketThreshold = &yt->fld_basic_inc,
        .bracketRate = &yt->fld_rate,
        .taxBelow = &yt->fld_base_tax,
        .cppEmployee = &yt->fld_cpp_emp,
        .cppEmployeeRc269 = &yt->fld_cpp_emp_rc269,
        .cppSelfEmployed = &yt->fld_cpp_self,
        .employmentInsurance = &yt->fld_ei,
        .selfEmployedInsurance = &yt->fld_5829,
        .pensionIncome = &yt->fld_pension_inc,
        .studentLoanInterest = &yt->fld_studentloan,
        .minimumTaxCarryOver = &yt->fld_fromline427,
        .dividends = &yt->fld_ws_6152,
        .netIncome = &yt->fld_F23600,
        .spouseAmountClaimed = &yt->fld_bclaimspouseamount,
        .eligibleDependant = &yt->fld_5816_dep,
        .giftsFromSch9 = &yt->fld_345FromS9,
        .giftsLine34700 = &yt->fld_347FromS9};
}

void YTTaxManager::takeOwnT1Lines(const BeforeExchInputs &in)
{
    TaxData_YT_Tax *yt = m_pYtTax;
    yt->fld_base_amount = in.t1.fld_300.value;
    yt->fld_age_amount = in.t1.fld_301.value;
    yt->fld_spouse_amount = in.t1.fld_303.value;
    yt->fld_5814 = in.t1.fld_30425.value;
    yt->fld_dep_amount = in.t1.fld_30400.value;
    yt->fld_5818 = in.t1.fld_30450.value;
    yt->fld_5825 = in.t1.fld_30500.value;
    yt->fld_CanEmp_Amt = in.t1.fld_CAN_emp_amt.value;

    // The Yukon share of the federal tax, with the share the previous pass found.
    if (TaxData_YT_NewC1 *nations = m_pYtFirstNations) {
        const double share = yt->fld_t2203_yt_percent.value / 100.0;
        // Line 1 as the form enters it, in cents, with or without the minimum tax.
        nations->fld_F429Sch1 = in.t1.fld_429.value * share;
        nations->m_dF429WithoutT691 = nations->fld_F429Sch1.value;
        if (in.t691 && isNonZeroAmount(in.t691->fld_95.value))
            nations->fld_F429Sch1 = in.t691->fld_102.value * share;
    }

    // A value copy: the form keeps its own worksheet fields.
    yt->fld_ws58330.copyFrom(in.t1.fld_ws58330);
    yt->fld_Adoption_Exp = in.t1.fld_313.value;
    yt->fld_disability = in.t1.fld_316.value;
    if (!yt->fld_5848_overwrite.IsChecked() || yt->fld_5848.value > in.t1.fld_318.value)
        yt->fld_5848 = in.t1.fld_318.value;

    yt->m_iAge = in.t1.GetAge();
}

void YTTaxManager::calcBeforeSpouseSchedule2(const BeforeExchInputs &in)
{
    TaxData_YT_Tax *yt = m_pYtTax;
    yt->CalculateBeforeS11();

    takeClaim(m_pYtSch11, yt->fld_tuition, [&](TaxData_YT_Sch11 &s11) {
        s11.fld_sch11_line2 = in.sch11 ? in.sch11->fld_320.value : 0.0;
        s11.fld_sch11_line7 = in.sch11 ? in.sch11->fld_32001.value : 0.0;
        s11.fld_TaxInc
            = sch11IncomeLimit(yt->fld_t1_260.value, yt->fld_tax_inc_tax.value, in.t1206);
        s11.fld_FromYT428 = yt->fld_base_amount.value + yt->fld_age_amount.value
            + yt->fld_spouse_amount.value + yt->fld_5814.value + yt->fld_dep_amount.value
            + yt->fld_5818.value + yt->fld_5825.value + yt->fld_cpp_emp.value
            + yt->fld_cpp_emp_rc269.value + yt->fld_cpp_self.value + yt->fld_ei.value
            + yt->fld_5829.value + yt->fld_CanEmp_Amt.value + yt->fld_58326.value
            + yt->fld_Adoption_Exp.value + yt->fld_pension_inc.value + yt->fld_disability.value
            + yt->fld_5848.value;
        s11.Calculate01();
        return s11.fld_TotalClaim.value;
    });
}

void YTTaxManager::prepareSpouseSchedule2(const BeforeExchInputs &in)
{
    if (TaxData_YT_Sch2 *s2 = m_pYtSch2) {
        s2->m_bSpouseAgeNotUnder65 = in.t1.IsSpouseAgeNotUnder65();
        s2->m_bSpouseAgeNotUnder18 = in.t1.IsSpouseAgeNotUnder18();
        s2->m_dSpouseNetIncome = in.t1.getSpouseNetIncForSpouseCredit(false);
        s2->m_bCanClaimSch2 = in.t1.canClaimSch2();
        double spouseTax = 0.0;
        s2->fld_SpTaxInc = CalcSpouseTaxIncForS2(
            in.t1.fld_ws_spouseinc.fld_SpouseIncomeLine260.value, spouseTax);
        s2->fld_SpF26000 = spouseTax;
    }
}

YTTaxManager::AfterExchLines YTTaxManager::afterExchLines()
{
    TaxData_YT_Tax *yt = m_pYtTax;
    if (!yt)
        return {};
    return {.form = yt,
        .medicalExpenses = &yt->fld_medexpense,
        .dependantsMedical = &yt->fld_5872,
        .splitIncomeTaxBeforeCredits = &yt->fld_6151,
        .minimumTaxCarryOver = &yt->fld_fromline117T691,
        .t2203Share = &yt->fld_t2203_yt_percent,
        .t2203Column = &TaxData_T2203::fld_AlocIncPercent_YT,
        .foreignTaxCredit = &yt->fld_foreign_taxcredit,
        .disability = &yt->fld_disability,
        .disabilityTransfer = &yt->fld_5848,
        .splitIncomeTax = &yt->fld_YT_tax,
        .tax = &yt->fld_YT_tax};
}

void YTTaxManager::takeSpouseSchedule2(const AfterExchInputs &in, double daysInYear)
{
    TaxData_YT_Tax *yt = m_pYtTax;
    if (TaxData_YT_Sch2 *s2 = m_pYtSch2) {
        s2->fld_5904 = in.sch2 ? in.sch2->fld_35300.value : 0.0;
        s2->fld_5905 = in.sch2 ? in.sch2->fld_355.value : 0.0;
        const double transfer = workOutSpouseSch2(*s2, daysInYear, dropsTypedSpouseAge(in.t1));
        yt->fld_spouse_transfer = transfer * yt->m_fromT1.periodDays / daysInYear;
    } else {
        yt->fld_spouse_transfer = 0.0;
    }
}

// Line 58729 is the federal line 33199 as it stands.
void YTTaxManager::calcBeforeForeignTaxCredit(const AfterExchInputs &)
{
    m_pYtTax->CalculateBeforeForeignTaxCredit();
}

void YTTaxManager::calcAfterForeignTaxCredit(const AfterExchInputs &in)
{
    TaxData_YT_Tax *yt = m_pYtTax;
    yt->CalculateBeforeF63860();

    const bool onSettlementLand = in.t1.livedOnYukonSettlementLand();
    constexpr double abatementRate = YTYear.firstNationsCreditRate;
    in.t1.m_dFirstNationRate = onSettlementLand ? abatementRate : 0.0;
    takeClaim(m_pYtFirstNations, yt->fld_63860, [&](TaxData_YT_NewC1 &nations) {
        nations.m_bOnSettlementLand = onSettlementLand;
        nations.m_dAbatementRate = onSettlementLand ? abatementRate : 0.0;
        nations.CalculateLine441();
        nations.fld_line74_YT428 = yt->fld_b4_63860.value;
        nations.CalculateForLine28ofYTCredit();
        nations.CalculateFirstNationTax();
        return nations.fld_toF63860.value;
    });
    yt->CalculateTax();
}

void YTTaxManager::CalcProvCredit(
    TaxData_T1New *t1, TaxData_T2203 *, TaxData_Sch5 *, const std::list<TaxData_T2209_2036 *> &)
{
    if (!t1)
        return;
    // The side forms work out their own lines even without YT479, for their pages.
    if (TaxData_YT_T1232 *t1232 = m_pT1232) {
        takeFilerIdentity(*t1, t1232->fld_name, t1232->fld_SIN, t1232->fld_addr);
        t1232->Calculate01();
    }
    if (m_pYtSch14)
        m_pYtSch14->Calculate01();

    if (TaxData_YT_NewC1 *nations = m_pYtFirstNations) {
        t1->fld_432 = nations->fld_432.value;
        t1->fld_441 = nations->fld_441.value;
        t1->m_dFirstNationsAbatement = nations->getLine441WithoutT691();
    } else {
        // No abatement of the federal tax without the First Nations tax that goes with it.
        t1->m_dFirstNationsAbatement = 0.0;
    }

    TaxData_YT_Credit *credit = m_pYtCredit;
    if (!credit)
        return;
    credit->CalculateBeforeF6389();
    credit->fld_63840 = m_pT1232 ? m_pT1232->fld_line8.value : 0.0;
    if (m_pYtSch14) {
        credit->fld_63856 = m_pYtSch14->fld_F63856.value;
        credit->fld_63855 = m_pYtSch14->fld_F63855.value;
    } else {
        credit->fld_63855 = 0.0;
    }
    if (t1->getMainTaxProvince() != Province::YT && !t1->HasSelfEmploymentIncome2(0)) {
        credit->fld_63855 = 0.0;
        credit->fld_63856 = 0.0;
    }
    credit->CalculateYukonCredit();
    t1->fld_479 = t1->fld_479.value + credit->fld_YT_credit.value;
}

std::optional<bool> YTTaxManager::ownAmountClaimed(int code, double &value)
{
    constexpr int transferCode = 5920;
    if (code == transferCode) {
        // Without YT(S11) nothing is transferred, which is an answer.
        if (m_pYtSch11)
            value = m_pYtSch11->fld_transfer.value;
        return true;
    }
    return adoptedChildClaimed(m_pYtTax ? &m_pYtTax->fld_ws58330 : nullptr, code, value);
}

void YTTaxManager::checksBeforeMedical(const Checks &checks)
{
    if (m_pYtTax && amountExceeds(m_pYtTax->fld_58326.value, childrenArtsLimit(m_pDepInfo)))
        checks.messages.push_back(CString("According to dependant information, Field 5841 in YT "
                                          "tax form exceeds the limit."));
}

void YTTaxManager::checksAfterSchedules(const Checks &checks)
{
    // Rental and partnership income count as business here as well.
    if (const TaxData_YT_Sch14 *s14 = m_pYtSch14; s14 && checks.t1) {
        if (isNonZeroAmount(s14->fld_F63855.value + s14->fld_F63856.value)
            && !checks.t1->HasSelfEmploymentIncome() && checks.t1->m_nRentalSourceCount == 0)
            checks.messages.push_back(
                CString("To claim YT business carbon price rebate (YT Sch14), there should be a "
                        "self-employment activity, or rental/partnership income/loss."));
    }
}

std::optional<CProvincialTaxManager::SummarySch11> YTTaxManager::summarySch11()
{
    if (!m_pYtSch11)
        return std::nullopt;
    return SummarySch11 {m_pYtSch11->fld_carry.value,
        m_pYtSch11->fld_59140.value,
        0.0,
        0.0,
        m_pYtSch11->fld_transfer.value};
}
