#include "NUTaxManager.h"
#include "NUYear.h"
#include "ProvincialCreditLine.h"
#include "ProvincialT2203Column.h"

#include "CTaxData_T1317.h"
#include "DependantInfoStruct.h"
#include "MathUtils.h"
#include "TaxData_NU_Credit.h"
#include "TaxData_NU_Sch11.h"
#include "TaxData_NU_Sch2.h"
#include "TaxData_NU_Tax.h"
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
#include <utility>

namespace {
constexpr int transferCode = 5920;
// The 428 lines by code: what a peer may ask for, what the tax result form shows and the rows
// of the T2203 column.
using Tax = TaxData_NU_Tax;
using Line = ProvincialCreditLine<Tax>;
using Summary = TaxData_T1KSNew;
using T2203 = TaxData_T2203;
constexpr Line creditLines[] = {
    {5804, &Tax::fld_base_amount, nullptr, &T2203::fld_5804_nu, Line::Claimed},
    {5808, &Tax::fld_age_amount, nullptr, &T2203::fld_5808_nu, Line::Claimed},
    {5812, &Tax::fld_spouse_amount, nullptr, &T2203::fld_5812_nu},
    {5816, &Tax::fld_dep_amount, nullptr, &T2203::fld_5816_nu},
    {5820, &Tax::fld_infirmdep_amount, nullptr, &T2203::fld_5820_nu},
    {58230, &Tax::fld_YoungChild_Amt, nullptr, &T2203::fld_5823_nu, Line::Claimed},
    {5824, &Tax::fld_cpp_emp, nullptr, &T2203::fld_5824_nu, Line::Claimed},
    {5824269, &Tax::fld_cpp_emp_rc269, nullptr, nullptr, Line::Claimed},
    {5828, &Tax::fld_cpp_self, nullptr, &T2203::fld_5828_nu, Line::Claimed},
    {5829, &Tax::fld_5829, nullptr, &T2203::fld_5829_nu, Line::Claimed},
    {5832, &Tax::fld_ei, nullptr, &T2203::fld_5832_nu, Line::Claimed},
    {5836, &Tax::fld_pension_inc, nullptr, &T2203::fld_5836_nu, Line::Claimed},
    {5840, &Tax::fld_caregiver, nullptr, &T2203::fld_5840_nu},
    {5844, &Tax::fld_disability, nullptr, &T2203::fld_5844_nu, Line::Claimed},
    {5848, &Tax::fld_disability_transfer, nullptr, &T2203::fld_5848_nu},
    {5852, &Tax::fld_studentloan, nullptr, &T2203::fld_5852_nu},
    {5856, &Tax::fld_tuition, nullptr, &T2203::fld_5856_nu, Line::Claimed},
    {5860, &Tax::fld_5860, nullptr, &T2203::fld_5860_nu},
    {5864, &Tax::fld_spouse_transfer, nullptr, &T2203::fld_5864_nu},
    {5872, &Tax::fld_5872, nullptr, &T2203::fld_5872_nu},
    {6371, &Tax::fld_YoungChild_Num, nullptr, &T2203::fld_6371_nu},
};

constexpr ProvincialT2203Column<Tax> t2203Column = {&T2203::fld_5612_s4,
    &Tax::fld_before_5872,
    &T2203::fld_ME_nu,
    &T2203::fld_Amt1Sch9_nu,
    &T2203::fld_Amt2Sch9_nu,
    &TaxData_T2203::calculatePart3_NU,
    &Tax::fld_NU_tax,
    &T2203::fld_nu_tax};

} // namespace

