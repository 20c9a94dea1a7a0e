#include "CMBTaxManager.h"
#include "MBYear.h"
#include "ProvincialCreditLine.h"
#include "ProvincialT2203Column.h"

#include "CTaxData_T1299.h"
#include "CTaxData_T4164.h"
#include "CWizData_MB.h"
#include "DependantInfoStruct.h"
#include "GlobalTables.h"
#include "MathUtils.h"
#include "ProvincialClaimChecks.h"
#include "TaxData_MB_428A.h"
#include "TaxData_MB_Credit.h"
#include "TaxData_MB_Sch11.h"
#include "TaxData_MB_Sch2.h"
#include "TaxData_MB_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch4.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1005.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1241New.h"
#include "TaxData_T1256New.h"
#include "TaxData_T1256_1.h"
#include "TaxData_T1256_2.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T691New.h"

#include <QString>

#include <algorithm>

namespace {
// The 428 lines by code: what a peer may ask for, what the tax result form shows and the rows
// of the T2203 column.
using Tax = TaxData_MB_Tax;
using Line = ProvincialCreditLine<Tax>;
using Summary = TaxData_T1KSNew;
using T2203 = TaxData_T2203;
constexpr Line creditLines[] = {
    {5804, &Tax::fld_base_amount, &Summary::fld_5804, &T2203::fld_5804_mb, Line::Claimed},
    {5808, &Tax::fld_age_amount, &Summary::fld_5808, &T2203::fld_5808_mb, Line::Claimed},
    {5812, &Tax::fld_spouse_amount, &Summary::fld_5812, &T2203::fld_5812_mb},
    {5816, &Tax::fld_dep_amount, &Summary::fld_5816, &T2203::fld_5816_mb},
    {5820, &Tax::fld_infirmdep_amount, &Summary::fld_5820, &T2203::fld_5820_mb},
    {5824, &Tax::fld_cpp_emp, &Summary::fld_5824, &T2203::fld_5824_mb, Line::Claimed},
    {5824269, &Tax::fld_cpp_emp_rc269, nullptr, nullptr, Line::Claimed},
    {5828, &Tax::fld_cpp_self, &Summary::fld_5828, &T2203::fld_5828_mb, Line::Claimed},
    {5829, &Tax::fld_5829, &Summary::fld_5829, &T2203::fld_5829_mb, Line::Claimed},
    {5830, &Tax::fld_5830, nullptr, &T2203::fld_5830_mb, Line::Claimed},
    {5832, &Tax::fld_ei, &Summary::fld_5832, &T2203::fld_5832_mb, Line::Claimed},
    {5833, &Tax::fld_adoption, &Summary::fld_5833, &T2203::fld_5833_mb, Line::Claimed},
    {5836, &Tax::fld_pension_inc, &Summary::fld_5836, &T2203::fld_5836_mb, Line::Claimed},
    {5839, &Tax::fld_5839, &Summary::fld_5838, &T2203::fld_5839_mb, Line::Claimed},
    {5840, &Tax::fld_caregiver, &Summary::fld_5840, &T2203::fld_5840_mb},
    {5841, &Tax::fld_5841, nullptr, &T2203::fld_5841_mb, Line::Claimed},
    {5844, &Tax::fld_disability, &Summary::fld_5844, &T2203::fld_5844_mb, Line::Claimed},
    {5845, &Tax::fld_5845, nullptr, &T2203::fld_5845_mb, Line::Claimed},
    {5848, &Tax::fld_disability_transfer, &Summary::fld_5848, &T2203::fld_5848_mb},
    {5852, &Tax::fld_studentloan, &Summary::fld_5852, &T2203::fld_5852_mb},
    {5856, &Tax::fld_tuition, &Summary::fld_5856, &T2203::fld_5856_mb, Line::Claimed},
    {5860, &Tax::fld_5860, &Summary::fld_5860},
    {5864, &Tax::fld_spouse_transfer, &Summary::fld_5864, &T2203::fld_5864_mb},
    {5868, &Tax::fld_medexpense, &Summary::fld_5868},
    {5872, &Tax::fld_5872, &Summary::fld_5872, &T2203::fld_5872_mb},
    {5876, &Tax::fld_5876, &Summary::fld_5876},
    {5880, &Tax::fld_5880, &Summary::fld_5880},
    {5884, &Tax::fld_5884, &Summary::fld_5884},
    {5896, &Tax::fld_5896, &Summary::fld_5896},
    {6080, &Tax::fld_6080, &Summary::fld_6080},
    {6081, nullptr, &Summary::fld_6081},
    {6083, &Tax::fld_60920, &Summary::fld_6083},
    {6085, &Tax::fld_60830, &Summary::fld_6085},
    {6140, &Tax::fld_6140, &Summary::fld_6140},
    {6147, &Tax::fld_6147, nullptr, &T2203::fld_6147_mb},
    {6150, &Tax::fld_6150, &Summary::fld_6150},
};

constexpr ProvincialT2203Column<Tax> t2203Column = {&T2203::fld_5612_s2,
    &Tax::fld_before_5872,
    &T2203::fld_ME_mb,
    &T2203::fld_Amt1Sch9_mb,
    &T2203::fld_Amt2Sch9_mb,
    &TaxData_T2203::calculatePart3_MB,
    &Tax::fld_mb_tax,
    &T2203::fld_mb_tax};
} // namespace

