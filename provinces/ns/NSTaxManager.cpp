#include "NSTaxManager.h"
#include "NSYear.h"
#include "ProvincialCreditLine.h"
#include "ProvincialT2203Column.h"

#include "CNSSupplementCalc.h"
#include "CWizData_NS.h"
#include "DependantInfoStruct.h"
#include "MathUtils.h"
#include "TaxData_NS_Credit.h"
#include "TaxData_NS_Sch11.h"
#include "TaxData_NS_Sch2.h"
#include "TaxData_NS_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch4.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1285New.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T224.h"
#include "TaxData_T225.h"
#include "TaxData_T691New.h"

#include <QString>

#include <algorithm>

namespace {
constexpr int tuitionTransferCode = 5920;
constexpr int lowIncomeClaimCode = 619501;

// The 428 lines by code: what a peer may ask for, what the tax result form shows and the rows
// of the T2203 column.
using Tax = TaxData_NS_Tax;
using Line = ProvincialCreditLine<Tax>;
using Summary = TaxData_T1KSNew;
using T2203 = TaxData_T2203;
constexpr Line creditLines[] = {
    {5804, &Tax::fld_base_amount, &Summary::fld_5804, &T2203::fld_5804_ns, Line::Claimed},
    {5808, &Tax::fld_age_amount, &Summary::fld_5808, &T2203::fld_5808_ns, Line::Claimed},
    {5812, &Tax::fld_spouse_amount, &Summary::fld_5812, &T2203::fld_5812_ns},
    {5816, &Tax::fld_dep_amount, &Summary::fld_5816, &T2203::fld_5816_ns},
    {5820, &Tax::fld_infirmdep_amount, &Summary::fld_5820, &T2203::fld_5820_ns},
    {5824, &Tax::fld_cpp_emp, &Summary::fld_5824, &T2203::fld_5824_ns, Line::Claimed},
    {5824269, &Tax::fld_cpp_emp_rc269, nullptr, nullptr, Line::Claimed},
    {5828, &Tax::fld_cpp_self, &Summary::fld_5828, &T2203::fld_5828_ns, Line::Claimed},
    {5829, &Tax::fld_5829, &Summary::fld_5829, &T2203::fld_5829_ns, Line::Claimed},
    {5832, &Tax::fld_ei, &Summary::fld_5832, &T2203::fld_5832_ns, Line::Claimed},
    {5836, &Tax::fld_pension_inc, &Summary::fld_5836, &T2203::fld_5836_ns, Line::Claimed},
    {5840, &Tax::fld_caregiver, &Summary::fld_5840, &T2203::fld_5840_ns},
    {5844, &Tax::fld_disability, &Summary::fld_5844, &T2203::fld_5844_ns, Line::Claimed},
    {5848, &Tax::fld_disability_transfer, &Summary::fld_5848, &T2203::fld_5848_ns},
    {5852, &Tax::fld_studentloan, &Summary::fld_5852, &T2203::fld_5852_ns},
    {5856, &Tax::fld_tuition, &Summary::fld_5856, &T2203::fld_5856_ns, Line::Claimed},
    {5860, &Tax::fld_5860, &Summary::fld_5860, &T2203::fld_5860_ns},
    {5864, &Tax::fld_spouse_transfer, &Summary::fld_5864, &T2203::fld_5864_ns},
    {5868, &Tax::fld_medexpense, &Summary::fld_5868},
    {5872, &Tax::fld_5872, &Summary::fld_5872, &T2203::fld_5872_ns},
    {5876, &Tax::fld_5876, &Summary::fld_5876},
    {5880, &Tax::fld_5880, &Summary::fld_5880},
    {5884, &Tax::fld_5884, &Summary::fld_5884},
    {5896, &Tax::fld_5896, &Summary::fld_5896},
    {6099, &Tax::fld_6099, &Summary::fld_6099},
    {6150, &Tax::fld_6150, &Summary::fld_6150},
    {6195, &Tax::fld_6195, &Summary::fld_6195},
    {6197, &Tax::fld_6197, &Summary::fld_6197},
    {6199, &Tax::fld_6199, &Summary::fld_6199},
};

constexpr ProvincialT2203Column<Tax> t2203Column = {&T2203::fld_5612_s1,
    &Tax::fld_before_5872,
    &T2203::fld_ME_ns,
    &T2203::fld_Amt1Sch9_ns,
    &T2203::fld_Amt2Sch9_ns,
    &TaxData_T2203::calculatePart3_NS,
    &Tax::fld_NS_tax,
    &T2203::fld_ns_tax};

} // namespace

