#include "NTTaxManager.h"
#include "NTYear.h"
#include "ProvincialCreditLine.h"
#include "ProvincialT2203Column.h"

#include "DependantInfoStruct.h"
#include "MathUtils.h"
#include "TaxData_NT_Credit.h"
#include "TaxData_NT_Sch11.h"
#include "TaxData_NT_Sch2.h"
#include "TaxData_NT_Tax.h"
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

#include <algorithm>

namespace {
constexpr int costOfLivingCreditCode = 6250;

// The 428 lines by code: what a peer may ask for, what the tax result form shows and the rows
// of the T2203 column.
using Tax = TaxData_NT_Tax;
using Line = ProvincialCreditLine<Tax>;
using Summary = TaxData_T1KSNew;
using T2203 = TaxData_T2203;
constexpr Line creditLines[] = {
    {5804, &Tax::fld_base_amount, nullptr, &T2203::fld_5804_nt, Line::Claimed},
    {5808, &Tax::fld_age_amount, nullptr, &T2203::fld_5808_nt, Line::Claimed},
    {5812, &Tax::fld_spouse_amount, nullptr, &T2203::fld_5812_nt},
    {5816, &Tax::fld_dep_amount, nullptr, &T2203::fld_5816_nt},
    {5820, &Tax::fld_infirmdep_amount, nullptr, &T2203::fld_5820_nt},
    {5824, &Tax::fld_cpp_emp, nullptr, &T2203::fld_5824_nt, Line::Claimed},
    {5824269, &Tax::fld_cpp_emp_rc269, nullptr, nullptr, Line::Claimed},
    {5828, &Tax::fld_cpp_self, nullptr, &T2203::fld_5828_nt, Line::Claimed},
    {5829, &Tax::fld_5829, nullptr, &T2203::fld_5829_nt, Line::Claimed},
    {5832, &Tax::fld_ei, nullptr, &T2203::fld_5832_nt, Line::Claimed},
    {5836, &Tax::fld_pension_inc, nullptr, &T2203::fld_5836_nt, Line::Claimed},
    {5840, &Tax::fld_caregiver, nullptr, &T2203::fld_5840_nt},
    {5844, &Tax::fld_disability, nullptr, &T2203::fld_5844_nt, Line::Claimed},
    {5848, &Tax::fld_disability_transfer, nullptr, &T2203::fld_5848_nt},
    {5852, &Tax::fld_studentloan, nullptr, &T2203::fld_5852_nt},
    {5856, &Tax::fld_tuition, nullptr, &T2203::fld_5856_nt, Line::Claimed},
    {5860, &Tax::fld_5860, nullptr, &T2203::fld_5860_nt},
    {5864, &Tax::fld_spouse_transfer, nullptr, &T2203::fld_5864_nt},
    {5872, &Tax::fld_5872, nullptr, &T2203::fld_5872_nt},
};

constexpr ProvincialT2203Column<Tax> t2203Column = {&T2203::fld_5612_s4,
    &Tax::fld_before_5872,
    &T2203::fld_ME_nt,
    &T2203::fld_Amt1Sch9_nt,
    &T2203::fld_Amt2Sch9_nt,
    &TaxData_T2203::calculatePart3_NT,
    &Tax::fld_NT_tax,
    &T2203::fld_nt_tax};

} // namespace

NTTaxManager::NTTaxManager()
    : CProvincialTaxManager(Province::NT)
{
    setYear(NTYear.row);
    requireTaxFormForSummary();
    setSchedules(Form::NT_S2, m_pNtSch2, Form::NT_S11, m_pNtSch11, {.exchangeNeedsTaxForm = true});
    setSpouseTransferLine(
        m_pNtTax, &Tax::fld_spouse_transfer, Proration::Share, {.periodFromT1 = true});
    setTuitionTransferLine(m_pNtSch11, &TaxData_NT_Sch11::fld_20, true);
    // A non-resident return with a territorial side form alone has nothing to compare.
    setClaimLines(m_pNtTax, &TaxData_NT_Tax::fld_disability, &TaxData_NT_Tax::fld_medexpense, true);
    setTaxForm(
        Form::NT428, m_pNtTax, &Tax::fld_before_AMT, &Tax::fld_5844, creditLines, t2203Column);
    m_slots.add(Form::NT479, m_pNtCredit);
    addFamilyClaims(m_pNtCredit);
}

void NTTaxManager::SetTaxReturnDefaultValues(TaxData_T1New *t1, TaxData_Sch5 *)
{
    // Only one spouse of a family claims the supplement: a taxpayer alone starts claiming it.
    if (m_pNtCredit && t1 && !t1->HasSpouse())
        m_pNtCredit->fld_bClaimCostLivingSupplement.value = 1;
}

NTTaxManager::BeforeExchLines NTTaxManager::beforeExchLines()
{
    TaxData_NT_Tax *nt = m_pNtTax;
    if (!nt)
        return {};
    return {.form = nt,
        .taxableIncome = &nt->fld_t1_260,
        .bracketThreshold = &nt->fld_basic_inc,
        .bracketRate = &nt->fld_rate,
        .taxBelow = &nt->fld_base_tax,
        .cppEmployee = &nt->fld_cpp_emp,
        .cppEmployeeRc269 = &nt->fld_cpp_emp_rc269,
        .cppSelfEmployed = &nt->fld_cpp_self,
        .employmentInsurance = &nt->fld_ei,
        .selfEmployedInsurance = &nt->fld_5829,
        .pensionIncome = &nt->fld_pension_inc,
        .studentLoanInterest = &nt->fld_studentloan,
        .minimumTaxCarryOver = &nt->fld_427FromS1,
        .dividends = &nt->fld_ws_6152,
        .netIncome = &nt->fld_F23600,
        .spouseNetIncome = &nt->fld_Spouse236FromT1,
        .spouseAmountClaimed = &nt->fld_bclaimspouseamount,
        .eligibleDependant = &nt->fld_5816_dep,
        .giftsFromSch9 = &nt->fld_345FromS9,
        .giftsLine34700 = &nt->fld_347FromS9};
}