CMBTaxManager::CMBTaxManager()
    : CProvincialTaxManager(Province::MB)
{
    setYear(MBYear.row);
    setSchedules(Form::MB_S2, m_pMbSch2, Form::MB_S11, m_pMbSch11);
    setSpouseTransferLine(m_pMbTax, &Tax::fld_spouse_transfer, Proration::Daily);
    setClaimLines(
        m_pMbTax, &TaxData_MB_Tax::fld_disability, &TaxData_MB_Tax::fld_medexpense, false);
    setAdoptionLine(m_pMbTax,
        &Tax::fld_adoption,
        "You must claim adoption credit at line 313 on page 1 of Schedule 1 and line 5833 "
        "on page 1 of MB Tax at the same time.");
    setInterview(m_pWizData);
    linkAnswer(m_pMbCredit,
        &TaxData_MB_Credit::fld_bClaimPersonCredit,
        &CWizData_MB::m_bClaimPersonCredit);
    linkAnswer(m_pMbCredit, &TaxData_MB_Credit::fld_6095, &CWizData_MB::m_line60950);
    linkAnswer(m_pMbCredit, &TaxData_MB_Credit::fld_6097, &CWizData_MB::m_line60970);
    linkAnswer(m_pMbCredit, &TaxData_MB_Credit::fld_6099, &CWizData_MB::m_line60999);
    linkAnswer(
        m_pMbCredit, &TaxData_MB_Credit::fld_bClaimEduCredit, &CWizData_MB::m_bClaimEduCredit);
    linkAnswer(m_pMbCredit, &TaxData_MB_Credit::fld_61120, &CWizData_MB::m_line61120);
    linkAnswer(m_pMbCredit, &TaxData_MB_Credit::fld_61140, &CWizData_MB::m_line61140);
    linkAnswer(
        m_pMbCredit, &TaxData_MB_Credit::fld_bClaimSchCredit, &CWizData_MB::m_bClaimSchCredit);
    linkAnswer(m_pMb428A, &TaxData_MB_428A::fld_60720, &CWizData_MB::m_line60720);
    linkAnswer(m_pMb428A, &TaxData_MB_428A::fld_60740, &CWizData_MB::m_line60740);
    linkAnswer(m_pMb428A, &TaxData_MB_428A::fld_60760, &CWizData_MB::m_line60760);
    linkAnswer(m_pMbTax, &TaxData_MB_Tax::fld_6140, &CWizData_MB::m_line61794);
    linkAnswer(m_pMbTax, &TaxData_MB_Tax::fld_6080, &CWizData_MB::m_line60800);
    setTaxForm(
        Form::MB428, m_pMbTax, &Tax::fld_before_AMT, &Tax::fld_5844, creditLines, t2203Column);
    m_slots.add(Form::MB428_A, m_pMb428A);
    m_slots.add(Form::MB479, m_pMbCredit);
    addFamilyClaims(m_pMbCredit);
    m_slots.add(Form::T1241, m_pT1241);
    m_slots.add(Form::T1256, m_pT1256);
    m_slots.add(Form::T1256_1, m_pT1256_1);
    m_slots.add(Form::T1256_2, m_pT1256_2);
    m_slots.add(Form::T4164, m_pT4164);
    m_slots.add(Form::T1005, m_pT1005);
    m_slots.add(Form::T1299, m_pT1299);
}