NSTaxManager::NSTaxManager()
    : CProvincialTaxManager(Province::NS)
{
    setYear(NSYear.row);
    requireTaxFormForSummary();
    setSchedules(Form::NS_S2, m_pNSSch2, Form::NS_S11, m_pNSSch11, {.exchangeNeedsTaxForm = true});
    // Line 1 is the spouse's own line 58080: a typed one stands up to the worksheet's, whoever
    // the spouse.
    setSpouseTransferLine(
        m_pNSTax, &Tax::fld_spouse_transfer, Proration::Daily, {.dropsTypedAge = false});
    setTuitionTransferLine(m_pNSSch11, &TaxData_NS_Sch11::fld_20, true);
    setClaimLines(m_pNSTax, &TaxData_NS_Tax::fld_disability, &TaxData_NS_Tax::fld_medexpense, true);
    setInterview(m_pWizData);
    linkAnswer(
        m_pNSTax, &TaxData_NS_Tax::fld_bClaimLowIncCredit, &CWizData_NS::m_bClaimLowIncCredit);
    linkAnswer(m_pNSTax, &TaxData_NS_Tax::fld_6099, &CWizData_NS::m_dDepChildren);
    setTaxForm(
        Form::NS428, m_pNSTax, &Tax::fld_before_AMT, &Tax::fld_5844, creditLines, t2203Column);
    setLowIncomeReduction(m_pNSTax, &Tax::fld_bClaimLowIncCredit, lowIncomeClaimCode);
    setFamilyIncomeReduction(m_pNSTax, &Tax::fld_lowincome_tax_reduction);
    startSpouseClaimFromSch5(m_pNSTax);
    m_slots.add(Form::NS479, m_pNSCredit);
    m_slots.add(Form::T1285, m_pT1285);
}

NSTaxManager::BeforeExchLines NSTaxManager::beforeExchLines()
{
    TaxData_NS_Tax *ns = m_pNSTax;
    if (!ns)
        return {};
    return {.form = ns,
        .taxableIncome = &ns->fld_t1_260,
        .bracketThreshold = &ns->fld_basic_inc,
        .bracketRate = &ns->fld_rate,
        .taxBelow = &ns->fld_base_tax,
        .cppEmployee = &ns->fld_cpp_emp,
        .cppEmployeeRc269 = &ns->fld_cpp_emp_rc269,
        .cppSelfEmployed = &ns->fld_cpp_self,
        .employmentInsurance = &ns->fld_ei,
        .selfEmployedInsurance = &ns->fld_5829,
        .pensionIncome = &ns->fld_pension_inc,
        .studentLoanInterest = &ns->fld_studentloan,
        .minimumTaxCarryOver = &ns->fld_427FromS1,
        .dividends = &ns->fld_ws_6152,
        .netIncome = &ns->fld_F23600,
        .spouseNetIncome = &ns->fld_Spouse236FromT1,
        .spouseAmountClaimed = &ns->fld_bclaimspouseamount,
        .eligibleDependant = &ns->fld_5816_dep,
        .giftsFromSch9 = &ns->fld_345FromS9,
        .giftsLine34700 = &ns->fld_347FromS9};
}

