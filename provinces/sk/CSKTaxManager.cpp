#include "CSKTaxManager.h"
#include "ProvincialCreditLine.h"
#include "ProvincialT2203Column.h"
#include "SKYear2023.h"

#include "CTaxData_Schedule_3.h"
#include "CTaxData_T1237.h"
#include "CTaxData_T1284.h"
#include "CWizData_SK.h"
#include "DependantInfoStruct.h"
#include "GlobalTables.h"
#include "MathUtils.h"
#include "TaxData_SK_Credit.h"
#include "TaxData_SK_RC360.h"
#include "TaxData_SK_Sch11.h"
#include "TaxData_SK_Sch12.h"
#include "TaxData_SK_Sch2.h"
#include "TaxData_SK_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch4.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1279.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2017New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T691New.h"

#include <QString>

#include <algorithm>

namespace {

// The 428 lines by code: what a peer may ask for, what the tax result form shows and the rows
// of the T2203 column.
using Tax = TaxData_SK_Tax;
using Line = ProvincialCreditLine<Tax>;
using Summary = TaxData_T1KSNew;
using T2203 = TaxData_T2203;
constexpr Line creditLines[] = {
    {5804, &Tax::fld_base_amount, &Summary::fld_5804, &T2203::fld_5804_sk, Line::Claimed},
    {5808, &Tax::fld_age_amount, &Summary::fld_5808, &T2203::fld_5808_sk, Line::Claimed},
    {5812, &Tax::fld_spouse_amount, &Summary::fld_5812, &T2203::fld_5812_sk},
    {5816, &Tax::fld_dep_amount, &Summary::fld_5816, &T2203::fld_5816_sk},
    {5820, &Tax::fld_infirmdep_amount, &Summary::fld_5820, &T2203::fld_5820_sk},
    {58209, &Tax::fld_6370, &Summary::fld_6370, &T2203::fld_6370_sk, Line::Claimed},
    {5821, &Tax::fld_5821, &Summary::fld_5821, &T2203::fld_5821_sk, Line::Claimed},
    {5822, &Tax::fld_5822, &Summary::fld_5822, &T2203::fld_5822_sk, Line::Claimed},
    {5824, &Tax::fld_cpp_emp, &Summary::fld_5824, &T2203::fld_5824_sk, Line::Claimed},
    {5824269, &Tax::fld_cpp_emp_rc269, nullptr, nullptr, Line::Claimed},
    {5828, &Tax::fld_cpp_self, &Summary::fld_5828, &T2203::fld_5828_sk, Line::Claimed},
    {5829, &Tax::fld_5829, &Summary::fld_5829, &T2203::fld_5829_sk, Line::Claimed},
    {5832, &Tax::fld_ei, &Summary::fld_5832, &T2203::fld_5832_sk, Line::Claimed},
    {5836, &Tax::fld_pension_inc, &Summary::fld_5836, &T2203::fld_5836_sk, Line::Claimed},
    {5837, &Tax::fld_58357, nullptr, &T2203::fld_5837_sk},
    {5840, &Tax::fld_caregiver, &Summary::fld_5840, &T2203::fld_5840_sk},
    {5844, &Tax::fld_disability, &Summary::fld_5844, &T2203::fld_5844_sk, Line::Claimed},
    {5848, &Tax::fld_disability_transfer, &Summary::fld_5848, &T2203::fld_5848_sk},
    {5852, &Tax::fld_studentloan, &Summary::fld_5852, &T2203::fld_5852_sk},
    {5856, &Tax::fld_tuition, &Summary::fld_5856, &T2203::fld_5856_sk, Line::Claimed},
    {5860, nullptr, &Summary::fld_5860, &T2203::fld_5860_sk},
    {5864, &Tax::fld_spouse_transfer, &Summary::fld_5864, &T2203::fld_5864_sk},
    {5868, &Tax::fld_medexpense, &Summary::fld_5868},
    {5872, &Tax::fld_5872, &Summary::fld_5872, &T2203::fld_5872_sk},
    {5876, &Tax::fld_5876, &Summary::fld_5876},
    {5880, &Tax::fld_5880, &Summary::fld_5880},
    {5884, &Tax::fld_5884, &Summary::fld_5884},
    {5896, &Tax::fld_5896, &Summary::fld_5896},
    {6150, &Tax::fld_6150, &Summary::fld_6150},
    {6355, &Tax::fld_6355, &Summary::fld_6355},
    {6360, nullptr, &Summary::fld_6360},
    {6361, nullptr, &Summary::fld_6361},
    {6362, nullptr, &Summary::fld_6362},
    {6363, nullptr, &Summary::fld_6363},
    {6368, &Tax::fld_6368, &Summary::fld_6368},
    {6374, &Tax::fld_6374, &Summary::fld_6374},
};

constexpr ProvincialT2203Column<Tax> t2203Column = {&T2203::fld_5612_s3,
    &Tax::fld_before_5872,
    &T2203::fld_ME_sk,
    &T2203::fld_Amt1Sch9_sk,
    &T2203::fld_Amt2Sch9_sk,
    &TaxData_T2203::calculatePart3_SK,
    &Tax::fld_SK_tax,
    &T2203::fld_sk_tax};

} // namespace

