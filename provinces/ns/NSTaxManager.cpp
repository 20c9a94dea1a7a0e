#include "NSTaxManager.h"
#include "NSYear2023.h"
#include "ProvincialCreditLine.h"
#include "ProvincialT2203Column.h"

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
    setYear(NSYear2023);
    requireTaxFormForSummary();
    setSchedules(Form::NS_S2, Form::NS_S11);
    setClaimLines(m_pNSTax, &TaxData_NS_Tax::fld_disability, &TaxData_NS_Tax::fld_medexpense, true);
    setSch2ClaimLines(m_pNSSch2, &TaxData_NS_Sch2::fld_2, &TaxData_NS_Sch2::fld_3);
    setInterview(m_pWizData);
    linkAnswer(
        m_pNSTax, &TaxData_NS_Tax::fld_bClaimLowIncCredit, &CWizData_NS::m_bClaimLowIncCredit);
    linkAnswer(m_pNSTax, &TaxData_NS_Tax::fld_6099, &CWizData_NS::m_dDepChildren);
    setTaxForm(Form::NS428, m_pNSTax, &TaxData_NS_Tax::fld_before_AMT, &TaxData_NS_Tax::fld_5844);
    startSpouseClaimFromSch5(m_pNSTax);
    m_slots.add(Form::NS479, m_pNSCredit);
    m_slots.add(Form::NS_S2, m_pNSSch2);
    m_slots.add(Form::NS_S11, m_pNSSch11);
    m_slots.add(Form::T1285, m_pT1285);
}