void CMBTaxManager::SetTaxReturnDefaultValues(TaxData_T1New *t1, TaxData_Sch5 *)
{
    TaxData_MB_Credit *credit = m_pMbCredit;
    if (!credit)
        return;
    credit->fld_bClaimPersonCredit.value = 1;
    if (t1 && !t1->HasSpouse()) {
        credit->fld_bClaimEduCredit.value = 1;
        credit->fld_bClaimSchCredit.value = 1;
    }
}

void CMBTaxManager::leaveStartingClaimsTo(const CProvincialTaxManager &filer)
{
    const auto *theirs = dynamic_cast<const CMBTaxManager *>(&filer);
    const TaxData_MB_Credit *filerCredit = theirs ? theirs->m_pMbCredit : nullptr;
    if (m_pMbCredit && filerCredit && filerCredit->fld_bClaimPersonCredit.IsChecked())
        m_pMbCredit->fld_bClaimPersonCredit.value = 0;
}

namespace { } // namespace

CMBTaxManager::BeforeExchLines CMBTaxManager::beforeExchLines()
{
    TaxData_MB_Tax *mb = m_pMbTax;
    if (!mb)
        return {};
    return {.form = mb,
        .taxableIncome = &mb->fld_t1_260,
        .bracketThreshold = &mb->fld_basic_inc,
        .bracketRate = &mb->fld_rate,
        .taxBelow = &mb->fld_base_tax,
        .cppEmployee = &mb->fld_cpp_emp,
        .cppEmployeeRc269 = &mb->fld_cpp_emp_rc269,
        .cppSelfEmployed = &mb->fld_cpp_self,
        .employmentInsurance = &mb->fld_ei,
        .selfEmployedInsurance = &mb->fld_5829,
        .pensionIncome = &mb->fld_pension_inc,
        .studentLoanInterest = &mb->fld_studentloan,
        .minimumTaxCarryOver = &mb->fld_Line427FromS1,
        .dividends = &mb->fld_ws_6152,
        .netIncome = &mb->fld_F23600,
        .spouseNetIncome = &mb->fld_Spouse236FromT1,
        .spouseAmountClaimed = &mb->fld_bclaimspouseamount,
        .eligibleDependant = &mb->fld_5816_dep,
        .giftsFromSch9 = &mb->fld_345FromS9,
        .giftsLine34700 = &mb->fld_347FromS9};
}

void CMBTaxManager::takeOwnT1Lines(const BeforeExchInputs &in)
{
    TaxData_MB_Tax *mb = m_pMbTax;
    mb->fld_5830 = in.t1.fld_31220.value;
    mb->fld_5845 = in.t1.fld_31240.value;
    // A value copy: the form keeps its own worksheet fields.
    if (!in.t1.HasSpouse())
        mb->fld_ws58330.copyFrom(in.t1.fld_ws58330);

    if (TaxData_MB_428A *benefit = m_pMb428A) {
        benefit->fld_t1_236 = in.t1.fld_236.value + in.t1.fld_PostBankruptNetIncome.value;
        benefit->m_bAgeNotUnder65 = in.t1.IsAgeNotUnder65();
        // Schedule MB(S2) as the previous pass left it.
        const TaxData_MB_Sch2 *s2 = m_pMbSch2;
        const bool spouseClaimed = in.t1.CanClaimSpouse() && s2;
        benefit->m_bSpouseAgeTransfer = spouseClaimed && isPositiveAmount(s2->fld_1.value)
            && amountExceeds(s2->fld_1.value, s2->fld_59120.value);
        benefit->m_bSpouseDisabilityTransfer = spouseClaimed && isPositiveAmount(s2->fld_3.value)
            && amountExceeds(s2->fld_result.value, s2->fld_4.value);
    }
}

