#include "PETaxManager.h"
#include "PEYear2023.h"
#include "ProvincialCreditLine.h"

#include "CWizData_PE.h"
#include "DependantInfoStruct.h"
#include "MathUtils.h"
#include "ProvincialClaimChecks.h"
#include "TaxData_PE_Sch11.h"
#include "TaxData_PE_Sch2.h"
#include "TaxData_PE_Tax.h"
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
constexpr int islandResidentCode = 580000;
constexpr int lowIncomeClaimCode = 634201;
constexpr int unusedReductionCode = 634209;

double daysInYearOf(const TaxData_T1New *t1)
{
    constexpr double fullYear = 365.0;
    return t1->m_dDaysInYear > 0.0 ? t1->m_dDaysInYear : fullYear;
}
// The 428 lines a peer reads by code.
constexpr ProvincialCreditLine<TaxData_PE_Tax> creditLines[] = {
    {5804, &TaxData_PE_Tax::fld_base_amount},
    {5808, &TaxData_PE_Tax::fld_age_amount},
    {5824, &TaxData_PE_Tax::fld_cpp_emp},
    {5824269, &TaxData_PE_Tax::fld_cpp_emp_rc269},
    {5828, &TaxData_PE_Tax::fld_cpp_self},
    {5829, &TaxData_PE_Tax::fld_5829},
    {5832, &TaxData_PE_Tax::fld_ei},
    {5836, &TaxData_PE_Tax::fld_pension_inc},
    {5844, &TaxData_PE_Tax::fld_disability},
    {5856, &TaxData_PE_Tax::fld_tuition},
    {unusedReductionCode, &TaxData_PE_Tax::fld_unused_lowinccredit},
};

} // namespace

PETaxManager::PETaxManager()
    : CProvincialTaxManager(Province::PE)
{
    setYear(PEYear2023);
    setSchedules(Form::PE_S2, Form::PE_S11);
    setClaimLines(
        m_pTaxForm, &TaxData_PE_Tax::fld_disability, &TaxData_PE_Tax::fld_medexpense, true);
    setSch2ClaimLines(m_pSch2, &TaxData_PE_Sch2::fld_2, &TaxData_PE_Sch2::fld_5907);
    setInterview(m_pWizData);
    linkAnswer(
        m_pTaxForm, &TaxData_PE_Tax::fld_6342, &CWizData_PE::m_spouseUnusedLowIncomeReduction);
    linkAnswer(m_pTaxForm,
        &TaxData_PE_Tax::fld_bClaimLowIncCredit,
        &CWizData_PE::m_bClaimLowIncomeReduction);
    linkAnswer(m_pTaxForm, &TaxData_PE_Tax::fld_6099, &CWizData_PE::m_dependentChildren);
    linkAnswer(m_pTaxForm, &TaxData_PE_Tax::fld_6338, &CWizData_PE::m_politicalContributions);
    setTaxForm(Form::PE428, m_pTaxForm, &TaxData_PE_Tax::fld_before_AMT, &TaxData_PE_Tax::fld_5844);
    startSpouseClaimFromSch5(m_pTaxForm);
    m_slots.add(Form::PE_S2, m_pSch2);
    m_slots.add(Form::PE_S11, m_pSch11);
}

