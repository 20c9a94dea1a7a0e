#include "CMBTaxManager.h"
#include "MBYear2023.h"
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
    setYear(MBYear2023);
    setSchedules(Form::MB_S2, Form::MB_S11);
    setClaimLines(
        m_pMbTax, &TaxData_MB_Tax::fld_disability, &TaxData_MB_Tax::fld_medexpense, false);
    setSch2ClaimLines(m_pMbSch2, &TaxData_MB_Sch2::fld_2, &TaxData_MB_Sch2::fld_3);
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
    setTaxForm(Form::MB428, m_pMbTax, &TaxData_MB_Tax::fld_before_AMT, &TaxData_MB_Tax::fld_5844);
    m_slots.add(Form::MB428_A, m_pMb428A);
    m_slots.add(Form::MB479, m_pMbCredit);
    m_slots.add(Form::MB_S2, m_pMbSch2);
    m_slots.add(Form::MB_S11, m_pMbSch11);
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

namespace { } // namespace

void CMBTaxManager::CalcProvTax_BeforeExchData(TaxData_T1New *t1,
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
    TaxData_MB_Tax *mb = m_pMbTax;
    if (!mb || !t1)
        return;

    mb->fld_t1_260 = t1->fld_260.value;
    double threshold = 0.0, rate = 0.0, taxBelow = 0.0;
    m_taxStairs.CalcAlgoForSetFieldsToCalcTax(mb->fld_t1_260.value, threshold, rate, taxBelow);
    mb->fld_basic_inc = threshold;
    mb->fld_rate = rate;
    mb->fld_base_tax = taxBelow;

    mb->fld_F23600 = t1->fld_236.value;
    mb->fld_Spouse236FromT1 = t1->getSpouseNetIncForSpouseCredit(true);
    mb->fld_cpp_emp = t1->fld_308.value;
    mb->fld_cpp_emp_rc269 = t1->fld_308_rc269.value;
    mb->fld_cpp_self = t1->fld_310.value;
    mb->fld_ei = t1->fld_312.value;
    mb->fld_5829 = t1->fld_317.value;
    mb->fld_5830 = t1->fld_31220.value;
    mb->fld_5845 = t1->fld_31240.value;
    mb->fld_pension_inc = std::min(MBYear2023.pensionMaximum, t1->fld_314.value);
    // A value copy: the form keeps its own worksheet fields.
    if (!t1->HasSpouse())
        mb->fld_ws58330.copyFrom(t1->fld_ws58330);
    mb->fld_studentloan = t1->fld_319.value;
    mb->fld_Line427FromS1 = t1->fld_40427.value;
    mb->fld_ws_6152.SetDividends(t1->fld_12000.value, sch4 ? sch4->fld_Line180.value : 0.0);

    mb->takeT1Facts(*t1, Province::MB);

    if (TaxData_MB_428A *benefit = m_pMb428A) {
        benefit->fld_t1_236 = t1->fld_236.value + t1->fld_PostBankruptNetIncome.value;
        benefit->m_bAgeNotUnder65 = t1->IsAgeNotUnder65();
        // Schedule MB(S2) as the previous pass left it.
        const TaxData_MB_Sch2 *s2 = m_pMbSch2;
        const bool spouseClaimed = t1->CanClaimSpouse() && s2;
        benefit->m_bSpouseAgeTransfer = spouseClaimed && isPositiveAmount(s2->fld_1.value)
            && amountExceeds(s2->fld_1.value, s2->fld_59120.value);
        benefit->m_bSpouseDisabilityTransfer = spouseClaimed && isPositiveAmount(s2->fld_3.value)
            && amountExceeds(s2->fld_result.value, s2->fld_4.value);
    }

    const DependantInfoStruct *deps = m_pDepInfo;
    mb->fld_bclaimspouseamount.value = sch5 ? sch5->fld_ws_303_apply.value : 0;
    mb->fld_5816_dep.SetDepIndex(
        sch5 ? CProvinceTaxData_Form::checkedDependant(deps, sch5->fld_idxDep.value) : 0);
    mb->takeDependantChoices(*t1, deps);

    mb->fld_345FromS9 = sch9 ? sch9->fld_Line16.value : 0.0;
    mb->fld_347FromS9 = sch9 ? sch9->fld_347.value : 0.0;

    mb->CalculateBeforeS11();

    if (TaxData_MB_Sch11 *s11 = m_pMbSch11) {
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
        // Above the first bracket the limit is the income whose tax at 10.8 % equals line 8's.
        const double firstThreshold = MBYear2023.firstThreshold();
        s11->fld_7 = mb->fld_t1_260.value;
        if (amountExceeds(mb->fld_t1_260.value, firstThreshold))
            s11->fld_7 = mb->fld_tax_inc_tax.value / MBYear2023.lowestRate;
        if (t1206)
            s11->fld_7 = s11->fld_7.value + t1206->fld_ProvTOSITaxInc.value;
        s11->fld_8 = mb->fld_base_amount.value + mb->fld_age_amount.value
            + mb->fld_spouse_amount.value + mb->fld_dep_amount.value
            + mb->fld_infirmdep_amount.value + mb->fld_cpp_emp.value + mb->fld_cpp_emp_rc269.value
            + mb->fld_cpp_self.value + mb->fld_ei.value + mb->fld_5829.value + mb->fld_5830.value
            + mb->fld_5845.value + mb->fld_5839.value + mb->fld_5841.value + mb->fld_adoption.value
            + mb->fld_pension_inc.value + mb->fld_caregiver.value + mb->fld_disability.value
            + mb->fld_disability_transfer.value;
        s11->Calculate01();
        mb->fld_tuition = s11->fld_13.value;
    } else {
        mb->fld_tuition = 0.0;
    }

    if (TaxData_MB_Sch2 *s2 = m_pMbSch2) {
        s2->m_bSpouseAgeNotUnder65 = t1->IsSpouseAgeNotUnder65();
        s2->m_bSpouseAgeNotUnder18 = t1->IsSpouseAgeNotUnder18();
        s2->m_dSpouseNetIncome = t1->getSpouseNetIncForSpouseCredit(false);
        s2->m_bCanClaimSch2 = t1->canClaimSch2();
        s2->fld_2 = sch2 ? sch2->fld_355.value : 0.0;
        double spouseTax = 0.0;
        s2->fld_6
            = CalcSpouseTaxIncForS2(t1->fld_ws_spouseinc.fld_SpouseIncomeLine260.value, spouseTax);
        s2->fld_SpF26000 = spouseTax;
    }
    if (m_pMbCredit)
        m_pMbCredit->m_bSocialAssistance = isPositiveAmount(t1->fld_145.value);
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

ProvincialSch2Data *CMBTaxManager::spouseExchangeSch2()
{
    return m_pMbSch2;
}

void CMBTaxManager::CalcProvTax_AfterExchData(TaxData_T1New *t1,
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
    TaxData_MB_Tax *mb = m_pMbTax;
    if (!mb || !t1)
        return;
    const double daysInYear = t1->m_dDaysInYear > 0.0 ? t1->m_dDaysInYear : 365.0;

    if (TaxData_MB_Sch2 *s2 = m_pMbSch2) {
        const int days = int(daysInYear);
        s2->m_dSpouseAgeAmount = TaxData_T1New::CalculateAgeAmount(s2->m_bSpouseAgeNotUnder65,
            s2->m_dSpouseNetIncome,
            days,
            days,
            MBYear2023.ageAmount,
            MBYear2023.ageThreshold,
            MBYear2023.ageReductionRate);
        if (!(t1->IsSpouseImmigrant() && !t1->isCoupledReturn()))
            s2->fld_overwrite_5902.value = 0;
        s2->Calculate01();
        mb->fld_spouse_transfer = s2->fld_result.value / daysInYear * mb->m_fromT1.periodDays;
    } else {
        mb->fld_spouse_transfer = 0.0;
    }

    if (TaxData_MB_428A *benefit = m_pMb428A) {
        benefit->m_dPeriodDays = t1->m_dPeriodDays;
        benefit->m_dDaysInYear = t1->m_dDaysInYear;
        benefit->m_iInfirmDependants18Plus = t1->m_nInfirmDependants18Plus;
        benefit->m_iChildren0To18 = t1->m_nChildrenUnder18;
        benefit->m_dDependantAmount = mb->fld_dep_amount.value;
        benefit->m_dSpouseAmount = mb->fld_spouse_amount.value;
        benefit->m_bHasSpouse = t1->HasSpouse();
        benefit->m_bHigherNetIncome = !benefit->m_bHasSpouse
            || amountExceeds(t1->fld_236.value, t1->fld_ws_spouseinc.fld_SpouseIncomeLine236.value);
        benefit->m_bClaimsDisability = t1->fld_ws_31600.fld_ws316_claim.IsChecked();
        benefit->Calculate01();
        mb->fld_6147 = benefit->fld_familyreduction.value;
    } else {
        mb->fld_6147 = 0.0;
    }

    mb->fld_medexpense = t1->fld_330.value;
    mb->fld_5872 = t1->GetMedExpForLine331(MBYear2023.medicalRate, MBYear2023.medicalFloor, 0.0);
    mb->fld_6151 = t1206 ? t1206->fld_prov_splittax_b4_credit.value : 0.0;
    mb->fld_fromT691 = t691 ? std::max(t691->fld_95.value, 0.0) : 0.0;
    mb->fld_t2203_mb_percent = t2203 ? t2203->fld_AlocIncPercent_MB.value : 100.0;

    mb->CalculateBeforeForeignTaxCredit();

    mb->fld_foreign_tax_credit = 0.0;
    if (t1->getMainTaxProvince() == Province::MB
        && (!t691 || !isPositiveAmount(mb->fld_minimum_tax.value))) {
        for (TaxData_T2209_2036 *t2036 : t2209List) {
            if (!t2036)
                continue;
            t2036->fld_t2036_4c = mb->getAmountForfld_t2036_4c();
            t2036->CalculateT2036Part();
            mb->fld_foreign_tax_credit
                = mb->fld_foreign_tax_credit.value + t2036->fld_t2036_5.value;
        }
    }
    mb->CalculateBeforeMineralExplorationTaxCredit();
    // Each credit form takes the tax left before its line and gives back its claim; without the
    // form the line is 0, so a stale amount never reduces the tax.
    if (TaxData_T1256New *community = m_pT1256) {
        community->fld_line61MB428 = mb->fld_b4_6083.value;
        community->CalculateEnd();
        mb->fld_60830 = community->fld_6085.value;
    } else {
        mb->fld_60830 = 0.0;
    }
    mb->CalculateBeforeT1256_1();
    if (TaxData_T1256_1 *ventureCapital = m_pT1256_1) {
        ventureCapital->fld_LineFrom428 = mb->fld_b4_6085.value;
        ventureCapital->Calculate01();
        mb->fld_60850 = ventureCapital->fld_CurClaim.value;
    } else {
        mb->fld_60850 = 0.0;
    }
    mb->CalculateBeforeT1256_2();
    if (TaxData_T1256_2 *sharePurchase = m_pT1256_2) {
        sharePurchase->fld_line5 = mb->fld_b4_60860.value;
        sharePurchase->CalculateNonRefCredit();
        mb->fld_60860 = sharePurchase->fld_NonRefCredit.value;
    } else {
        mb->fld_60860 = 0.0;
    }
    mb->CalculateBeforeT1241();
    if (TaxData_T1241New *mineral = m_pT1241) {
        mineral->fld_line69from428 = mb->fld_b4_6092.value;
        mineral->Calculate01();
        mb->fld_60920 = mineral->fld_currentclaim.value;
    } else {
        mb->fld_60920 = 0.0;
    }
    mb->CalculateTax();

    if (t1206) {
        t1206->fld_F5844 = mb->fld_disability.value;
        t1206->fld_F5848 = mb->fld_disability_transfer.value;
        t1206->fld_20_a = mb->fld_foreign_tax_credit.value;
        t1206->fld_linefrom_provtax = mb->fld_mb_tax.value;
        t1206->CalculateProvincial();
        mb->fld_mb_tax = t1206->fld_prov_splitax.value;
    }
    t1->fld_428 = t1->fld_428.value + mb->fld_mb_tax.value;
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
        credit->fld_ws_bSpouseNonResident.value = t1->fld_bSpouseNonResident.value;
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
        credit->fld_t1_213 = t1->fld_213.value + t1->fld_ws_23200.fld_ws232_RDSP_repayment.value;
        credit->fld_spouse_t1_213
            = t1->fld_SpouseUCCBRepayment.value + t1->fld_spouse_RDSP_repayment.value;
        credit->fld_UCCB = t1->fld_UUCB.value + t1->fld_125.value;
        credit->fld_spouse_UCCB = t1->fld_SpouseUUCB.value + t1->fld_spouse_RDSP_income.value;
        credit->m_iAge = t1->GetAge();
        credit->m_bAgeNotUnder65 = t1->IsAgeNotUnder65();
        constexpr int oldestUnder55 = 54;
        credit->m_bAge55Plus = t1->GetAge() > oldestUnder55;
        credit->m_bHasEligibleDependant = sch5 && sch5->fld_idxDep.value > 0;
        credit->CalculateBeforeOdourCredit();
    }
    t1->m_dMBAdjustedFamilyIncome = credit ? credit->fld_adjusted_family_income.value : 0.0;
    if (CTaxData_T1299 *books = m_pT1299) {
        CString text;
        t1->ConstructFullName(text);
        books->fld_name = text;
        books->fld_SIN = t1->fld_SinNum.value;
        t1->GetFullAddressWithoutPostcode(0, text);
        books->fld_addr = text;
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

ProvincialCreditLines CMBTaxManager::taxFormLines()
{
    return {creditLines, t2203Column, m_pMbTax};
}

CFloatField *CMBTaxManager::unusedTuitionLine()
{
    return m_pMbSch11 ? &m_pMbSch11->fld_1 : nullptr;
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

void CMBTaxManager::checksBeforeDisability(const Checks &checks)
{
    const TaxData_MB_Tax *mb = m_pMbTax;
    if (!checks.t1->HasSpouse() && mb->getMainTaxProvince() == Province::MB)
        appendUnlessClaimedTogether(checks.messages,
            checks.t1->fld_313.value,
            mb->fld_adoption.value,
            "You must claim adoption credit at line 313 on page 1 of Schedule 1 and line 5833 "
            "on page 1 of MB Tax at the same time.");
}

void CMBTaxManager::checksBeforeMedical(const Checks &checks)
{
    const TaxData_MB_Tax *mb = m_pMbTax;
    if (!mb)
        return;
    // 500 for each child under 17 or disabled dependant of 17 or 18, and 500 more for each
    // disabled dependant up to 18.
    const DependantInfoStruct *deps = m_pDepInfo;
    const int children = deps ? deps->GetDepChildrenNumberBetweenAges(0, 16) : 0;
    const int disabledYouths = deps ? deps->GetDisabledDependantsBetweenAges(17, 18) : 0;
    const int disabledMinors = deps ? deps->GetDisabledDependantsBetweenAges(0, 18) : 0;
    const double limit = 500.0 * (children + disabledYouths) + 500.0 * disabledMinors;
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
        if (m_pMbTax && isPositiveAmount(m_pMbTax->fld_disability.value)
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

std::optional<CProvincialTaxManager::SummarySch2> CMBTaxManager::summarySch2()
{
    return numberedSch2(m_pMbSch2, &TaxData_MB_Sch2::fld_4);
}

std::optional<CProvincialTaxManager::SummarySch11> CMBTaxManager::summarySch11()
{
    return monthlySch11(m_pMbSch11);
}
