#include "NTTaxManager.h"
#include "NTYear2023.h"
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
    setYear(NTYear2023);
    requireTaxFormForSummary();
    setSchedules(Form::NT_S2, Form::NT_S11);
    // A non-resident return with a territorial side form alone has nothing to compare.
    setClaimLines(m_pNtTax, &TaxData_NT_Tax::fld_disability, &TaxData_NT_Tax::fld_medexpense, true);
    setSch2ClaimLines(m_pNtSch2, &TaxData_NT_Sch2::fld_2, &TaxData_NT_Sch2::fld_3);
    setTaxForm(Form::NT428, m_pNtTax, &TaxData_NT_Tax::fld_before_AMT, &TaxData_NT_Tax::fld_5844);
    m_slots.add(Form::NT479, m_pNtCredit);
    m_slots.add(Form::NT_S2, m_pNtSch2);
    m_slots.add(Form::NT_S11, m_pNtSch11);
}

void NTTaxManager::SetTaxReturnDefaultValues(TaxData_T1New *t1, TaxData_Sch5 *)
{
    // Only one spouse of a family claims the supplement: a taxpayer alone starts claiming it.
    if (m_pNtCredit && t1 && !t1->HasSpouse())
        m_pNtCredit->fld_bClaimCostLivingSupplement.value = 1;
}

void NTTaxManager::fillTaxInputs(
    TaxData_T1New *t1, TaxData_Sch4 *sch4, TaxData_Sch5 *sch5, TaxData_Sch9 *sch9)
{
    TaxData_NT_Tax *nt = m_pNtTax;
    nt->fld_t1_260 = t1->fld_260.value;
    double threshold = 0.0, rate = 0.0, taxBelow = 0.0;
    m_taxStairs.CalcAlgoForSetFieldsToCalcTax(nt->fld_t1_260.value, threshold, rate, taxBelow);
    nt->fld_basic_inc = threshold;
    nt->fld_rate = rate;
    nt->fld_base_tax = taxBelow;

    nt->fld_F23600 = t1->fld_236.value;
    nt->fld_Spouse236FromT1 = t1->getSpouseNetIncForSpouseCredit(true);
    nt->fld_cpp_emp = t1->fld_308.value;
    nt->fld_cpp_emp_rc269 = t1->fld_308_rc269.value;
    nt->fld_cpp_self = t1->fld_310.value;
    nt->fld_ei = t1->fld_312.value;
    nt->fld_5829 = t1->fld_317.value;
    nt->fld_pension_inc = std::min(NTYear2023.pensionMaximum, t1->fld_314.value);
    nt->fld_studentloan = t1->fld_319.value;
    nt->fld_427FromS1 = t1->fld_40427.value;
    nt->fld_ws_6152.SetDividends(t1->fld_12000.value, sch4 ? sch4->fld_Line180.value : 0.0);

    nt->takeT1Facts(*t1, Province::NT);

    const DependantInfoStruct *deps = m_pDepInfo;
    nt->fld_bclaimspouseamount.value = sch5 ? sch5->fld_ws_303_apply.value : 0;
    nt->fld_5816_dep.SetDepIndex(
        sch5 ? CProvinceTaxData_Form::checkedDependant(deps, sch5->fld_idxDep.value) : 0);
    nt->takeDependantChoices(*t1, deps);

    nt->fld_345FromS9 = sch9 ? sch9->fld_Line16.value : 0.0;
    nt->fld_347FromS9 = sch9 ? sch9->fld_347.value : 0.0;
}

void NTTaxManager::calculateSch11(TaxData_Sch11 *sch11, TaxData_T1206New *t1206)
{
    TaxData_NT_Tax *nt = m_pNtTax;
    TaxData_NT_Sch11 *s11 = m_pNtSch11;
    if (!s11) {
        nt->fld_tuition.value = 0.0;
        return;
    }
    if (sch11) {
        s11->fld_2 = sch11->getF59140();
        s11->fld_ColB_Edu_Month = sch11->fld_ColB_Month.value;
        s11->fld_ColC_Edu_Month = sch11->fld_ColC_Month.value;
        s11->m_bFedBox32005 = sch11->fld_345.IsChecked();
    } else {
        for (CFloatField *line : {&s11->fld_2, &s11->fld_ColB_Edu_Month, &s11->fld_ColC_Edu_Month})
            line->value = 0.0;
    }
    // Above the first bracket the limit is the income whose tax at 5.9 % equals line 8's.
    const double firstThreshold = NTYear2023.firstThreshold();
    s11->fld_7 = amountExceeds(nt->fld_t1_260.value, firstThreshold)
        ? nt->fld_tax_inc_tax.value / NTYear2023.lowestRate
        : nt->fld_t1_260.value;
    if (t1206)
        s11->fld_7 = s11->fld_7.value + t1206->fld_ProvTOSITaxInc.value;
    s11->fld_8 = nt->fld_base_amount.value + nt->fld_age_amount.value + nt->fld_spouse_amount.value
        + nt->fld_dep_amount.value + nt->fld_infirmdep_amount.value + nt->fld_cpp_emp.value
        + nt->fld_cpp_emp_rc269.value + nt->fld_cpp_self.value + nt->fld_ei.value
        + nt->fld_5829.value + nt->fld_pension_inc.value + nt->fld_caregiver.value
        + nt->fld_disability.value + nt->fld_disability_transfer.value;
    s11->Calculate01();
    nt->fld_tuition = s11->fld_13.value;
}