void CMBTaxManager::calcBeforeSpouseSchedule2(const BeforeExchInputs &in)
{
    TaxData_MB_Tax *mb = m_pMbTax;
    mb->CalculateBeforeS11();

    if (TaxData_MB_Sch11 *s11 = m_pMbSch11) {
        takeFederalSch11(*s11, in.sch11);
        s11->fld_7 = sch11IncomeLimit(mb->fld_t1_260.value, mb->fld_tax_inc_tax.value, in.t1206);
        s11->fld_8 = mb->fld_base_amount.value + mb->fld_age_amount.value
            + mb->fld_spouse_amount.value + mb->fld_dep_amount.value
            + mb->fld_infirmdep_amount.value + mb->fld_cpp_emp.value + mb->fld_cpp_emp_rc269.value
            + mb->fld_cpp_self.value + mb->fld_ei.value + mb->fld_5829.value + mb->fld_5830.value
            + mb->fld_5845.value + mb->fld_5839.value + mb->fld_5841.value + mb->fld_adoption.value
            + mb->fld_pension_inc.value + mb->fld_caregiver.value + mb->fld_disability.value
            + mb->fld_disability_transfer.value;
        s11->Calculate01();
        mb->fld_tuition = s11->fld_13.value;
        mb->m_educationInTuition = ProvincialSch11Form::educationClaimed(*s11);
    } else {
        mb->fld_tuition = 0.0;
    }
}

void CMBTaxManager::prepareSpouseSchedule2(const BeforeExchInputs &in)
{
    CProvincialTaxManager::prepareSpouseSchedule2(in);
    if (m_pMbCredit) {
        m_pMbCredit->m_bSocialAssistance = isPositiveAmount(in.t1.fld_145.value);
    }
}

void CMBTaxManager::ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager *spouse)
{
    if (!spouse)
        return;
    if (m_pMbCredit) {
        // A spouse's manager that does not know the code answers 0: no social assistance.
        constexpr int socialAssistanceCode = 14501;
        int received = 0;
        spouse->getProvAmountClaimed(socialAssistanceCode, received);
        m_pMbCredit->m_bSpouseNoSocialAssistance = received == 0;
    }
    CProvincialTaxManager::ExchangeCoupledInfoForProvTax_MainlyS2(spouse);
}

CMBTaxManager::AfterExchLines CMBTaxManager::afterExchLines()
{
    TaxData_MB_Tax *mb = m_pMbTax;
    if (!mb)
        return {};
    return {.form = mb,
        .medicalExpenses = &mb->fld_medexpense,
        .dependantsMedical = &mb->fld_5872,
        .splitIncomeTaxBeforeCredits = &mb->fld_6151,
        .minimumTaxCarryOver = &mb->fld_fromT691,
        .t2203Share = &mb->fld_t2203_mb_percent,
        .t2203Column = &TaxData_T2203::fld_AlocIncPercent_MB,
        .foreignTaxCredit = &mb->fld_foreign_tax_credit,
        .disability = &mb->fld_disability,
        .disabilityTransfer = &mb->fld_disability_transfer,
        .splitIncomeTax = &mb->fld_mb_tax,
        .tax = &mb->fld_mb_tax};
}

void CMBTaxManager::calcBeforeMinimumTaxCarryOver(const AfterExchInputs &in)
{
    TaxData_MB_Tax *mb = m_pMbTax;
    TaxData_T1New &t1 = in.t1;
    takeClaim(m_pMb428A, mb->fld_6147, [&](TaxData_MB_428A &benefit) {
        benefit.m_dPeriodDays = t1.m_dPeriodDays;
        benefit.m_dDaysInYear = t1.m_dDaysInYear;
        benefit.m_iInfirmDependants18Plus = t1.m_nInfirmDependants18Plus;
        benefit.m_iChildren0To18 = t1.m_nChildrenUnder18;
        benefit.m_dDependantAmount = mb->fld_dep_amount.value;
        benefit.m_dSpouseAmount = mb->fld_spouse_amount.value;
        benefit.m_bHasSpouse = t1.HasSpouse();
        // Equal incomes leave the dependants to the filer.
        benefit.m_bHigherNetIncome = takesHigherIncomeClaim(t1);
        benefit.m_bClaimsDisability = t1.fld_ws_31600.fld_ws316_claim.IsChecked();
        benefit.Calculate01();
        return benefit.fld_familyreduction.value;
    });
}

double CMBTaxManager::minimumTaxCarryOver(const TaxData_T691New &t691)
{
    return std::max(t691.fld_95.value, 0.0);
}

void CMBTaxManager::calcBeforeForeignTaxCredit(const AfterExchInputs &)
{
    m_pMbTax->CalculateBeforeForeignTaxCredit();
}

