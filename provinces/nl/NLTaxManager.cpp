#include "NLTaxManager.h"
#include "NLYear2023.h"
#include "ProvincialClaimChecks.h"
#include "ProvincialCreditLine.h"
#include "ProvincialT2203Column.h"

#include "CTaxData_T1129.h"
#include "CTaxData_T1272.h"
#include "CWizData_NL.h"
#include "DependantInfoStruct.h"
#include "GlobalTables.h"
#include "MathUtils.h"
#include "TaxData_NL_Credit.h"
#include "TaxData_NL_Sch11.h"
#include "TaxData_NL_Sch2.h"
#include "TaxData_NL_Tax.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch4.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1297.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T691New.h"

#include <QString>

#include <algorithm>

namespace {
constexpr int lowIncomeClaimCode = 618601;
constexpr int unusedReductionCode = 618609;

// The 428 lines by code: what a peer may ask for, what the tax result form shows and the rows
// of the T2203 column.
using Tax = TaxData_NL_Tax;
using Line = ProvincialCreditLine<Tax>;
using Summary = TaxData_T1KSNew;
using T2203 = TaxData_T2203;
constexpr Line creditLines[] = {
    {5804, &Tax::fld_base_amount, &Summary::fld_5804, &T2203::fld_5804_nl, Line::Claimed},
    {5808, &Tax::fld_age_amount, &Summary::fld_5808, &T2203::fld_5808_nl, Line::Claimed},
    {5812, &Tax::fld_spouse_amount, &Summary::fld_5812, &T2203::fld_5812_nl},
    {5816, &Tax::fld_dep_amount, &Summary::fld_5816, &T2203::fld_5816_nl},
    {5820, &Tax::fld_infirmdep_amount, &Summary::fld_5820, &T2203::fld_5820_nl},
    {5824, &Tax::fld_cpp_emp, &Summary::fld_5824, &T2203::fld_5824_nl, Line::Claimed},
    {5824269, &Tax::fld_cpp_emp_rc269, nullptr, nullptr, Line::Claimed},
    {5828, &Tax::fld_cpp_self, &Summary::fld_5828, &T2203::fld_5828_nl, Line::Claimed},
    {5829, &Tax::fld_5829, &Summary::fld_5829, &T2203::fld_5829_nl, Line::Claimed},
    {5830, &Tax::fld_5830, nullptr, &T2203::fld_5830_nl, Line::Claimed},
    {58316, &Tax::fld_58316, nullptr, &T2203::fld_58316_nl, Line::Claimed},
    {5832, &Tax::fld_ei, &Summary::fld_5832, &T2203::fld_5832_nl, Line::Claimed},
    {58320, &Tax::fld_5831, nullptr, &T2203::fld_5831_nl, Line::Claimed},
    {5833, &Tax::fld_adoption_exp, nullptr, &T2203::fld_5833_nl, Line::Claimed},
    {5836, &Tax::fld_pension_inc, &Summary::fld_5836, &T2203::fld_5836_nl, Line::Claimed},
    {5840, &Tax::fld_caregiver, &Summary::fld_5840, &T2203::fld_5840_nl},
    {5844, &Tax::fld_disability, &Summary::fld_5844, &T2203::fld_5844_nl, Line::Claimed},
    {5848, &Tax::fld_disability_transfer, &Summary::fld_5848, &T2203::fld_5848_nl},
    {5852, &Tax::fld_studentloan, &Summary::fld_5852, &T2203::fld_5852_nl},
    {5856, &Tax::fld_tuition, &Summary::fld_5856, &T2203::fld_5856_nl, Line::Claimed},
    {5860, &Tax::fld_5860, &Summary::fld_5860, &T2203::fld_5860_nl},
    {5864, &Tax::fld_spouse_transfer, &Summary::fld_5864, &T2203::fld_5864_nl},
    {5868, &Tax::fld_medexpense, &Summary::fld_5868},
    {5872, &Tax::fld_5872, &Summary::fld_5872, &T2203::fld_5872_nl},
    {5876, &Tax::fld_5876, &Summary::fld_5876},
    {5880, &Tax::fld_5880, &Summary::fld_5880},
    {5884, &Tax::fld_5884, &Summary::fld_5884},
    {5896, &Tax::fld_35, &Summary::fld_5896},
    {6150, &Tax::fld_6150, &Summary::fld_6150},
    {6175, &Tax::fld_6175, &Summary::fld_6175},
    {6177, nullptr, &Summary::fld_6177},
    {6178, nullptr, &Summary::fld_6178},
    {6179, nullptr, &Summary::fld_6179},
    {6180, nullptr, &Summary::fld_6180},
    {unusedReductionCode, &Tax::fld_temp85, nullptr, nullptr, Line::Claimed},
};

constexpr ProvincialT2203Column<Tax> t2203Column = {&T2203::fld_5612_s1,
    &Tax::fld_27,
    &T2203::fld_ME_nl,
    &T2203::fld_Amt1Sch9_nl,
    &T2203::fld_Amt2Sch9_nl,
    &TaxData_T2203::calculatePart3_NL,
    &Tax::fld_NL_tax,
    &T2203::fld_nl_tax};

} // namespace