CSKTaxManager::CSKTaxManager()
    : CProvincialTaxManager(Province::SK)
{
    setYear(SKYear2023);
    requireTaxFormForSummary();
    setSchedules(Form::SK_S2, Form::SK_S11);
    // A non-resident return with a Saskatchewan side form alone has nothing to compare.
    setClaimLines(m_pSkTax, &TaxData_SK_Tax::fld_disability, &TaxData_SK_Tax::fld_medexpense, true);
    setSch2ClaimLines(m_pSkSch2, &TaxData_SK_Sch2::fld_5905, &TaxData_SK_Sch2::fld_5907);
    setInterview(m_pWizData);
    linkAnswer(m_pSkTax, &TaxData_SK_Tax::fld_6368, &CWizData_SK::m_politicalContributions);
    linkAnswer(m_pSkTax, &TaxData_SK_Tax::fld_vc_sk, &CWizData_SK::m_vcCreditSK);
    linkAnswer(m_pSkTax, &TaxData_SK_Tax::fld_vc_fed, &CWizData_SK::m_vcCreditFederal);
    linkAnswer(m_pSkTax, &TaxData_SK_Tax::fld_mineralcredit, &CWizData_SK::m_mineralCredit);
    setTaxForm(Form::SK428, m_pSkTax, &TaxData_SK_Tax::fld_before_AMT, &TaxData_SK_Tax::fld_5844);
    startSpouseClaimFromSch5(m_pSkTax);
    m_slots.add(Form::SK479, m_pSkCredit);
    m_slots.add(Form::SK_S2, m_pSkSch2);
    m_slots.add(Form::SK_S11, m_pSkSch11);
    m_slots.add(Form::SK_S12, m_pSkSch12);
    m_slots.add(Form::T1237, m_pT1237);
    m_slots.add(Form::T1279, m_pT1279);
    m_slots.add(Form::T1284, m_pT1284);
    m_slots.add(Form::RC360, m_pRC360);
}

void CSKTaxManager::fillTaxInputs(
    TaxData_T1New *t1, TaxData_Sch4 *sch4, TaxData_Sch5 *sch5, TaxData_Sch9 *sch9)
{
    TaxData_SK_Tax *sk = m_pSkTax;
    sk->fld_t1_260 = t1->fld_260.value;
    double threshold = 0.0, rate = 0.0, taxBelow = 0.0;
    m_taxStairs.CalcAlgoForSetFieldsToCalcTax(sk->fld_t1_260.value, threshold, rate, taxBelow);
    sk->fld_basic_inc = threshold;
    sk->fld_rate = rate;
    sk->fld_base_tax = taxBelow;
    sk->m_dSpouseTaxableIncome = t1->fld_ws_spouseinc.fld_SpouseIncomeLine260.value;

    sk->fld_F23600 = t1->fld_236.value;
    sk->fld_cpp_emp = t1->fld_308.value;
    sk->fld_cpp_emp_rc269 = t1->fld_308_rc269.value;
    sk->fld_cpp_self = t1->fld_310.value;
    sk->fld_ei = t1->fld_312.value;
    sk->fld_5829 = t1->fld_317.value;
    // A cleared T1 switch leaves a claim made on SK428 itself.
    if (t1->fld_ws_b31220.IsChecked())
        sk->fld_ws_b58315.value = 1;
    if (t1->fld_ws_b31240.IsChecked())
        sk->fld_ws_b58316.value = 1;
    sk->fld_pension_inc = std::min(SKYear2023.pensionMaximum, t1->fld_314.value);
    sk->fld_studentloan = t1->fld_319.value;
    sk->fld_427FromS1 = t1->fld_40427.value;
    sk->fld_ws_6152.SetDividends(t1->fld_12000.value, sch4 ? sch4->fld_Line180.value : 0.0);

    sk->takeT1Facts(*t1, Province::SK);
    sk->fld_Spouse236FromT1 = t1->getSpouseNetIncForSpouseCredit(true);

    const DependantInfoStruct *deps = m_pDepInfo;
    sk->fld_bclaimspouseamount.value = sch5 ? sch5->fld_ws_303_apply.value : 0;
    sk->fld_5816_dep.SetDepIndex(
        sch5 ? CProvinceTaxData_Form::checkedDependant(deps, sch5->fld_idxDep.value) : 0);
    sk->takeDependantChoices(*t1, deps);
    // The spouse with the higher taxable income claims no dependent children.
    if (sk->m_fromT1.hasSpouse && amountExceeds(sk->fld_t1_260.value, sk->m_dSpouseTaxableIncome)) {
        sk->fld_6370_overwrite.value = 1;
        sk->fld_6370.value = 0.0;
    }

    sk->fld_345FromS9 = sch9 ? sch9->fld_Line16.value : 0.0;
    sk->fld_347FromS9 = sch9 ? sch9->fld_347.value : 0.0;
}