// A return that pays the provincial minimum tax takes no T2036 credit.
bool CMBTaxManager::claimsForeignTaxCredit(const AfterExchInputs &in)
{
    return CProvincialTaxManager::claimsForeignTaxCredit(in)
        && (!in.t691 || !isPositiveAmount(m_pMbTax->fld_minimum_tax.value));
}

void CMBTaxManager::calcAfterForeignTaxCredit(const AfterExchInputs &)
{
    TaxData_MB_Tax *mb = m_pMbTax;
    mb->CalculateBeforeMineralExplorationTaxCredit();
    takeClaim(m_pT1256, mb->fld_60830, [&](TaxData_T1256New &community) {
        community.fld_line61MB428 = mb->fld_b4_6083.value;
        community.CalculateEnd();
        return community.fld_6085.value;
    });
    mb->CalculateBeforeT1256_1();
    takeClaim(m_pT1256_1, mb->fld_60850, [&](TaxData_T1256_1 &ventureCapital) {
        ventureCapital.fld_LineFrom428 = mb->fld_b4_6085.value;
        ventureCapital.Calculate01();
        return ventureCapital.fld_CurClaim.value;
    });
    mb->CalculateBeforeT1256_2();
    takeClaim(m_pT1256_2, mb->fld_60860, [&](TaxData_T1256_2 &sharePurchase) {
        sharePurchase.fld_line5 = mb->fld_b4_60860.value;
        sharePurchase.CalculateNonRefCredit();
        return sharePurchase.fld_NonRefCredit.value;
    });
    mb->CalculateBeforeT1241();
    takeClaim(m_pT1241, mb->fld_60920, [&](TaxData_T1241New &mineral) {
        mineral.fld_line69from428 = mb->fld_b4_6092.value;
        mineral.Calculate01();
        return mineral.fld_currentclaim.value;
    });
    mb->CalculateTax();
}

void CMBTaxManager::CalcProvCredit(
    TaxData_T1New *t1, TaxData_T2203 *, TaxData_Sch5 *sch5, const std::list<TaxData_T2209_2036 *> &)
{
    if (!t1)
        return;
    // Without MB479 the side forms still work out their parts, which the next pass reads.
    TaxData_MB_Credit *credit = m_pMbCredit;
    if (credit) {
        credit->m_bHasSpouse = t1->HasSpouse();
        credit->m_bWidowed = t1->IsWidowedInTaxYear();
        credit->fld_ws_bSpouseNonResident.value = t1->spouseNonResident() ? 1 : 0;
        credit->m_bSpouseAgeNotUnder65 = t1->IsSpouseAgeNotUnder65();
        credit->m_dPeriodDays = t1->m_dPeriodDays;
        credit->m_dDaysInYear = t1->m_dDaysInYear;
        if (credit->fld_bClaimPersonCredit.IsChecked()
            && t1->fld_ws_31600.fld_ws316_claim.IsChecked() && credit->fld_6095.value < 1.0)
            credit->fld_6095 = 1.0;
        const DataWST1SpouseInc &spouse = t1->fld_ws_spouseinc;
        credit->fld_t1_236 = t1->fld_236.value - t1->m_dForeclosureGain
            + t1->fld_PostBankruptNetIncome.value + t1->fld_ws_23200.fld_ws_232_6836.value;
        credit->fld_spouse_t1_236
            = spouse.fld_SpouseIncomeLine236.value - spouse.fld_5230.value + spouse.fld_5368.value;
        takeFamilyIncomeAdjustments(*t1, *credit);
        credit->m_iAge = t1->GetAge();
        credit->m_bAgeNotUnder65 = t1->IsAgeNotUnder65();
        constexpr int oldestUnder55 = 54;
        credit->m_bAge55Plus = t1->GetAge() > oldestUnder55;
        credit->m_bHasEligibleDependant = sch5 && sch5->fld_idxDep.value > 0;
        credit->CalculateBeforeOdourCredit();
    }
    t1->m_dMBAdjustedFamilyIncome = credit ? credit->fld_adjusted_family_income.value : 0.0;
    if (CTaxData_T1299 *books = m_pT1299) {
        takeFilerIdentity(*t1, books->fld_name, books->fld_SIN, books->fld_addr);
        books->Calculate();
    }
    // The refundable parts; the non-refundable parts of the next pass start from them.
    if (m_pT1256)
        m_pT1256->CalculateRefTC();
    if (m_pT1256_2)
        m_pT1256_2->CalculateRefCredit();
    // No stage reads the rebate worksheet; it follows its entries at every pass.
    if (m_pT1005)
        m_pT1005->Calculate();
    if (!credit)
        return;
    credit->fld_6143 = m_pT1299 ? m_pT1299->fld_credit.value : 0.0;
    credit->fld_6135 = m_pT1256 ? m_pT1256->fld_RefTC.value : 0.0;
    credit->fld_6137 = m_pT1256_2 ? m_pT1256_2->fld_RefCredit.value : 0.0;
    credit->CalculateCredit();
    t1->fld_479 = t1->fld_479.value + credit->fld_mb_credit.value;
}