void PETaxManager::CalcProvTax_BeforeExchData(TaxData_T1New *t1,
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
    TaxData_PE_Tax *pe = m_pTaxForm;
    if (!pe || !t1)
        return;

    pe->fld_t1_260 = t1->fld_260.value;
    double threshold = 0.0, rate = 0.0, taxBelow = 0.0;
    m_taxStairs.CalcAlgoForSetFieldsToCalcTax(pe->fld_t1_260.value, threshold, rate, taxBelow);
    pe->fld_basic_inc = threshold;
    pe->fld_rate = rate;
    pe->fld_base_tax = taxBelow;

    pe->fld_F23600 = t1->fld_236.value;
    pe->fld_Spouse236FromT1 = t1->getSpouseNetIncForSpouseCredit(true);

    // Family income of the low-income tax reduction; in a coupled return the T1's spouse figures
    // are the spouse's own.
    const DataWST1SpouseInc &spouse = t1->fld_ws_spouseinc;
    pe->fld_t1_236 = t1->m_dNetIncomeForCredits - t1->m_dForeclosureGain;
    pe->fld_spouse_t1_236 = t1->getSpouseNetIncForSpouseCredit(false) - spouse.fld_5230.value;
    pe->fld_t1_213 = t1->fld_213.value;
    pe->fld_spouse_t1_213 = t1->fld_SpouseUCCBRepayment.value;
    pe->fld_UCCB = t1->fld_UUCB.value;
    pe->fld_spouse_UCCB = t1->fld_SpouseUUCB.value;

    pe->fld_cpp_emp = t1->fld_308.value;
    pe->fld_cpp_emp_rc269 = t1->fld_308_rc269.value;
    pe->fld_cpp_self = t1->fld_310.value;
    pe->fld_ei = t1->fld_312.value;
    pe->fld_5829 = t1->fld_317.value;
    pe->fld_pension_inc = std::min(PEYear2023.pensionMaximum, t1->fld_314.value);
    pe->fld_studentloan = t1->fld_319.value;
    pe->fld_427FromS1 = t1->fld_40427.value;
    pe->fld_ws_6152.SetDividends(t1->fld_12000.value, sch4 ? sch4->fld_Line180.value : 0.0);

    pe->m_bCanClaimSpouse = t1->CanClaimSpouse();
    pe->takeT1Facts(*t1, Province::PE);
    // The eligible dependant amount as the previous pass left it.
    pe->m_bEligibleDepClaimed = isPositiveAmount(pe->fld_dep_amount.value);
    pe->m_bankruptMonths = t1->GetBankruptMonthsInTaxYear();

    const DependantInfoStruct *deps = m_pDepInfo;
    pe->fld_bclaimspouseamount.value = sch5 ? sch5->fld_ws_303_apply.value : 0;
    pe->fld_5816_dep.SetDepIndex(
        sch5 ? CProvinceTaxData_Form::checkedDependant(deps, sch5->fld_idxDep.value) : 0);
    pe->takeDependantChoices(*t1, deps);

    pe->fld_345FromS9 = sch9 ? sch9->fld_Line16.value : 0.0;
    pe->fld_347FromS9 = sch9 ? sch9->fld_347.value : 0.0;
    pe->m_bSpouse65 = t1->IsSpouseAgeNotUnder65();

    pe->CalculateBeforeS11();

    if (TaxData_PE_Sch11 *s11 = m_pSch11) {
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
        // Above the first bracket the limit is the income whose tax at 9.8 % equals line 8's.
        const double firstThreshold = PEYear2023.firstThreshold();
        s11->fld_7 = pe->fld_t1_260.value;
        if (amountExceeds(pe->fld_t1_260.value, firstThreshold))
            s11->fld_7 = pe->fld_tax_inc_tax.value / PEYear2023.lowestRate;
        if (t1206)
            s11->fld_7 = s11->fld_7.value + t1206->fld_ProvTOSITaxInc.value;
        // The credit amounts before tuition; the children's wellness amount is not among them.
        s11->fld_8 = pe->fld_base_amount.value + pe->fld_age_amount.value
            + pe->fld_spouse_amount.value + pe->fld_dep_amount.value
            + pe->fld_infirmdep_amount.value + pe->fld_YoungChild_Amount.value
            + pe->fld_cpp_emp.value + pe->fld_cpp_emp_rc269.value + pe->fld_cpp_self.value
            + pe->fld_ei.value + pe->fld_5829.value + pe->fld_pension_inc.value
            + pe->fld_caregiver.value + pe->fld_disability.value + pe->fld_disability_transfer.value
            + pe->fld_5850.value;
        s11->Calculate01();
        pe->fld_tuition = s11->fld_13.value;
    } else {
        pe->fld_tuition = 0.0;
    }

    if (TaxData_PE_Sch2 *s2 = m_pSch2) {
        s2->m_bSpouseAge65 = t1->IsSpouseAgeNotUnder65();
        s2->m_bSpouseAge18 = t1->IsSpouseAgeNotUnder18();
        s2->m_spouseNetIncome = t1->getSpouseNetIncForSpouseCredit(false);
        s2->m_bCanClaim = t1->canClaimSch2();
        s2->m_fedAgeAmount = sch2 ? sch2->fld_35200.value : 0.0;
        s2->m_fedPensionAmount = sch2 ? sch2->fld_355.value : 0.0;
        s2->m_fedDisabilityAmount = sch2 ? sch2->fld_357.value : 0.0;
        double spouseTax = 0.0;
        s2->fld_6
            = CalcSpouseTaxIncForS2(t1->fld_ws_spouseinc.fld_SpouseIncomeLine260.value, spouseTax);
        s2->fld_SpF26000 = spouseTax;
    }
}