void CSKTaxManager::calculateSch11(TaxData_T1206New *t1206)
{
    TaxData_SK_Tax *sk = m_pSkTax;
    TaxData_SK_Sch11 *s11 = m_pSkSch11;
    if (!s11) {
        sk->fld_tuition.value = 0.0;
        return;
    }
    // Above the first bracket the limit is the income whose tax at 10.5 % equals line 8's.
    const double firstThreshold = SKYear2023.firstThreshold();
    s11->fld_7 = sk->fld_t1_260.value;
    if (amountExceeds(sk->fld_t1_260.value, firstThreshold))
        s11->fld_7 = sk->fld_tax_inc_tax.value / SKYear2023.lowestRate;
    if (t1206)
        s11->fld_7 = s11->fld_7.value + t1206->fld_ProvTOSITaxInc.value;
    s11->fld_8 = sk->fld_base_amount.value + sk->fld_age_amount.value + sk->fld_spouse_amount.value
        + sk->fld_dep_amount.value + sk->fld_infirmdep_amount.value + sk->fld_5821.value
        + sk->fld_5822.value + sk->fld_cpp_emp.value + sk->fld_cpp_emp_rc269.value
        + sk->fld_cpp_self.value + sk->fld_ei.value + sk->fld_5829.value + sk->fld_pension_inc.value
        + sk->fld_caregiver.value + sk->fld_disability.value + sk->fld_disability_transfer.value;
    s11->Calculate01();
    sk->fld_tuition = s11->fld_10.value;
}

void CSKTaxManager::prepareSch2(TaxData_T1New *t1, TaxData_Sch2 *sch2)
{
    TaxData_SK_Sch2 *s2 = m_pSkSch2;
    if (!s2)
        return;
    s2->m_bSpouseAgeNotUnder65 = t1->IsSpouseAgeNotUnder65();
    s2->m_bSpouseAgeNotUnder18 = t1->IsSpouseAgeNotUnder18();
    s2->m_dSpouseNetIncome = t1->getSpouseNetIncForSpouseCredit(false);
    s2->m_bCanClaimSch2 = t1->canClaimSch2();
    s2->fld_5905 = sch2 ? sch2->fld_355.value : 0.0;
    double spouseTax = 0.0;
    s2->fld_SpTaxInc = CalcSpouseTaxIncForS2(m_pSkTax->m_dSpouseTaxableIncome, spouseTax);
    s2->fld_SpF26000 = spouseTax;
}

void CSKTaxManager::CalcProvTax_BeforeExchData(TaxData_T1New *t1,
    TaxData_Sch2 *sch2,
    CTaxData_Schedule_3 *,
    TaxData_Sch4 *sch4,
    TaxData_Sch5 *sch5,
    TaxData_Sch9 *sch9,
    TaxData_Sch11 *,
    TaxData_T1206New *t1206,
    const std::list<TaxData_T2209_2036 *> &,
    TaxData_T691New *,
    CTaxData_T1219 *)
{
    if (!m_pSkTax || !t1)
        return;
    fillTaxInputs(t1, sch4, sch5, sch9);
    m_pSkTax->CalculateBeforeS11();
    calculateSch11(t1206);
    prepareSch2(t1, sch2);
}