bool CMBTaxManager::getProvAmountClaimed(int code, int &value)
{
    value = 0;
    constexpr int socialAssistanceCode = 14501;
    if (code != socialAssistanceCode || !m_pMbCredit)
        return false;
    value = m_pMbCredit->m_bSocialAssistance ? 1 : 0;
    return true;
}

void CMBTaxManager::checksBeforeMedical(const Checks &checks)
{
    const TaxData_MB_Tax *mb = m_pMbTax;
    if (!mb)
        return;
    // An amount for each child under 17 or disabled dependant of 17 or 18, and as much more for
    // each disabled dependant up to 18.
    const DependantInfoStruct *deps = m_pDepInfo;
    const int children = deps ? deps->GetDepChildrenNumberBetweenAges(0, 16) : 0;
    const int disabledYouths = deps ? deps->GetDisabledDependantsBetweenAges(17, 18) : 0;
    const int disabledMinors = deps ? deps->GetDisabledDependantsBetweenAges(0, 18) : 0;
    const double limit = MBYear.line58326PerChild * (children + disabledYouths)
        + MBYear.line58326PerChild * disabledMinors;
    if (isPositiveAmount(mb->fld_5841.value - limit))
        checks.messages.push_back(CString("According to dependant information, Field 58326 in MB "
                                          "tax form exceeds the limit."));
}

void CMBTaxManager::checksBeforeSchedules(const Checks &checks)
{
    const TaxData_MB_Credit *credit = m_pMbCredit;
    const TaxData_T1New *t1 = checks.t1;
    if (credit && t1 && t1->m_bT5007ManitobaHasBox11 && amountsEqual(credit->fld_61255.value, 1.0))
        checks.messages.push_back(CString(
            "T5007(MB) slip shows that you received MB social assistance in the tax year, please "
            "enter the amount of box 14 of MB T5007 slip to field 6130 on page 3 of MB Credit. "
            "Field 6130 should be less than 1."));
}