NLTaxManager::NLTaxManager()
    : CProvincialTaxManager(Province::NL)
{
    setYear(NLYear2023);
    setSchedules(Form::NL_S2, Form::NL_S11);
    setClaimLines(
        m_pNlTax, &TaxData_NL_Tax::fld_disability, &TaxData_NL_Tax::fld_medexpense, false);
    setSch2ClaimLines(m_pNlSch2, &TaxData_NL_Sch2::fld_2, &TaxData_NL_Sch2::fld_3);
    setInterview(m_pWizData);
    linkAnswer(m_pNlTax, &TaxData_NL_Tax::fld_6175, &CWizData_NL::m_politicalContributions);
    setTaxForm(Form::NL428, m_pNlTax, &TaxData_NL_Tax::fld_before_AMT, &TaxData_NL_Tax::fld_5844);
    m_slots.add(Form::NL479, m_pNlCredit);
    m_slots.add(Form::NL_S2, m_pNlSch2);
    m_slots.add(Form::NL_S11, m_pNlSch11);
    m_slots.add(Form::T1129, m_pT1129);
    m_slots.add(Form::T1272, m_pT1272);
    m_slots.add(Form::T1297, m_pT1297);
}

void NLTaxManager::CalcProvTax_BeforeExchData(TaxData_T1New *t1,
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
    TaxData_NL_Tax *nl = m_pNlTax;
    if (!nl || !t1)
        return;

    nl->fld_t1_260 = t1->fld_260.value;
    double threshold = 0.0, rate = 0.0, taxBelow = 0.0;
    m_taxStairs.CalcAlgoForSetFieldsToCalcTax(nl->fld_t1_260.value, threshold, rate, taxBelow);
    nl->fld_basic_inc = threshold;
    nl->fld_rate = rate;
    nl->fld_base_tax = taxBelow;

    nl->fld_F23600 = t1->fld_236.value;
    nl->fld_Spouse236FromT1 = t1->getSpouseNetIncForSpouseCredit(true);

    // Family income of the low-income tax reduction; in a coupled return the T1's spouse figures
    // are the spouse's own.
    const DataWST1SpouseInc &spouse = t1->fld_ws_spouseinc;
    nl->fld_t1_236 = t1->m_dNetIncomeForCredits - t1->m_dForeclosureGain;
    nl->fld_spouse_t1_236 = spouse.fld_SpouseIncomeLine236.value - spouse.fld_5230.value;
    nl->fld_t1_213 = t1->fld_213.value + t1->fld_ws_23200.fld_ws232_RDSP_repayment.value;
    nl->fld_spouse_t1_213 = t1->fld_SpouseUCCBRepayment.value + t1->fld_spouse_RDSP_repayment.value;
    nl->fld_UCCB = t1->fld_UUCB.value + t1->fld_125.value;
    nl->fld_spouse_UCCB = t1->fld_SpouseUUCB.value + t1->fld_spouse_RDSP_income.value;

    nl->fld_cpp_emp = t1->fld_308.value;
    nl->fld_cpp_emp_rc269 = t1->fld_308_rc269.value;
    nl->fld_cpp_self = t1->fld_310.value;
    nl->fld_ei = t1->fld_312.value;
    nl->fld_5829 = t1->fld_317.value;
    nl->fld_5830 = t1->fld_31220.value;
    nl->fld_58316 = t1->fld_31240.value;
    nl->fld_5831 = t1->fld_214.value;
    // A value copy: the form keeps its own worksheet fields.
    if (!t1->HasSpouse())
        nl->fld_ws58330.copyFrom(t1->fld_ws58330);
    nl->fld_pension_inc = std::min(NLYear2023.pensionMaximum, t1->fld_314.value);
    nl->fld_studentloan = t1->fld_319.value;
    nl->fld_427FromS1 = t1->fld_40427.value;
    const double otherDividends = sch4 ? sch4->fld_Line180.value : 0.0;
    nl->fld_120T1 = t1->fld_12000.value;
    nl->fld_180T1 = otherDividends;
    nl->fld_ws_6152.SetDividends(t1->fld_12000.value, otherDividends);

    nl->takeT1Facts(*t1, Province::NL);

    const DependantInfoStruct *deps = m_pDepInfo;
    nl->fld_bclaimspouseamount.value = sch5 ? sch5->fld_ws_303_apply.value : 0;
    nl->fld_5816_dep.SetDepIndex(
        sch5 ? CProvinceTaxData_Form::checkedDependant(deps, sch5->fld_idxDep.value) : 0);
    nl->takeDependantChoices(*t1, deps);

    nl->fld_345FromS9 = sch9 ? sch9->fld_Line16.value : 0.0;
    nl->fld_347FromS9 = sch9 ? sch9->fld_347.value : 0.0;

    nl->CalculateBeforeS11();

    if (TaxData_NL_Sch11 *s11 = m_pNlSch11) {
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
        // Above the first bracket the limit is the income whose tax at 8.7 % equals line 8's.
        const double firstThreshold = NLYear2023.firstThreshold();
        s11->fld_7 = nl->fld_t1_260.value;
        if (amountExceeds(nl->fld_t1_260.value, firstThreshold))
            s11->fld_7 = nl->fld_8.value / NLYear2023.lowestRate;
        if (t1206)
            s11->fld_7 = s11->fld_7.value + t1206->fld_ProvTOSITaxInc.value;
        s11->fld_8 = nl->fld_base_amount.value + nl->fld_age_amount.value
            + nl->fld_spouse_amount.value + nl->fld_dep_amount.value
            + nl->fld_infirmdep_amount.value + nl->fld_cpp_emp.value + nl->fld_cpp_emp_rc269.value
            + nl->fld_cpp_self.value + nl->fld_ei.value + nl->fld_5829.value + nl->fld_5830.value
            + nl->fld_58316.value + nl->fld_5831.value + nl->fld_adoption_exp.value
            + nl->fld_pension_inc.value + nl->fld_caregiver.value + nl->fld_disability.value
            + nl->fld_disability_transfer.value;
        s11->Calculate01();
        nl->fld_tuition = s11->fld_13.value;
    } else {
        nl->fld_tuition = 0.0;
    }

    if (TaxData_NL_Sch2 *s2 = m_pNlSch2) {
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
}

ProvincialSch2Data *NLTaxManager::spouseExchangeSch2()
{
    return m_pNlSch2;
}

void NLTaxManager::ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(
    CProvincialTaxManager *spouse)
{
    TaxData_NL_Tax *nl = m_pNlTax;
    if (!nl)
        return;
    // A person who claims the reduction takes none of the spouse's.
    double unused = 0.0;
    if (!nl->fld_bClaimLowIncCredit.IsChecked() && spouse
        && !spouse->getProvAmountClaimed(unusedReductionCode, unused))
        unused = 0.0;
    nl->fld_6186 = unused;
}

void NLTaxManager::CalcProvTax_AfterExchData(TaxData_T1New *t1,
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
    TaxData_NL_Tax *nl = m_pNlTax;
    if (!nl || !t1)
        return;
    const double daysInYear = t1->m_dDaysInYear > 0.0 ? t1->m_dDaysInYear : 365.0;

    if (TaxData_NL_Sch2 *s2 = m_pNlSch2) {
        const int days = int(daysInYear);
        s2->m_dSpouseAgeAmount = TaxData_T1New::CalculateAgeAmount(s2->m_bSpouseAgeNotUnder65,
            s2->m_dSpouseNetIncome,
            days,
            days,
            NLYear2023.ageAmount,
            NLYear2023.ageThreshold,
            NLYear2023.ageReductionRate);
        if (!(t1->IsSpouseImmigrant() && !t1->isCoupledReturn()))
            s2->fld_overwrite_5902.value = 0;
        s2->Calculate01();
        nl->fld_spouse_transfer = s2->fld_result.value * nl->m_fromT1.periodDays / daysInYear;
    } else {
        nl->fld_spouse_transfer = 0.0;
    }

    nl->fld_medexpense = t1->fld_330.value;
    nl->fld_5872 = t1->GetMedExpForLine331(NLYear2023.medicalRate, NLYear2023.medicalFloor, 0.0);
    nl->fld_6151 = t1206 ? t1206->fld_prov_splittax_b4_credit.value : 0.0;
    nl->fld_fromT691 = t691 ? std::max(t691->fld_CarryOverAdd.value, 0.0) : 0.0;
    nl->fld_t2203_nl_percent = t2203 ? t2203->fld_AlocIncPercent_NL.value : 100.0;

    nl->CalculateBeforeForeignTaxCredit();

    nl->fld_foreign_taxcredit = 0.0;
    if (t1->getMainTaxProvince() == Province::NL) {
        for (TaxData_T2209_2036 *t2036 : t2209List) {
            if (!t2036)
                continue;
            t2036->fld_t2036_4c = nl->getAmountForfld_t2036_4c();
            t2036->CalculateT2036Part();
            nl->fld_foreign_taxcredit = nl->fld_foreign_taxcredit.value + t2036->fld_t2036_5.value;
        }
    }
    nl->CalculateBeforeDirectEquityCredit();

    // Each credit form takes the tax left before its line and gives back its claim; without the
    // form the line is 0, so a stale amount never reduces the tax.
    if (CTaxData_T1272 *directEquity = m_pT1272) {
        directEquity->fld_line57_NLtax = nl->fld_58.value;
        directEquity->Calculate01();
        nl->fld_fromT1272 = directEquity->fld_current_year_claim.value;
    } else {
        nl->fld_fromT1272 = 0.0;
    }
    // Line 79 as the previous pass left it; the second pass settles it.
    if (TaxData_T1297 *resort = m_pT1297) {
        resort->fld_line57_NLtax = nl->fld_fromT1272_after.value;
        resort->Calculate01();
        nl->fld_fromT1297 = resort->fld_current_year_claim.value;
    } else {
        nl->fld_fromT1297 = 0.0;
    }
    nl->CalculateTax();

    if (t1206) {
        t1206->fld_F5844 = nl->fld_disability.value;
        t1206->fld_F5848 = nl->fld_disability_transfer.value;
        t1206->fld_20_a = nl->fld_foreign_taxcredit.value;
        t1206->fld_linefrom_provtax = nl->fld_NL_tax.value;
        t1206->CalculateProvincial();
        nl->fld_NL_tax = t1206->fld_prov_splitax.value;
    }
    t1->fld_428 = t1->fld_428.value + nl->fld_NL_tax.value;
}

void NLTaxManager::CalcProvCredit(
    TaxData_T1New *t1, TaxData_T2203 *, TaxData_Sch5 *, const std::list<TaxData_T2209_2036 *> &)
{
    if (!t1)
        return;
    // Without NL479 the research credit still follows its entries.
    if (m_pT1129)
        m_pT1129->Calculate01();
    TaxData_NL_Credit *credit = m_pNlCredit;
    if (!credit)
        return;
    // Without a T1129 the line keeps what was typed there.
    if (m_pT1129)
        credit->fld_T1129Credit = m_pT1129->fld_totalcredit.value;
    credit->Calculate01();
    t1->fld_479 = t1->fld_479.value + credit->fld_TotalCredit.value;
}

ProvincialCreditLines NLTaxManager::taxFormLines()
{
    return {creditLines, t2203Column, m_pNlTax};
}

CFloatField *NLTaxManager::unusedTuitionLine()
{
    return m_pNlSch11 ? &m_pNlSch11->fld_1 : nullptr;
}

const CFloatField *NLTaxManager::tuitionTransferLine()
{
    return m_pNlSch11 ? &m_pNlSch11->fld_20 : nullptr;
}

bool NLTaxManager::getProvAmountClaimed(int code, int &value)
{
    value = 0;
    if (code != lowIncomeClaimCode || !m_pNlTax)
        return false;
    value = m_pNlTax->fld_bClaimLowIncCredit.IsChecked() ? 1 : 0;
    return true;
}

void NLTaxManager::checksBeforeDisability(const Checks &checks)
{
    const TaxData_NL_Tax *nl = m_pNlTax;
    if (!checks.t1->HasSpouse() && nl->getMainTaxProvince() == Province::NL)
        appendUnlessClaimedTogether(checks.messages,
            checks.t1->fld_313.value,
            nl->fld_adoption_exp.value,
            "You must claim adoption credit at line 313 on page 1 of Schedule 1 and line 5833 "
            "on page 1 of NL Tax at the same time.");
}

void NLTaxManager::checksAfterSchedules(const Checks &checks)
{
    if (m_pT1272 && checks.t1 && isNonZeroAmount(m_pT1272->fld_6177.value)
        && checks.t1->IsAgeUnder18())
        checks.messages.push_back(
            CString("Tax payer under age 18 can NOT claim amount at field 61770 in form T1272."));
}

std::optional<CProvincialTaxManager::SummarySch2> NLTaxManager::summarySch2()
{
    return numberedSch2(m_pNlSch2, &TaxData_NL_Sch2::fld_4);
}

std::optional<CProvincialTaxManager::SummarySch11> NLTaxManager::summarySch11()
{
    return monthlySch11(m_pNlSch11);
}