ProvincialSch2Data *CSKTaxManager::spouseExchangeSch2()
{
    return m_pSkTax ? m_pSkSch2 : nullptr;
}

void CSKTaxManager::calculateCapitalGainsCredit(
    TaxData_T1New *t1, CTaxData_Schedule_3 *schedule3, TaxData_T2017New *t2017)
{
    TaxData_SK_Tax *sk = m_pSkTax;
    CTaxData_T1237 *t1237 = m_pT1237;
    if (!t1237) {
        sk->fld_6355.value = 0.0;
        return;
    }
    t1237->fld_t1_260 = t1->fld_260.value;
    t1237->fld_2 = schedule3
        ? schedule3->fld_107.value + schedule3->fld_110.value + schedule3->fld_124.value
        : 0.0;
    t1237->fld_3 = schedule3 && t2017 ? t2017->fld_LineC.value + t2017->fld_LineE.value : 0.0;
    t1237->fld_t1_127 = t1->fld_127.value;
    t1237->fld_t1_253 = t1->fld_253.value;
    t1237->fld_t1_254 = t1->fld_254.value;
    t1237->fld_30 = sk->fld_tax_inc_tax.value;
    t1237->Calculate();
    sk->fld_6355 = t1237->fld_taxcredit.value;
}

void CSKTaxManager::CalcProvTax_AfterExchData(TaxData_T1New *t1,
    TaxData_T2203 *t2203,
    TaxData_Sch2 *,
    CTaxData_Schedule_3 *schedule3,
    TaxData_Sch9 *,
    TaxData_T1206New *t1206,
    const std::list<TaxData_T2209_2036 *> &t2209List,
    TaxData_T691New *t691,
    CTaxData_T1219 *,
    TaxData_T2017New *t2017)
{
    TaxData_SK_Tax *sk = m_pSkTax;
    if (!sk || !t1)
        return;
    const double daysInYear = t1->m_dDaysInYear > 0.0 ? t1->m_dDaysInYear : 365.0;
    if (TaxData_SK_Sch2 *s2 = m_pSkSch2) {
        // The spouse's age amount over the whole year: nothing is prorated.
        s2->m_dSpouseAgeAmount = TaxData_T1New::CalculateAgeAmount(s2->m_bSpouseAgeNotUnder65,
            s2->m_dSpouseNetIncome,
            int(daysInYear),
            int(daysInYear),
            SKYear2023.ageAmount,
            SKYear2023.ageThreshold,
            SKYear2023.ageReductionRate);
        s2->Calculate01();
        sk->fld_spouse_transfer = sk->m_fromT1.periodDays / daysInYear * s2->fld_result.value;
    } else {
        sk->fld_spouse_transfer.value = 0.0;
    }
    sk->fld_medexpense = t1->fld_330.value;
    // Each other dependant's expenses above the lesser of 3 % of their net income and 2,493, the
    // Saskatchewan threshold: the federal line 33199 uses 2,635.
    sk->fld_5872 = t1->GetMedExpForLine331(SKYear2023.medicalRate, SKYear2023.medicalFloor, 0.0);
    calculateCapitalGainsCredit(t1, schedule3, t2017);
    sk->fld_6151 = t1206 ? t1206->fld_prov_splittax_b4_credit.value : 0.0;
    sk->fld_fromT691 = t691 ? t691->getProvAMTAmount() : 0.0;

    sk->CalculateBeforeForeignTaxCredit();

    sk->fld_t2203_sk_percent = t2203 ? t2203->fld_AlocIncPercent_SK.value : 100.0;
    sk->fld_foreign_tax_credit = 0.0;
    if (t1->getMainTaxProvince() == Province::SK) {
        for (TaxData_T2209_2036 *t2036 : t2209List) {
            if (!t2036)
                continue;
            t2036->fld_t2036_4c = sk->getAmountForfld_t2036_4c();
            t2036->CalculateT2036Part();
            sk->fld_foreign_tax_credit
                = sk->fld_foreign_tax_credit.value + t2036->fld_t2036_5.value;
        }
    }
    sk->CalculateBeforeF6356();
    // Each credit form takes the tax left before its line and gives back its claim; without the
    // form the line is 0, so a stale amount never reduces the tax.
    if (TaxData_T1279 *mineral = m_pT1279) {
        mineral->fld_TaxFromSK428 = sk->fld_after_6374.value;
        mineral->Calculate01();
        sk->fld_mineralcredit = mineral->fld_CurClaim.value;
    } else {
        sk->fld_mineralcredit.value = 0.0;
    }
    sk->CalculateBeforeF6364();
    if (TaxData_SK_RC360 *graduate = m_pRC360) {
        graduate->fld_AmtFromSKTax = sk->fld_after_mineralcredit.value;
        graduate->Calculate01();
        sk->fld_gradtuition_credit = graduate->fld_GradTaxCredit.value;
    } else {
        sk->fld_gradtuition_credit.value = 0.0;
    }
    sk->CalculateTax();

    if (t1206) {
        t1206->fld_F5844 = sk->fld_disability.value;
        t1206->fld_F5848 = sk->fld_disability_transfer.value;
        t1206->fld_20_a = sk->fld_foreign_tax_credit.value;
        t1206->fld_linefrom_provtax = sk->fld_SK_tax.value;
        t1206->CalculateProvincial();
        sk->fld_SK_tax = t1206->fld_prov_splitax.value;
    }
    t1->fld_428 = t1->fld_428.value + sk->fld_SK_tax.value;
}