void NSTaxManager::CalcProvTax_BeforeExchData(TaxData_T1New *t1,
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
    TaxData_NS_Tax *ns = m_pNSTax;
    if (!ns || !t1)
        return;

    ns->fld_t1_260 = t1->fld_260.value;
    double threshold = 0.0, rate = 0.0, taxBelow = 0.0;
    m_taxStairs.CalcAlgoForSetFieldsToCalcTax(ns->fld_t1_260.value, threshold, rate, taxBelow);
    ns->fld_basic_inc = threshold;
    ns->fld_rate = rate;
    ns->fld_base_tax = taxBelow;
    ns->m_dIncomeForSupplement = t1->fld_260.value;
    if (t1->IsBankrupt())
        ns->m_dIncomeForSupplement += t1->fld_PostBankruptNetIncome.value;

    ns->fld_F23600 = t1->fld_236.value;
    ns->fld_Spouse236FromT1 = t1->getSpouseNetIncForSpouseCredit(true);

    // Family income of the low-income tax reduction; in a coupled return the T1's spouse figures
    // are the spouse's own.
    const DataWST1SpouseInc &spouse = t1->fld_ws_spouseinc;
    ns->fld_t1_236 = t1->fld_236.value - t1->m_dForeclosureGain;
    ns->fld_spouse_t1_236 = spouse.fld_SpouseIncomeLine236.value - spouse.fld_5230.value;
    ns->fld_t1_213 = t1->fld_213.value + t1->fld_ws_23200.fld_ws232_RDSP_repayment.value;
    ns->fld_spouse_t1_213 = t1->fld_SpouseUCCBRepayment.value + t1->fld_spouse_RDSP_repayment.value;
    ns->fld_UCCB = t1->fld_UUCB.value + t1->fld_125.value;
    ns->fld_spouse_UCCB = t1->fld_SpouseUUCB.value + t1->fld_spouse_RDSP_income.value;

    ns->fld_cpp_emp = t1->fld_308.value;
    ns->fld_cpp_emp_rc269 = t1->fld_308_rc269.value;
    ns->fld_cpp_self = t1->fld_310.value;
    ns->fld_ei = t1->fld_312.value;
    ns->fld_5829 = t1->fld_317.value;
    ns->fld_pension_inc = std::min(NSYear2023.pensionMaximum, t1->fld_314.value);
    ns->fld_studentloan = t1->fld_319.value;
    ns->fld_427FromS1 = t1->fld_40427.value;
    ns->fld_ws_6152.SetDividends(t1->fld_12000.value, sch4 ? sch4->fld_Line180.value : 0.0);

    ns->takeT1Facts(*t1, Province::NS);
    // Line 58160 as the previous pass left it; the second pass settles it.
    ns->m_bEligibleDepClaimed
        = isPositiveAmount(t1->fld_30400.value) || isPositiveAmount(ns->fld_dep_amount.value);
    ns->m_nBankruptMonths = t1->GetBankruptMonthsInTaxYear();

    const DependantInfoStruct *deps = m_pDepInfo;
    ns->fld_bclaimspouseamount.value = sch5 ? sch5->fld_ws_303_apply.value : 0;
    ns->fld_5816_dep.SetDepIndex(
        sch5 ? CProvinceTaxData_Form::checkedDependant(deps, sch5->fld_idxDep.value) : 0);
    ns->takeDependantChoices(*t1, deps);

    ns->fld_345FromS9 = sch9 ? sch9->fld_Line16.value : 0.0;
    ns->fld_347FromS9 = sch9 ? sch9->fld_347.value : 0.0;
    ns->m_bLowIncEligiblePerson = t1->GetAge() > 18 || t1->HasSpouse()
        || (deps
            && deps->GetDepNumberBetweenAgesAndRelation(0, 0, 0)
                    + deps->GetDepNumberBetweenAgesAndRelation(0, 0, 1)
                > 0);

    ns->CalculateBeforeS11();

    if (TaxData_NS_Sch11 *s11 = m_pNSSch11) {
        if (sch11) {
            s11->fld_2 = sch11->getF59140();
            s11->fld_ColB_Edu_Month = sch11->fld_ColB_Month.value;
            s11->fld_ColC_Edu_Month = sch11->fld_ColC_Month.value;
            s11->m_bFedBox32005 = sch11->fld_345.IsChecked();
        } else {
            for (CFloatField *line :
                {&s11->fld_2, &s11->fld_ColB_Edu_Month, &s11->fld_ColC_Edu_Month})
                line->value = 0.0;
        }
        // Above the first bracket the limit is the income whose tax at 8.79 % equals line 8's.
        const double firstThreshold = NSYear2023.firstThreshold();
        s11->fld_7 = ns->fld_t1_260.value;
        if (amountExceeds(ns->fld_t1_260.value, firstThreshold))
            s11->fld_7 = ns->fld_tax_inc_tax.value / NSYear2023.lowestRate;
        if (t1206)
            s11->fld_7 = s11->fld_7.value + t1206->fld_ProvTOSITaxInc.value;
        s11->fld_8 = ns->fld_base_amount.value + ns->fld_age_amount.value
            + ns->fld_spouse_amount.value + ns->fld_dep_amount.value
            + ns->fld_infirmdep_amount.value + ns->fld_YoungChild_Amount.value
            + ns->fld_cpp_emp.value + ns->fld_cpp_emp_rc269.value + ns->fld_cpp_self.value
            + ns->fld_ei.value + ns->fld_5829.value + ns->fld_pension_inc.value
            + ns->fld_caregiver.value + ns->fld_disability.value
            + ns->fld_disability_transfer.value;
        s11->Calculate01();
        ns->fld_tuition = s11->fld_13.value;
    } else {
        ns->fld_tuition = 0.0;
    }

    if (TaxData_NS_Sch2 *s2 = m_pNSSch2) {
        s2->m_bSpouse65OrOlder = t1->IsSpouseAgeNotUnder65();
        s2->m_bSpouse18OrOlder = t1->IsSpouseAgeNotUnder18();
        s2->m_dSpouseNetInc = t1->getSpouseNetIncForSpouseCredit(false);
        s2->m_bCanClaim = t1->canClaimSch2();
        s2->fld_2 = sch2 ? sch2->fld_355.value : 0.0;
        double spouseTax = 0.0;
        s2->fld_6
            = CalcSpouseTaxIncForS2(t1->fld_ws_spouseinc.fld_SpouseIncomeLine260.value, spouseTax);
        s2->fld_SpF26000 = spouseTax;
    }
}

ProvincialSch2Data *NSTaxManager::spouseExchangeSch2()
{
    return m_pNSTax ? m_pNSSch2 : nullptr;
}