void NSTaxManager::takeOwnT1Lines(const BeforeExchInputs &in)
{
    TaxData_NS_Tax *ns = m_pNSTax;
    ns->m_dIncomeForSupplement = in.t1.fld_260.value;
    if (in.t1.IsBankrupt())
        ns->m_dIncomeForSupplement += in.t1.fld_PostBankruptNetIncome.value;

    // Family income of the low-income tax reduction; in a coupled return the T1's spouse figures
    // are the spouse's own.
    const DataWST1SpouseInc &spouse = in.t1.fld_ws_spouseinc;
    ns->fld_t1_236 = in.t1.fld_236.value - in.t1.m_dForeclosureGain;
    ns->fld_spouse_t1_236 = spouse.fld_SpouseIncomeLine236.value - spouse.fld_5230.value;
    takeFamilyIncomeAdjustments(in.t1, *ns);

    // Line 58160 as the previous pass left it; the second pass settles it.
    ns->m_bEligibleDepClaimed
        = isPositiveAmount(in.t1.fld_30400.value) || isPositiveAmount(ns->fld_dep_amount.value);
    ns->m_nBankruptMonths = in.t1.GetBankruptMonthsInTaxYear();

    const DependantInfoStruct *deps = m_pDepInfo;

    ns->m_bLowIncEligiblePerson = in.t1.GetAge() > 18 || in.t1.HasSpouse()
        || (deps
            && deps->GetDepNumberBetweenAgesAndRelation(0, 0, 0)
                    + deps->GetDepNumberBetweenAgesAndRelation(0, 0, 1)
                > 0);
}

void NSTaxManager::calcBeforeSpouseSchedule2(const BeforeExchInputs &in)
{
    TaxData_NS_Tax *ns = m_pNSTax;
    ns->CalculateBeforeS11();

    if (TaxData_NS_Sch11 *s11 = m_pNSSch11) {
        takeFederalSch11(*s11, in.sch11);
        s11->fld_7 = sch11IncomeLimit(ns->fld_t1_260.value, ns->fld_tax_inc_tax.value, in.t1206);
        s11->fld_8 = ns->fld_base_amount.value + ns->fld_age_amount.value
            + ns->fld_spouse_amount.value + ns->fld_dep_amount.value
            + ns->fld_infirmdep_amount.value + ns->fld_YoungChild_Amount.value
            + ns->fld_cpp_emp.value + ns->fld_cpp_emp_rc269.value + ns->fld_cpp_self.value
            + ns->fld_ei.value + ns->fld_5829.value + ns->fld_pension_inc.value
            + ns->fld_caregiver.value + ns->fld_disability.value
            + ns->fld_disability_transfer.value;
        s11->Calculate01();
        ns->fld_tuition = s11->fld_13.value;
        ns->m_educationInTuition = ProvincialSch11Form::educationClaimed(*s11);
    } else {
        ns->fld_tuition = 0.0;
    }
}

double NSTaxManager::spouseAgeAmount(const ProvincialSch2Data &s2, int days) const
{
    const double ageAmount = CProvincialTaxManager::spouseAgeAmount(s2, days);
    if (!s2.m_bSpouseAgeNotUnder65)
        return ageAmount;
    // Line 14: the supplement less 2.93 % of the spouse's line 26000 above 25,000.
    return ageAmount
        + CNSSupplementCalc(NSYear.ageSupplement,
            NSYear.supplementThreshold,
            NSYear.ageSupplementRate,
            days,
            days,
            days)
              .calc(s2.m_dSpouseTaxableIncome);
}

NSTaxManager::AfterExchLines NSTaxManager::afterExchLines()
{
    TaxData_NS_Tax *ns = m_pNSTax;
    if (!ns)
        return {};
    return {.form = ns,
        .medicalExpenses = &ns->fld_medexpense,
        .dependantsMedical = &ns->fld_5872,
        .splitIncomeTaxBeforeCredits = &ns->fld_6151,
        .minimumTaxCarryOver = &ns->fld_fromT691,
        .t2203Share = &ns->fld_t2203_ns_percent,
        .t2203Column = &TaxData_T2203::fld_AlocIncPercent_NS,
        .foreignTaxCredit = &ns->fld_foreign_taxcredit,
        .disability = &ns->fld_disability,
        .disabilityTransfer = &ns->fld_disability_transfer,
        .splitIncomeTax = &ns->fld_NS_tax,
        .tax = &ns->fld_NS_tax};
}