void CSKTaxManager::CalcProvCredit(
    TaxData_T1New *t1, TaxData_T2203 *, TaxData_Sch5 *, const std::list<TaxData_T2209_2036 *> &)
{
    // The schedule of home renovation receipts shows its totals; no credit takes them.
    if (m_pSkSch12)
        m_pSkSch12->Calculate01();
    TaxData_SK_Credit *credit = m_pSkCredit;
    if (!t1 || !m_pSkTax || !credit)
        return;
    // The family income comes from the returns, as on MB479 and BC479: left blank, it would grant
    // the benefit whatever the family earns.
    const DataWST1SpouseInc &spouse = t1->fld_ws_spouseinc;
    credit->fld_t1_236 = t1->fld_236.value;
    credit->fld_spouse_t1_236 = spouse.fld_SpouseIncomeLine236.value;
    credit->fld_t1_213 = t1->fld_213.value + t1->fld_ws_23200.fld_ws232_RDSP_repayment.value;
    credit->fld_spouse_t1_213
        = t1->fld_SpouseUCCBRepayment.value + t1->fld_spouse_RDSP_repayment.value;
    credit->fld_UCCB = t1->fld_UUCB.value + t1->fld_125.value;
    credit->fld_spouse_UCCB = t1->fld_SpouseUUCB.value + t1->fld_spouse_RDSP_income.value;
    credit->Calculate01();
    t1->fld_479 = t1->fld_479.value + credit->fld_credit.value;
}

ProvincialCreditLines CSKTaxManager::taxFormLines()
{
    return {creditLines, t2203Column, m_pSkTax};
}

CFloatField *CSKTaxManager::unusedTuitionLine()
{
    return m_pSkSch11 && m_pSkTax ? &m_pSkSch11->fld_1 : nullptr;
}

void CSKTaxManager::checksBetweenSchedules(const Checks &checks)
{
    const TaxData_SK_Sch2 *s2 = m_pSkSch2;
    if (s2 && isNonZeroAmount(s2->fld_5901.value) && isNonZeroAmount(m_pSkTax->fld_5821.value))
        checks.messages.push_back(
            CString("Field 58210 in form SK Tax and field 59010 in from SK Schedule 2 cannot be "
                    "claimed at the same time. \nOnly one person of spouses/common-law partners "
                    "can claim the amount."));
}

std::optional<CProvincialTaxManager::SummarySch2> CSKTaxManager::summarySch2()
{
    if (!m_pSkSch2)
        return std::nullopt;
    const auto &s2 = *m_pSkSch2;
    SummarySch2 lines {
        s2.fld_5902.value, s2.fld_5905.value, s2.fld_5907.value, 0.0, s2.fld_59120.value};
    lines.line5901 = s2.fld_5901.value;
    lines.line5903 = s2.fld_5903.value;
    return lines;
}

std::optional<CProvincialTaxManager::SummarySch11> CSKTaxManager::summarySch11()
{
    return carriedSch11(m_pSkSch11, &TaxData_SK_Sch11::fld_16);
}