void CMBTaxManager::checksAfterSchedules(const Checks &checks)
{
    const TaxData_MB_Tax *mb = m_pMbTax;
    const TaxData_MB_Credit *credit = m_pMbCredit;
    TaxData_T1New *t1 = checks.t1;
    std::list<CString> &messages = checks.messages;
    if (credit && mb && isPositiveAmount(credit->fld_60900.value)
        && !credit->fld_6089.value.toQString().trimmed().isEmpty()
        && !isPositiveAmount(mb->fld_spouse_amount.value))
        messages.push_back(
            CString("When there is an entry at field 6090 and involuntary separation "
                    "applies in MB Credit, an entry for spousal amount at line 5812 "
                    "on page 1 of MB Tax is required."));
    if (const TaxData_MB_428A *benefit = m_pMb428A) {
        const TaxData_MB_Sch2 *s2 = m_pMbSch2;
        if (isPositiveAmount(benefit->fld_60700.value) && (!s2 || isZeroAmount(s2->fld_1.value)))
            messages.push_back(CString(
                "Field 60700 of MB-428A requires an amount at field 59020 in MB Schedule 2."));
        if (isPositiveAmount(benefit->fld_60710.value) && (!s2 || isZeroAmount(s2->fld_3.value)))
            messages.push_back(CString(
                "Field 60710 of MB-428A requires an amount at field 59070 in MB Schedule 2."));
    }
    if (credit && t1) {
        if (isNonZeroAmount(credit->fld_6131.value) && !t1->HasSelfEmploymentIncome())
            messages.push_back(CString("CO-OP credit at field 6131 on page 3 of MB Credit can NOT "
                                       "be claimed if there is no self-employment income."));
        if ((isNonZeroAmount(credit->fld_6143.value) || isNonZeroAmount(credit->fld_6148.value))
            && isZeroAmount(t1->fld_122.value) && isZeroAmount(t1->fld_162.value)
            && isZeroAmount(t1->fld_164.value))
            messages.push_back(CString("Field 6143 or 6148 in form MB Credit requires an entry at "
                                       "field 122, 135, or 137 on page 2 of T1."));
        appendUnlessClaimedTogether(messages,
            credit->fld_61495.value,
            t1->fld_468.value,
            "Field 61495 of MB Credit and Field 46800 of T1 should be claimed at the same time.");
    }
}
bool CMBTaxManager::AnyMsgBeforeNetfile(
    TaxData_T1New *, TaxData_Sch11 *sch11, std::list<CString> &messages)
{
    if (const TaxData_MB_Credit *credit = m_pMbCredit) {
        if (m_pMbTax && isPositiveAmount(m_pMbTax->fld_disability.value) && credit->isManitoba()
            && credit->fld_bClaimPersonCredit.IsChecked() && isZeroAmount(credit->fld_6095.value))
            messages.push_back(CString("You claimed disability amount, however field 6095 of "
                                       "disability credit on page 1 of MB479 is zero."));
        if (credit->_needF61255Option()) {
            switch (credit->fld_61255_option.value) {
            case 0:
                messages.push_back(CString("Please confirm that you didn't receive social "
                                           "assistance benefit from Manitoba in tax year."));
                break;
            case 1:
                messages.push_back(CString("Please confirm that you received social assistance "
                                           "benefit from Manitoba for the full tax year."));
                break;
            case 2:
                messages.push_back(CString(
                    QStringLiteral("Please confirm that you received social assistance benefit "
                                   "from Manitoba in tax year, and box 14 of T5007(MB) slip shows "
                                   "an amount of %1 as your MB credit fraction.")
                        .arg(formatMoney(credit->fld_61255.value))));
                break;
            default:
                break;
            }
        }
    }
    const TaxData_MB_Sch11 *s11 = m_pMbSch11;
    if (sch11 && s11)
        ProvincialSch11Data::warnUnmatchedTransfer(
            sch11->fld_transferamt.value, s11->fld_20.value, messages);
    if (const TaxData_MB_Credit *credit = m_pMbCredit) {
        if (isPositiveAmount(credit->fld_61120.value) && isZeroAmount(credit->fld_61140.value))
            messages.push_back(CString("Please confirm that tax payer didn't receive Manitoba "
                                       "education property tax credit advance at field 61140 of MB "
                                       "credit."));
    }
    return true;
}

void CMBTaxManager::copyOwnLinesToT1KS(TaxData_T1KSNew &t1ks)
{
    const TaxData_MB_Credit *credit = m_pMbCredit;
    if (!credit)
        return;
    for (CFloatField *line : {&t1ks.fld_6033,
             &t1ks.fld_6035,
             &t1ks.fld_6049,
             &t1ks.fld_6050,
             &t1ks.fld_6051,
             &t1ks.fld_6053,
             &t1ks.fld_6054,
             &t1ks.fld_6110,
             &t1ks.fld_6122,
             &t1ks.fld_6126,
             &t1ks.fld_6328,
             &t1ks.fld_6329})
        *line = 0.0;
    t1ks.fld_6089.value = credit->fld_6089.value.toQString().trimmed().isEmpty() ? 0 : 1;
    t1ks.fld_6090 = credit->fld_60900.value;
    t1ks.fld_6095 = credit->fld_6095.value;
    t1ks.fld_6097 = credit->fld_6097.value;
    t1ks.fld_6099 = credit->fld_6099.value;
    t1ks.fld_6105 = credit->fld_61050.value;
    t1ks.fld_6112 = credit->fld_61120.value;
    t1ks.fld_6114 = credit->fld_61140.value;
    t1ks.fld_6116 = credit->fld_61160.value;
    t1ks.fld_6120 = credit->fld_61200.value;
    t1ks.fld_6124 = credit->fld_61240.value;
    t1ks.fld_6130 = credit->fld_61255.value;
    t1ks.fld_6326.value = -1;
    t1ks.fld_6327 = CString("");
}