void NTTaxManager::prepareSch2(TaxData_T1New *t1, TaxData_Sch2 *sch2)
{
    TaxData_NT_Sch2 *s2 = m_pNtSch2;
    if (!s2)
        return;
    s2->m_bSpouseAgeNotUnder65 = t1->IsSpouseAgeNotUnder65();
    s2->m_bSpouseAgeNotUnder18 = t1->IsSpouseAgeNotUnder18();
    s2->m_dSpouseNetIncome = t1->getSpouseNetIncForSpouseCredit(false);
    s2->m_bCanClaimSch2 = t1->canClaimSch2();
    s2->fld_2 = sch2 ? sch2->fld_355.value : 0.0;
    double spouseTax = 0.0;
    s2->fld_SpTaxInc
        = CalcSpouseTaxIncForS2(t1->fld_ws_spouseinc.fld_SpouseIncomeLine260.value, spouseTax);
    s2->fld_SpF26000 = spouseTax;
}

void NTTaxManager::CalcProvTax_BeforeExchData(TaxData_T1New *t1,
    TaxData_Sch2 *sch2,
    CTaxData_Schedule_3 *,
    TaxData_Sch4 *sch4,
    TaxData_Sch5 *sch5,
    TaxData_Sch9 *sch9,
    TaxData_Sch11 *sch11,
    TaxData_T1206New *t1206,
    const std::list<TaxData_T2209_2036 *> &,
    TaxData_T691New *,
    CTaxData_T1219 *)
{
    if (!m_pNtTax || !t1)
        return;
    fillTaxInputs(t1, sch4, sch5, sch9);
    m_pNtTax->CalculateBeforeS11();
    calculateSch11(sch11, t1206);
    prepareSch2(t1, sch2);
}

ProvincialSch2Data *NTTaxManager::spouseExchangeSch2()
{
    return m_pNtTax ? m_pNtSch2 : nullptr;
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

void NTTaxManager::CalcProvTax_AfterExchData(TaxData_T1New *t1,
    TaxData_T2203 *t2203,
    TaxData_Sch2 *,
    CTaxData_Schedule_3 *,
    TaxData_Sch9 *,
    TaxData_T1206New *t1206,
    const std::list<TaxData_T2209_2036 *> &t2209List,
    TaxData_T691New *t691,
    CTaxData_T1219 *,
    TaxData_T2017New *)
{
    TaxData_NT_Tax *nt = m_pNtTax;
    if (!nt || !t1)
        return;
    const double daysInYear = t1->m_dDaysInYear > 0.0 ? t1->m_dDaysInYear : 365.0;
    if (TaxData_NT_Sch2 *s2 = m_pNtSch2) {
        // The spouse's age amount over the whole year: nothing is prorated.
        s2->m_dSpouseAgeAmount = TaxData_T1New::CalculateAgeAmount(s2->m_bSpouseAgeNotUnder65,
            s2->m_dSpouseNetIncome,
            int(daysInYear),
            int(daysInYear),
            NTYear2023.ageAmount,
            NTYear2023.ageThreshold,
            NTYear2023.ageReductionRate);
        // Only an immigrant spouse on a return of one may have line 1 typed over.
        if (!t1->IsSpouseImmigrant() || t1->isCoupledReturn())
            s2->fld_overwrite_5902.value = 0;
        s2->Calculate01();
        nt->fld_spouse_transfer = s2->fld_result.value * t1->m_dPeriodDays / daysInYear;
    } else {
        nt->fld_spouse_transfer.value = 0.0;
    }
    nt->fld_medexpense = t1->fld_330.value;
    nt->fld_5872 = t1->GetMedExpForLine331(
        NTYear2023.medicalRate, NTYear2023.medicalFloor, NTYear2023.medicalDependantMaximum);
    nt->fld_61510 = t1206 ? t1206->fld_prov_splittax_b4_credit.value : 0.0;
    nt->fld_fromT691 = t691 ? std::max(t691->fld_CarryOverAdd.value, 0.0) : 0.0;
    nt->CalculateBeforeForeignTaxCredit();

    nt->fld_t2203_nt_percent = t2203 ? t2203->fld_AlocIncPercent_NT.value : 100.0;
    nt->fld_foreign_taxcredit = 0.0;
    if (t1->getMainTaxProvince() == Province::NT) {
        for (TaxData_T2209_2036 *t2036 : t2209List) {
            if (!t2036)
                continue;
            t2036->fld_t2036_4c = nt->getAmountForfld_t2036_4c();
            t2036->CalculateT2036Part();
            nt->fld_foreign_taxcredit = nt->fld_foreign_taxcredit.value + t2036->fld_t2036_5.value;
        }
    }
    nt->CalculateTax();

    if (t1206) {
        t1206->fld_F5844 = nt->fld_disability.value;
        t1206->fld_F5848 = nt->fld_disability_transfer.value;
        t1206->fld_20_a = nt->fld_foreign_taxcredit.value;
        t1206->fld_linefrom_provtax = nt->fld_NT_tax.value;
        t1206->CalculateProvincial();
        nt->fld_NT_tax = t1206->fld_prov_splitax.value;
    }
    t1->fld_428 = t1->fld_428.value + nt->fld_NT_tax.value;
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

ProvincialCreditLines NTTaxManager::taxFormLines()
{
    return {creditLines, t2203Column, m_pNtTax};
}

CFloatField *NTTaxManager::unusedTuitionLine()
{
    return m_pNtSch11 ? &m_pNtSch11->fld_1 : nullptr;
}

const CFloatField *NTTaxManager::tuitionTransferLine()
{
    return m_pNtTax && m_pNtSch11 ? &m_pNtSch11->fld_20 : nullptr;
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

std::optional<CProvincialTaxManager::SummarySch2> NTTaxManager::summarySch2()
{
    return numberedSch2(m_pNtSch2, &TaxData_NT_Sch2::fld_4);
}

std::optional<CProvincialTaxManager::SummarySch11> NTTaxManager::summarySch11()
{
    return monthlySch11(m_pNtSch11);
}