void PETaxManager::ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager *spouse)
{
    TaxData_PE_Sch2 *s2 = m_pSch2;
    if (!m_pTaxForm || !spouse || !s2)
        return;
    // A code the spouse's jurisdiction does not know counts as nothing claimed.
    const auto spouseAmount = [spouse](int code) {
        double amount = 0.0;
        return spouse->getProvAmountClaimed(code, amount) ? amount : 0.0;
    };
    // Only an Island manager answers the resident code; a spouse of another province transfers
    // the federal amounts instead of the Island ones.
    int islandResident = 0;
    if (spouse->getProvAmountClaimed(islandResidentCode, islandResident) && islandResident != 0) {
        s2->fld_bSpouseNotResidentInPEI.value = 0;
        s2->fld_1 = spouseAmount(5808);
        s2->fld_2 = spouseAmount(5836);
        s2->fld_5907 = spouseAmount(5844);
    } else {
        s2->fld_bSpouseNotResidentInPEI.value = 1;
    }
    s2->fld_SpF58040 = spouseAmount(5804);
    double line24 = 0.0;
    for (int code : {5824, 5824269, 5828, 5832, 5829})
        line24 += spouseAmount(code);
    s2->fld_SpLine24 = line24;
    s2->fld_SpF58560 = spouseAmount(5856);
}

void PETaxManager::CalcProvTax_AfterExchData(TaxData_T1New *t1,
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
    TaxData_PE_Tax *pe = m_pTaxForm;
    if (!pe || !t1)
        return;
    const double daysInYear = daysInYearOf(t1);

    if (TaxData_PE_Sch2 *s2 = m_pSch2) {
        const int days = int(daysInYear);
        s2->m_spouseAgeAmount = TaxData_T1New::CalculateAgeAmount(s2->m_bSpouseAge65,
            s2->m_spouseNetIncome,
            days,
            days,
            PEYear2023.ageAmount,
            PEYear2023.ageThreshold,
            PEYear2023.ageReductionRate);
        if (!(t1->IsSpouseImmigrant() && !t1->isCoupledReturn()))
            s2->fld_overwrite_5902.value = 0;
        s2->Calculate01();
        pe->fld_spouse_transfer = s2->fld_result.value * pe->m_fromT1.periodDays / daysInYear;
    } else {
        pe->fld_spouse_transfer = 0.0;
    }

    pe->fld_medexpense = t1->fld_330.value;
    pe->fld_5872 = t1->GetMedExpForLine331(PEYear2023.medicalRate, PEYear2023.medicalFloor, 0.0);
    pe->fld_6151 = t1206 ? t1206->fld_prov_splittax_b4_credit.value : 0.0;
    pe->fld_fromT691 = t691 ? std::max(t691->fld_CarryOverAdd.value, 0.0) : 0.0;
    pe->fld_t2203_pe_percent = t2203 ? t2203->fld_AlocIncPercent_PE.value : 100.0;

    pe->CalculateBeforeForeignTaxCredit();

    pe->fld_foreign_taxcredit = 0.0;
    if (t1->getMainTaxProvince() == Province::PE) {
        for (TaxData_T2209_2036 *t2036 : t2209List) {
            if (!t2036)
                continue;
            t2036->fld_t2036_4c = pe->getAmountForfld_t2036_4c();
            t2036->CalculateT2036Part();
            pe->fld_foreign_taxcredit = pe->fld_foreign_taxcredit.value + t2036->fld_t2036_5.value;
        }
    }
    pe->CalculateTax();

    if (t1206) {
        t1206->fld_F5844 = pe->fld_disability.value;
        t1206->fld_F5848 = pe->fld_disability_transfer.value;
        t1206->fld_20_a = pe->fld_foreign_taxcredit.value;
        t1206->fld_linefrom_provtax = pe->fld_PE_tax.value;
        t1206->CalculateProvincial();
        pe->fld_PE_tax = t1206->fld_prov_splitax.value;
    }
    t1->fld_428 = t1->fld_428.value + pe->fld_PE_tax.value;
}