void NSTaxManager::CalcProvTax_AfterExchData(TaxData_T1New *t1,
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
    TaxData_NS_Tax *ns = m_pNSTax;
    if (!ns || !t1)
        return;
    const double daysInYear = t1->m_dDaysInYear > 0.0 ? t1->m_dDaysInYear : 365.0;
    ns->m_nDepChildren = t1->m_nChildrenUnder18;

    if (TaxData_NS_Sch2 *s2 = m_pNSSch2) {
        const int days = int(daysInYear);
        s2->m_dAgeAmount = TaxData_T1New::CalculateAgeAmount(s2->m_bSpouse65OrOlder,
            s2->m_dSpouseNetInc,
            days,
            days,
            NSYear2023.ageAmount,
            NSYear2023.ageThreshold,
            NSYear2023.ageReductionRate);
        if (!(t1->IsSpouseImmigrant() && !t1->isCoupledReturn()))
            s2->fld_overwrite_5902.value = 0;
        s2->Calculate01();
        ns->fld_spouse_transfer = s2->fld_result.value / daysInYear * ns->m_fromT1.periodDays;
    } else {
        ns->fld_spouse_transfer = 0.0;
    }

    ns->fld_medexpense = t1->fld_330.value;
    ns->fld_5872 = t1->GetMedExpForLine331(NSYear2023.medicalRate, NSYear2023.medicalFloor, 0.0);
    ns->fld_6151 = t1206 ? t1206->fld_prov_splittax_b4_credit.value : 0.0;
    ns->fld_fromT691 = t691 ? std::max(t691->fld_CarryOverAdd.value, 0.0) : 0.0;

    ns->CalculateBeforeForeignTaxCredit();

    ns->fld_t2203_ns_percent = t2203 ? t2203->fld_AlocIncPercent_NS.value : 100.0;
    ns->fld_foreign_taxcredit = 0.0;
    if (t1->getMainTaxProvince() == Province::NS) {
        for (TaxData_T2209_2036 *t2036 : t2209List) {
            if (!t2036)
                continue;
            t2036->fld_t2036_4c = ns->getAmountForfld_t2036_4c();
            t2036->CalculateT2036Part();
            ns->fld_foreign_taxcredit = ns->fld_foreign_taxcredit.value + t2036->fld_t2036_5.value;
        }
    }
    ns->CalculateBeforeEquityTaxCredit();

    // Without the form the line is 0, so a stale claim never reduces the tax.
    if (TaxData_T1285New *equity = m_pT1285) {
        equity->fld_line76_fromNS428 = ns->fld_LSVC_Credit_After.value;
        equity->Calculate01();
        ns->fld_Equity_Credit = equity->fld_cur_claim.value;
    } else {
        ns->fld_Equity_Credit = 0.0;
    }
    // Lines 90 and 92 are the T225 and T224 claims of the previous pass.
    ns->CalculateBeforeInnoTaxCredit();
    ns->CalculateBeforeVentureTaxCredit();
    ns->CalculateTax();

    if (t1206) {
        t1206->fld_F5844 = ns->fld_disability.value;
        t1206->fld_F5848 = ns->fld_disability_transfer.value;
        t1206->fld_20_a = ns->fld_foreign_taxcredit.value;
        t1206->fld_linefrom_provtax = ns->fld_NS_tax.value;
        t1206->CalculateProvincial();
        ns->fld_NS_tax = t1206->fld_prov_splitax.value;
    }
    t1->fld_428 = t1->fld_428.value + ns->fld_NS_tax.value;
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

ProvincialCreditLines NSTaxManager::taxFormLines()
{
    return {creditLines, t2203Column, m_pNSTax};
}

CFloatField *NSTaxManager::unusedTuitionLine()
{
    return m_pNSSch11 ? &m_pNSSch11->fld_1 : nullptr;
}

const CFloatField *NSTaxManager::tuitionTransferLine()
{
    return m_pNSTax && m_pNSSch11 ? &m_pNSSch11->fld_20 : nullptr;
}

void NSTaxManager::ownMessagesBeforeNetfile(TaxData_T1New *, std::list<CString> &messages)
{
    const TaxData_NS_Tax *ns = m_pNSTax;
    if (!ns)
        return;
    if (ns->fld_bClaimLowIncCredit.IsChecked()) {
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

bool NSTaxManager::getProvAmountClaimed(int code, int &value)
{
    value = 0;
    if (code != lowIncomeClaimCode || !m_pNSTax)
        return false;
    value = m_pNSTax->fld_bClaimLowIncCredit.IsChecked() ? 1 : 0;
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

std::optional<CProvincialTaxManager::SummarySch2> NSTaxManager::summarySch2()
{
    return numberedSch2(m_pNSSch2, &TaxData_NS_Sch2::fld_4);
}

std::optional<CProvincialTaxManager::SummarySch11> NSTaxManager::summarySch11()
{
    return monthlySch11(m_pNSSch11);
}