void NTTaxManager::calculateSch11(TaxData_Sch11 *sch11, TaxData_T1206New *t1206)
{
    TaxData_NT_Tax *nt = m_pNtTax;
    takeClaim(m_pNtSch11, nt->fld_tuition, [&](TaxData_NT_Sch11 &s11) {
        takeFederalSch11(s11, sch11);
        s11.fld_7 = sch11IncomeLimit(nt->fld_t1_260.value, nt->fld_tax_inc_tax.value, t1206);
        s11.fld_8 = nt->fld_base_amount.value + nt->fld_age_amount.value
            + nt->fld_spouse_amount.value + nt->fld_dep_amount.value
            + nt->fld_infirmdep_amount.value + nt->fld_cpp_emp.value + nt->fld_cpp_emp_rc269.value
            + nt->fld_cpp_self.value + nt->fld_ei.value + nt->fld_5829.value
            + nt->fld_pension_inc.value + nt->fld_caregiver.value + nt->fld_disability.value
            + nt->fld_disability_transfer.value;
        s11.Calculate01();
        nt->m_educationInTuition = ProvincialSch11Form::educationClaimed(s11);
        return s11.fld_13.value;
    });
}

void NTTaxManager::calcBeforeSpouseSchedule2(const BeforeExchInputs &in)
{
    m_pNtTax->CalculateBeforeS11();
    calculateSch11(in.sch11, in.t1206);
}

void NTTaxManager::ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(
    CProvincialTaxManager *spouse)
{
    if (!m_pNtCredit || !spouse)
        return;
    double spouseCredit = 0.0;
    spouse->getProvAmountClaimed(costOfLivingCreditCode, spouseCredit);
    m_pNtCredit->fld_6248 = spouseCredit;
}

NTTaxManager::AfterExchLines NTTaxManager::afterExchLines()
{
    TaxData_NT_Tax *nt = m_pNtTax;
    if (!nt)
        return {};
    return {.form = nt,
        .medicalExpenses = &nt->fld_medexpense,
        .dependantsMedical = &nt->fld_5872,
        .splitIncomeTaxBeforeCredits = &nt->fld_61510,
        .minimumTaxCarryOver = &nt->fld_fromT691,
        .t2203Share = &nt->fld_t2203_nt_percent,
        .t2203Column = &TaxData_T2203::fld_AlocIncPercent_NT,
        .foreignTaxCredit = &nt->fld_foreign_taxcredit,
        .disability = &nt->fld_disability,
        .disabilityTransfer = &nt->fld_disability_transfer,
        .splitIncomeTax = &nt->fld_NT_tax,
        .tax = &nt->fld_NT_tax};
}

void NTTaxManager::calcBeforeForeignTaxCredit(const AfterExchInputs &)
{
    m_pNtTax->CalculateBeforeForeignTaxCredit();
}

void NTTaxManager::calcAfterForeignTaxCredit(const AfterExchInputs &)
{
    m_pNtTax->CalculateTax();
}

void NTTaxManager::CalcProvCredit(
    TaxData_T1New *t1, TaxData_T2203 *, TaxData_Sch5 *, const std::list<TaxData_T2209_2036 *> &)
{
    TaxData_NT_Credit *credit = m_pNtCredit;
    if (!t1 || !credit)
        return;
    credit->fld_fromline236 = t1->fld_236.value;
    credit->fld_fromline250 = t1->fld_244.value + t1->fld_250.value;
    credit->fld_6054 = t1->fld_ws_25600.fld_ws256_foreigninc_undertreaty.value
        + t1->fld_ws_25600.fld_ws256_15percentUSSecurity.value;
    credit->m_dForeignIncomeLimit = t1->fld_256.value;
    credit->m_bHasSpouse = t1->HasSpouse();
    credit->m_bBankrupt = t1->IsBankrupt();
    credit->Calculate01();
    t1->fld_479 = t1->fld_479.value + credit->fld_62510.value;
}

void NTTaxManager::ownMessagesBeforeNetfile(TaxData_T1New *t1, std::list<CString> &messages)
{
    const TaxData_NT_Credit *credit = m_pNtCredit;
    // Without NT479 there is no supplement to confirm.
    if (!m_pNtTax || !credit || !t1)
        return;
    const bool claimed = credit->fld_bClaimCostLivingSupplement.IsChecked();
    const bool spouse = t1->HasSpouse();
    if (!claimed)
        messages.push_back(
            CString("Please confirm that you didn't want to claim cost of living supplement in "
                    "form NT Credit. \n\nOr maybe your spouse claims it for the family?"));
    else if (spouse)
        messages.push_back(
            CString("Please confirm that only you claim the cost of living supplement in form NT "
                    "Credit. Only one spouse may claim it for the family."));
    if (spouse && claimed && isZeroAmount(credit->fld_6248.value))
        messages.push_back(
            CString("Please confirm that your spouse's basic credit for self at line 62480 in "
                    "form NT Credit is zero.\n\nDo you want to continue?"));
}

std::optional<bool> NTTaxManager::ownAmountClaimed(int code, double &value)
{
    if (code != costOfLivingCreditCode)
        return std::nullopt;
    if (!m_pNtCredit)
        return false;
    value = m_pNtCredit->fld_62460.value;
    return true;
}