void PETaxManager::CalcProvCredit(
    TaxData_T1New *t1, TaxData_T2203 *, TaxData_Sch5 *, const std::list<TaxData_T2209_2036 *> &)
{
    if (!t1 || !m_pTaxForm)
        return;
    // The volunteer firefighter credit is refundable.
    t1->fld_479 = t1->fld_479.value + m_pTaxForm->fld_6351.value;
}

void PETaxManager::ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(
    CProvincialTaxManager *spouse)
{
    TaxData_PE_Tax *pe = m_pTaxForm;
    if (!pe)
        return;
    // A person who claims the reduction takes none of the spouse's; the next pass uses it.
    double unused = 0.0;
    if (!pe->fld_bClaimLowIncCredit.IsChecked() && spouse
        && !spouse->getProvAmountClaimed(unusedReductionCode, unused))
        unused = 0.0;
    pe->fld_6342 = unused;
}

const CFloatField *PETaxManager::claimedCreditLine(int code)
{
    return findCreditLine(creditLines, m_pTaxForm, code);
}

CFloatField *PETaxManager::unusedTuitionLine()
{
    return m_pSch11 && m_pTaxForm ? &m_pSch11->fld_1 : nullptr;
}

const CFloatField *PETaxManager::tuitionTransferLine()
{
    return m_pTaxForm && m_pSch11 ? &m_pSch11->fld_20 : nullptr;
}

bool PETaxManager::getProvAmountClaimed(int code, int &value)
{
    value = 0;
    // Only an Island manager answers that its person lives on the Island, whatever the forms.
    if (code == islandResidentCode) {
        value = 1;
        return true;
    }
    if (code != lowIncomeClaimCode || !m_pTaxForm)
        return false;
    value = m_pTaxForm->fld_bClaimLowIncCredit.IsChecked() ? 1 : 0;
    return true;
}

void PETaxManager::checksBeforeDisability(const Checks &checks)
{
    const TaxData_PE_Tax *pe = m_pTaxForm;
    const TaxData_T1New *t1 = checks.t1;
    std::list<CString> &messages = checks.messages;
    if (pe->getMainTaxProvince() == Province::PE) {
        const bool volunteerClaimed
            = isNonZeroAmount(t1->fld_31220.value) || isNonZeroAmount(t1->fld_31240.value);
        appendUnlessClaimedTogether(messages,
            volunteerClaimed ? 1.0 : 0.0,
            pe->fld_6351.value,
            "Amount must be claimed at field 31220 or 31240 of T1 when Volunteer FireFighter "
            "Amount at field 63510 in PE tax form is claimed.");
        if (isNonZeroAmount(t1->fld_10105.value) && isNonZeroAmount(pe->fld_6351.value))
            messages.push_back(CString("T1 Field 10105 and Field 63510 of PE Tax cannot be "
                                       "claimed at the same time."));
    }
    const double spouseNetIncome = t1->fld_ws_spouseinc.fld_SpouseIncomeLine236.value;
    if (t1->HasSpouse() && isNonZeroAmount(pe->fld_YoungChild_Amount.value)
        && isNonZeroAmount(t1->fld_236.value) && amountExceeds(t1->fld_236.value, spouseNetIncome))
        messages.push_back(CString("Line 5823 on page 1 of PE Tax must be claimed by the one who "
                                   "has lower net income if the tax payer has a spouse."));
}