void NSTaxManager::calcBeforeMinimumTaxCarryOver(const AfterExchInputs &in)
{
    m_pNSTax->m_nDepChildren = in.t1.m_nChildrenUnder18;
}

void NSTaxManager::calcBeforeForeignTaxCredit(const AfterExchInputs &)
{
    m_pNSTax->CalculateBeforeForeignTaxCredit();
}

void NSTaxManager::calcAfterForeignTaxCredit(const AfterExchInputs &)
{
    TaxData_NS_Tax *ns = m_pNSTax;
    ns->CalculateBeforeEquityTaxCredit();

    takeClaim(m_pT1285, ns->fld_Equity_Credit, [&](TaxData_T1285New &equity) {
        equity.fld_line76_fromNS428 = ns->fld_LSVC_Credit_After.value;
        equity.Calculate01();
        return equity.fld_cur_claim.value;
    });
    // Lines 90 and 92 are the T225 and T224 claims of the previous pass.
    ns->CalculateBeforeInnoTaxCredit();
    ns->CalculateBeforeVentureTaxCredit();
    ns->CalculateTax();
}

int NSTaxManager::beforeCalcFormData(int formId, CTaxData_Form *form)
{
    if (!m_pNSTax || !form)
        return 0;
    // Each credit is limited by the Nova Scotia tax left before its NS428 line.
    if (formId == Form::T225) {
        if (auto *t225 = dynamic_cast<TaxData_T225 *>(form))
            t225->fld_line2 = m_pNSTax->fld_b4_T225.value;
    } else if (formId == Form::T224) {
        if (auto *t224 = dynamic_cast<TaxData_T224 *>(form))
            t224->fld_line2 = m_pNSTax->fld_b4_T224.value;
    }
    return 0;
}

int NSTaxManager::afterCalcFormData(int formId, CTaxData_Form *form)
{
    if (!m_pNSTax || !form)
        return 0;
    if (formId == Form::T225) {
        if (auto *t225 = dynamic_cast<TaxData_T225 *>(form))
            m_pNSTax->fld_T225Credit = t225->fld_Claim.value;
    } else if (formId == Form::T224) {
        if (auto *t224 = dynamic_cast<TaxData_T224 *>(form))
            m_pNSTax->fld_T224Credit = t224->fld_Claim.value;
    }
    return 0;
}

namespace {

// The box ticked, and the facts of the pass let the person claim.
bool mayClaim(const TaxData_NS_Tax *ns)
{
    return ns && ns->fld_bClaimLowIncCredit.IsChecked() && ns->mayTakeLowIncomeReduction();
}

} // namespace

void NSTaxManager::leaveLowIncomeReductionTo(CProvincialTaxManager *filer)
{
    auto *filers = dynamic_cast<NSTaxManager *>(filer);
    TaxData_NS_Tax *own = m_pNSTax;
    TaxData_NS_Tax *other = filers ? filers->m_pNSTax : nullptr;
    const bool both = mayClaim(own) && mayClaim(other);
    // Line 60, the tax the reduction comes off, as the last pass left it: the province's tax is
    // worked after this choice. The first pass of a calculation so chooses by the calculation
    // before; the second by the first pass, whose line 60 is this calculation's own (the choice
    // changes no line up to 60), so one calculation settles the claimant. With as much on both,
    // the filer claims.
    const bool filerHasMore = both
        && (amountsDiffer(own->fld_temp60.value, other->fld_temp60.value)
                ? amountExceeds(other->fld_temp60.value, own->fld_temp60.value)
                : true);
    if (own)
        own->m_bReductionLeftToSpouse = both && filerHasMore;
    if (other)
        other->m_bReductionLeftToSpouse = both && !filerHasMore;
}

void NSTaxManager::ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(
    CProvincialTaxManager *spouse)
{
    auto *theirs = dynamic_cast<NSTaxManager *>(spouse);
    const TaxData_NS_Tax *spouses = theirs ? theirs->m_pNSTax : nullptr;
    m_bSpouseClaimsReduction = spouses && spouses->m_bClaimsReduction;
}