NUTaxManager::NUTaxManager()
    : CProvincialTaxManager(Province::NU)
{
    setYear(NUYear.row);
    requireTaxFormForSummary();
    setSchedules(Form::NU_S2, m_pNUSch2, Form::NU_S11, m_pNUSch11, {.exchangeNeedsTaxForm = true});
    setSpouseTransferLine(m_pNUTax, &Tax::fld_spouse_transfer, Proration::Share);
    setTuitionTransferLine(m_pNUSch11, &TaxData_NU_Sch11::fld_20, true);
    setClaimLines(m_pNUTax, &TaxData_NU_Tax::fld_disability, &TaxData_NU_Tax::fld_medexpense, true);
    setTaxForm(
        Form::NU428, m_pNUTax, &Tax::fld_before_AMT, &Tax::fld_5844, creditLines, t2203Column);
    startSpouseClaimFromSch5(m_pNUTax);
    m_slots.add(Form::NU479, m_pNUCredit);
    m_slots.add(Form::T1317, m_pT1317);
}

void NUTaxManager::calcBeforeSpouseSchedule2(const BeforeExchInputs &in)
{
    m_pNUTax->m_bClaimsYoungChildren = takesLowerIncomeClaim(in.t1);
    m_pNUTax->CalculateBeforeS11();
    calculateSch11(in.sch11, in.t1206);
}

NUTaxManager::BeforeExchLines NUTaxManager::beforeExchLines()
{
    TaxData_NU_Tax *nu = m_pNUTax;
    if (!nu)
        return {};
    return {.form = nu,
        .taxableIncome = &nu->fld_t1_260,
        .bracketThreshold = &nu->fld_basic_inc,
        .bracketRate = &nu->fld_rate,
        .taxBelow = &nu->fld_base_tax,
        .cppEmployee = &nu->fld_cpp_emp,
        .cppEmployeeRc269 = &nu->fld_cpp_emp_rc269,
        .cppSelfEmployed = &nu->fld_cpp_self,
        .employmentInsurance = &nu->fld_ei,
        .selfEmployedInsurance = &nu->fld_5829,
        .pensionIncome = &nu->fld_pension_inc,
        .studentLoanInterest = &nu->fld_studentloan,
        .minimumTaxCarryOver = &nu->fld_line427_S1,
        .dividends = &nu->fld_ws_6152,
        .netIncome = &nu->fld_F23600,
        .spouseNetIncome = &nu->fld_Spouse236FromT1,
        .spouseAmountClaimed = &nu->fld_bclaimspouseamount,
        .eligibleDependant = &nu->fld_5816_dep,
        .giftsFromSch9 = &nu->fld_345FromS9,
        .giftsLine34700 = &nu->fld_347FromS9};
}

void NUTaxManager::calculateSch11(const TaxData_Sch11 *sch11, const TaxData_T1206New *t1206)
{
    TaxData_NU_Tax *nu = m_pNUTax;
    takeClaim(m_pNUSch11, nu->fld_tuition, [&](TaxData_NU_Sch11 &s11) {
        takeFederalSch11(
            sch11, s11.fld_2, s11.fld_ColB_Edu_Month, s11.fld_ColC_Edu_Month, s11.m_fedBox32005);
        s11.fld_7 = sch11IncomeLimit(nu->fld_t1_260.value, nu->fld_tax_inc_tax.value, t1206);
        s11.fld_8 = nu->fld_base_amount.value + nu->fld_age_amount.value
            + nu->fld_spouse_amount.value + nu->fld_dep_amount.value
            + nu->fld_infirmdep_amount.value + nu->fld_YoungChild_Amt.value + nu->fld_cpp_emp.value
            + nu->fld_cpp_emp_rc269.value + nu->fld_cpp_self.value + nu->fld_ei.value
            + nu->fld_5829.value + nu->fld_pension_inc.value + nu->fld_caregiver.value
            + nu->fld_disability.value + nu->fld_disability_transfer.value;
        s11.Calculate01();
        nu->m_educationInTuition = ProvincialSch11Form::educationClaimed(s11);
        return s11.fld_13.value;
    });
}