void PETaxManager::UpdateT1KST2203(
    TaxData_T1KSNew *t1ks, TaxData_T2203 *t2203, TaxData_Sch5 *sch5, TaxData_Sch9 *sch9)
{
    const TaxData_PE_Tax *pe = m_pTaxForm;
    if (!pe)
        return;
    if (t1ks) {
        const std::pair<CFloatField *, const CFloatField *> lines[] = {
            {&t1ks->fld_5804, &pe->fld_base_amount},
            {&t1ks->fld_5808, &pe->fld_age_amount},
            {&t1ks->fld_5812, &pe->fld_spouse_amount},
            {&t1ks->fld_5816, &pe->fld_dep_amount},
            {&t1ks->fld_5820, &pe->fld_infirmdep_amount},
            {&t1ks->fld_5824, &pe->fld_cpp_emp},
            {&t1ks->fld_5828, &pe->fld_cpp_self},
            {&t1ks->fld_5832, &pe->fld_ei},
            {&t1ks->fld_5829, &pe->fld_5829},
            {&t1ks->fld_5836, &pe->fld_pension_inc},
            {&t1ks->fld_5840, &pe->fld_caregiver},
            {&t1ks->fld_5844, &pe->fld_disability},
            {&t1ks->fld_5848, &pe->fld_disability_transfer},
            {&t1ks->fld_5850, &pe->fld_5850},
            {&t1ks->fld_5852, &pe->fld_studentloan},
            {&t1ks->fld_5856, &pe->fld_tuition},
            {&t1ks->fld_5860, &pe->fld_5860},
            {&t1ks->fld_5864, &pe->fld_spouse_transfer},
            {&t1ks->fld_5868, &pe->fld_medexpense},
            {&t1ks->fld_5872, &pe->fld_5872},
            {&t1ks->fld_5876, &pe->fld_5876},
            {&t1ks->fld_5880, &pe->fld_5880},
            {&t1ks->fld_5884, &pe->fld_5884},
            {&t1ks->fld_5896, &pe->fld_5896},
            {&t1ks->fld_6150, &pe->fld_6150},
            {&t1ks->fld_6099, &pe->fld_6099},
            {&t1ks->fld_6338, &pe->fld_6338},
            {&t1ks->fld_6339, &pe->fld_63370},
            {&t1ks->fld_6340, &pe->fld_63390},
            {&t1ks->fld_6341, &pe->fld_63410},
            {&t1ks->fld_6342, &pe->fld_6342},
        };
        for (const auto &line : lines)
            line.first->value = line.second->value;
        if (const TaxData_PE_Sch2 *s2 = m_pSch2) {
            copySch2ToT1KS(*t1ks,
                s2->fld_1.value,
                s2->fld_2.value,
                s2->fld_5907.value,
                s2->fld_4.value,
                s2->fld_59120.value);
        }
        if (const TaxData_PE_Sch11 *s11 = m_pSch11) {
            t1ks->fld_5914 = s11->fld_2.value;
            t1ks->fld_5916 = s11->fld_3.value;
            t1ks->fld_5918 = s11->fld_4.value;
            t1ks->fld_5920 = s11->fld_20.value;
            t1ks->fld_Tuition_Unused_Prov = s11->fld_21.value;
        } else {
            t1ks->fld_Tuition_Unused_Prov = 0.0;
        }
    }
    if (!t2203)
        return;
    const std::pair<CFloatField *, const CFloatField *> column[] = {
        {&t2203->fld_5804_pe, &pe->fld_base_amount},
        {&t2203->fld_5808_pe, &pe->fld_age_amount},
        {&t2203->fld_5812_pe, &pe->fld_spouse_amount},
        {&t2203->fld_5816_pe, &pe->fld_dep_amount},
        {&t2203->fld_5820_pe, &pe->fld_infirmdep_amount},
        {&t2203->fld_5824_pe, &pe->fld_cpp_emp},
        {&t2203->fld_5828_pe, &pe->fld_cpp_self},
        {&t2203->fld_5832_pe, &pe->fld_ei},
        {&t2203->fld_5829_pe, &pe->fld_5829},
        {&t2203->fld_5836_pe, &pe->fld_pension_inc},
        {&t2203->fld_5840_pe, &pe->fld_caregiver},
        {&t2203->fld_5844_pe, &pe->fld_disability},
        {&t2203->fld_5848_pe, &pe->fld_disability_transfer},
        {&t2203->fld_5852_pe, &pe->fld_studentloan},
        {&t2203->fld_5856_pe, &pe->fld_tuition},
        {&t2203->fld_5860_pe, &pe->fld_5860},
        {&t2203->fld_5864_pe, &pe->fld_spouse_transfer},
        {&t2203->fld_ME_pe, &pe->fld_before_5872},
        {&t2203->fld_5872_pe, &pe->fld_5872},
    };
    for (const auto &line : column)
        line.first->value = line.second->value;
    t2203->fld_5612_s1 = sch5 ? sch5->fld_eqspouse_netincome.value : 0.0;
    t2203->fld_Amt1Sch9_pe = sch9 ? sch9->fld_Line16.value : 0.0;
    t2203->fld_Amt2Sch9_pe = sch9 ? sch9->fld_347.value : 0.0;
    t2203->calculatePart3_PE(PEYear2023.lowestRate, PEYear2023.highDonationRate);
    t2203->fld_pe_tax = pe->fld_PE_tax.value;
}