void NSTaxManager::CalcProvCredit(
    TaxData_T1New *t1, TaxData_T2203 *, TaxData_Sch5 *, const std::list<TaxData_T2209_2036 *> &)
{
    TaxData_NS_Credit *credit = m_pNSCredit;
    if (!credit || !t1)
        return;
    credit->m_bBankrupt = t1->IsBankrupt();
    credit->Calculate01();
    t1->fld_479 = t1->fld_479.value + credit->fld_TotalCredit.value;
}

void NSTaxManager::ownMessagesBeforeNetfile(TaxData_T1New *, std::list<CString> &messages)
{
    const TaxData_NS_Tax *ns = m_pNSTax;
    if (!ns)
        return;
    if (ns->m_bClaimsReduction) {
        if (ns->m_fromT1.hasSpouse)
            messages.push_back(CString("Please confirm that you want to claim NS Low Income Tax "
                                       "Credit, and acknowledge only one person in the family can "
                                       "claim it."));
    } else if (ns->getMainTaxProvince() == Province::NS) {
        messages.push_back(CString("Please confirm that you don't want to claim NS Low Income Tax "
                                   "Credit. e.g. Your spouse may choose to claim it, and only one "
                                   "person can claim."));
    }
}

std::optional<bool> NSTaxManager::ownAmountClaimed(int code, double &value)
{
    // A manager loaded for a side form alone answers nothing.
    if (!m_pNSTax)
        return false;
    if (code != tuitionTransferCode)
        return std::nullopt;
    if (m_pNSSch11)
        value = m_pNSSch11->fld_20.value;
    return true;
}

void NSTaxManager::checksBeforeDisability(const Checks &checks)
{
    const TaxData_NS_Tax *ns = m_pNSTax;
    const TaxData_T1New *t1 = checks.t1;
    const double netIncome = t1->fld_236.value;
    if (t1->HasSpouse() && isNonZeroAmount(ns->fld_YoungChild_Amount.value)
        && isNonZeroAmount(netIncome)
        && amountExceeds(netIncome, t1->fld_ws_spouseinc.fld_SpouseIncomeLine236.value)
        && isZeroAmount(t1->fld_UUCB.value))
        checks.messages.push_back(CString("Field 58230 of NS Tax must be claimed by the one who "
                                          "has lower net income if the tax payer has spouse."));
}

void NSTaxManager::checksAfterSchedules(const Checks &checks)
{
    const TaxData_NS_Tax *ns = m_pNSTax;
    if (isPositiveAmount(ns->m_dUnclaimedReduction)) {
        const QString amount = formatMoney(ns->m_dUnclaimedReduction);
        if (!checks.t1->isCoupledReturn())
            checks.messages.push_back(CString(
                QStringLiteral("The Nova Scotia low-income tax reduction of %1 is not claimed: "
                               "tick it on NS428 unless your spouse claims it.")
                    .arg(amount)));
        else if (!m_bSpouseClaimsReduction)
            checks.messages.push_back(CString(
                QStringLiteral("Neither you nor your spouse claims the Nova Scotia low-income tax "
                               "reduction: ticking it on your NS428 lowers your tax by %1.")
                    .arg(amount)));
    }
    const double foodDonations = ns->fld_6098.value;
    if (isNonZeroAmount(foodDonations)) {
        const double gifts = checks.sch9 ? checks.sch9->fld_34000.value : 0.0;
        if (amountExceeds(foodDonations, gifts))
            checks.messages.push_back(
                CString(QStringLiteral("%1 cannot be greater than %2.")
                            .arg(QStringLiteral("Field 62150"),
                                QStringLiteral("field 34000 of Schedule 9"))));
        if (checks.t1->m_nT5013FarmingCount < 1 && !ns->fld_bSpouseHasFarmingIncome.IsChecked())
            checks.messages.push_back(CString("Field 6098 in NS tax form requires you or your "
                                              "spouse have a farming activity in the return."));
    }
}