NUTaxManager::AfterExchLines NUTaxManager::afterExchLines()
{
    TaxData_NU_Tax *nu = m_pNUTax;
    if (!nu)
        return {};
    return {.form = nu,
        .medicalExpenses = &nu->fld_medexpense,
        .dependantsMedical = &nu->fld_5872,
        .splitIncomeTaxBeforeCredits = &nu->fld_6151,
        .minimumTaxCarryOver = &nu->fld_line117_691,
        .t2203Share = &nu->fld_t2203_nu_percent,
        .t2203Column = &TaxData_T2203::fld_AlocIncPercent_NU,
        .foreignTaxCredit = &nu->fld_foreign_credit,
        .disability = &nu->fld_disability,
        .disabilityTransfer = &nu->fld_disability_transfer,
        .splitIncomeTax = &nu->fld_NU_tax,
        .tax = &nu->fld_NU_tax};
}

// Line 58729 is the federal line 33199 as it stands.
void NUTaxManager::calcBeforeForeignTaxCredit(const AfterExchInputs &)
{
    m_pNUTax->CalculateBeforeForeignCredit();
}

void NUTaxManager::calcAfterForeignTaxCredit(const AfterExchInputs &)
{
    m_pNUTax->CalculateTax();
}

void NUTaxManager::CalcProvCredit(TaxData_T1New *t1,
    TaxData_T2203 *t2203,
    TaxData_Sch5 *,
    const std::list<TaxData_T2209_2036 *> &)
{
    TaxData_NU_Credit *credit = m_pNUCredit;
    if (!m_pNUTax || !credit || !t1)
        return;
    credit->fld_Line236T1 = t2203 ? t2203->fld_5223_NU.value : t1->fld_236.value;
    credit->fld_Line250And244T1 = t1->fld_250.value + t1->fld_244.value;
    credit->fld_NU_Tax = m_pNUTax->fld_NU_tax.value;
    credit->fld_6054 = t1->fld_ws_25600.fld_ws256_foreigninc_undertreaty.value
        + t1->fld_ws_25600.fld_ws256_15percentUSSecurity.value;
    credit->m_isBankrupt = t1->IsBankrupt();
    credit->Calculate01();
    t1->fld_479 = t1->fld_479.value + credit->fld_NU_credit.value;
}

std::optional<bool> NUTaxManager::ownAmountClaimed(int code, double &value)
{
    // A manager loaded for a side form alone answers nothing.
    if (!m_pNUTax)
        return false;
    if (code != transferCode)
        return std::nullopt;
    // Without NU(S11) nothing is transferred, which is an answer.
    if (m_pNUSch11)
        value = m_pNUSch11->fld_20.value;
    return true;
}

void NUTaxManager::checksBeforeDisability(const Checks &checks)
{
    const TaxData_T1New *t1 = checks.t1;
    const double netIncome = t1->fld_236.value;
    if (t1->HasSpouse() && isNonZeroAmount(m_pNUTax->fld_YoungChild_Amt.value)
        && isNonZeroAmount(netIncome)
        && amountExceeds(netIncome, t1->fld_ws_spouseinc.fld_SpouseIncomeLine236.value))
        checks.messages.push_back(CString("Field 58230 on page 1 of NU Tax must be claimed by the "
                                          "spouse who has lower net income."));
}

void NUTaxManager::checksBetweenSchedules(const Checks &checks)
{
    const TaxData_NU_Sch2 *s2 = m_pNUSch2;
    if (s2 && isNonZeroAmount(s2->fld_5900.value)
        && isNonZeroAmount(m_pNUTax->fld_YoungChild_Amt.value))
        checks.messages.push_back(CString("Field 58230 (page 1 of NU Tax) and field 59000 (NU "
                                          "Schedule 2) cannot be claimed at the same time."));
}

std::optional<CProvincialTaxManager::SummarySch11> NUTaxManager::summarySch11()
{
    if (!m_pNUSch11)
        return std::nullopt;
    return SummarySch11 {m_pNUSch11->fld_21.value,
        m_pNUSch11->fld_2.value,
        m_pNUSch11->fld_5916.value,
        m_pNUSch11->fld_5918.value,
        m_pNUSch11->fld_20.value};
}
