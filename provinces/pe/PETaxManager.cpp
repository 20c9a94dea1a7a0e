#include "PETaxManager.h"
#include "PEYear.h"
#include "ProvincialCreditLine.h"
#include "ProvincialT2203Column.h"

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

// The 428 lines by code: what a peer may ask for, what the tax result form shows and the rows
// of the T2203 column.
using Tax = TaxData_PE_Tax;
using Line = ProvincialCreditLine<Tax>;
using Summary = TaxData_T1KSNew;
using T2203 = TaxData_T2203;
constexpr Line creditLines[] = {
    {5804, &Tax::fld_base_amount, &Summary::fld_5804, &T2203::fld_5804_pe, Line::Claimed},
    {5808, &Tax::fld_age_amount, &Summary::fld_5808, &T2203::fld_5808_pe, Line::Claimed},
    {5812, &Tax::fld_spouse_amount, &Summary::fld_5812, &T2203::fld_5812_pe},
    {5816, &Tax::fld_dep_amount, &Summary::fld_5816, &T2203::fld_5816_pe},
    {5820, &Tax::fld_infirmdep_amount, &Summary::fld_5820, &T2203::fld_5820_pe},
    {5824, &Tax::fld_cpp_emp, &Summary::fld_5824, &T2203::fld_5824_pe, Line::Claimed},
    {5824269, &Tax::fld_cpp_emp_rc269, nullptr, nullptr, Line::Claimed},
    {5828, &Tax::fld_cpp_self, &Summary::fld_5828, &T2203::fld_5828_pe, Line::Claimed},
    {5829, &Tax::fld_5829, &Summary::fld_5829, &T2203::fld_5829_pe, Line::Claimed},
    {5832, &Tax::fld_ei, &Summary::fld_5832, &T2203::fld_5832_pe, Line::Claimed},
    {5836, &Tax::fld_pension_inc, &Summary::fld_5836, &T2203::fld_5836_pe, Line::Claimed},
    {5840, &Tax::fld_caregiver, &Summary::fld_5840, &T2203::fld_5840_pe},
    {5844, &Tax::fld_disability, &Summary::fld_5844, &T2203::fld_5844_pe, Line::Claimed},
    {5848, &Tax::fld_disability_transfer, &Summary::fld_5848, &T2203::fld_5848_pe},
    {5850, &Tax::fld_5850, &Summary::fld_5850},
    {5852, &Tax::fld_studentloan, &Summary::fld_5852, &T2203::fld_5852_pe},
    {5856, &Tax::fld_tuition, &Summary::fld_5856, &T2203::fld_5856_pe, Line::Claimed},
    {5860, &Tax::fld_5860, &Summary::fld_5860, &T2203::fld_5860_pe},
    {5864, &Tax::fld_spouse_transfer, &Summary::fld_5864, &T2203::fld_5864_pe},
    {5868, &Tax::fld_medexpense, &Summary::fld_5868},
    {5872, &Tax::fld_5872, &Summary::fld_5872, &T2203::fld_5872_pe},
    {5876, &Tax::fld_5876, &Summary::fld_5876},
    {5880, &Tax::fld_5880, &Summary::fld_5880},
    {5884, &Tax::fld_5884, &Summary::fld_5884},
    {5896, &Tax::fld_5896, &Summary::fld_5896},
    {6099, &Tax::fld_6099, &Summary::fld_6099},
    {6150, &Tax::fld_6150, &Summary::fld_6150},
    {6338, &Tax::fld_6338, &Summary::fld_6338},
    {6339, &Tax::fld_63370, &Summary::fld_6339},
    {6340, &Tax::fld_63390, &Summary::fld_6340},
    {6341, &Tax::fld_63410, &Summary::fld_6341},
    {6342, &Tax::fld_6342, &Summary::fld_6342},
    {unusedReductionCode, &Tax::fld_unused_lowinccredit, nullptr, nullptr, Line::Claimed},
};

constexpr ProvincialT2203Column<Tax> t2203Column = {&T2203::fld_5612_s1,
    &Tax::fld_before_5872,
    &T2203::fld_ME_pe,
    &T2203::fld_Amt1Sch9_pe,
    &T2203::fld_Amt2Sch9_pe,
    &TaxData_T2203::calculatePart3_PE,
    &Tax::fld_PE_tax,
    &T2203::fld_pe_tax};

} // namespace

PETaxManager::PETaxManager()
    : CProvincialTaxManager(Province::PE)
{
    setYear(PEYear.row);
    requireTaxFormForSummary();
    setSchedules(Form::PE_S2, m_pSch2, Form::PE_S11, m_pSch11, {.unusedTuitionNeedsTaxForm = true});
    setSpouseTransferLine(m_pTaxForm, &Tax::fld_spouse_transfer, Proration::Share);
    setTuitionTransferLine(m_pSch11, &TaxData_PE_Sch11::fld_20, true);
    setClaimLines(
        m_pTaxForm, &TaxData_PE_Tax::fld_disability, &TaxData_PE_Tax::fld_medexpense, true);
    setInterview(m_pWizData);
    linkAnswer(
        m_pTaxForm, &TaxData_PE_Tax::fld_6342, &CWizData_PE::m_spouseUnusedLowIncomeReduction);
    linkAnswer(m_pTaxForm,
        &TaxData_PE_Tax::fld_bClaimLowIncCredit,
        &CWizData_PE::m_bClaimLowIncomeReduction);
    linkAnswer(m_pTaxForm, &TaxData_PE_Tax::fld_6099, &CWizData_PE::m_dependentChildren);
    linkAnswer(m_pTaxForm, &TaxData_PE_Tax::fld_6338, &CWizData_PE::m_politicalContributions);
    setTaxForm(
        Form::PE428, m_pTaxForm, &Tax::fld_before_AMT, &Tax::fld_5844, creditLines, t2203Column);
    setLowIncomeReduction(m_pTaxForm,
        &Tax::fld_bClaimLowIncCredit,
        lowIncomeClaimCode,
        &Tax::fld_6342,
        unusedReductionCode);
    startSpouseClaimFromSch5(m_pTaxForm);
}

PETaxManager::BeforeExchLines PETaxManager::beforeExchLines()
{
    TaxData_PE_Tax *pe = m_pTaxForm;
    if (!pe)
        return {};
    return {.form = pe,
        .taxableIncome = &pe->fld_t1_260,
        .bracketThreshold = &pe->fld_basic_inc,
        .bracketRate = &pe->fld_rate,
        .taxBelow = &pe->fld_base_tax,
        .cppEmployee = &pe->fld_cpp_emp,
        .cppEmployeeRc269 = &pe->fld_cpp_emp_rc269,
        .cppSelfEmployed = &pe->fld_cpp_self,
        .employmentInsurance = &pe->fld_ei,
        .selfEmployedInsurance = &pe->fld_5829,
        .pensionIncome = &pe->fld_pension_inc,
        .studentLoanInterest = &pe->fld_studentloan,
        .minimumTaxCarryOver = &pe->fld_427FromS1,
        .dividends = &pe->fld_ws_6152,
        .netIncome = &pe->fld_F23600,
        .spouseNetIncome = &pe->fld_Spouse236FromT1,
        .spouseAmountClaimed = &pe->fld_bclaimspouseamount,
        .eligibleDependant = &pe->fld_5816_dep,
        .giftsFromSch9 = &pe->fld_345FromS9,
        .giftsLine34700 = &pe->fld_347FromS9};
}

void PETaxManager::takeOwnT1Lines(const BeforeExchInputs &in)
{
    TaxData_PE_Tax *pe = m_pTaxForm;

    // Family income of the low-income tax reduction; in a coupled return the T1's spouse figures
    // are the spouse's own.
    const DataWST1SpouseInc &spouse = in.t1.fld_ws_spouseinc;
    pe->fld_t1_236 = in.t1.m_dNetIncomeForCredits - in.t1.m_dForeclosureGain;
    pe->fld_spouse_t1_236 = in.t1.getSpouseNetIncForSpouseCredit(false) - spouse.fld_5230.value;
    pe->fld_t1_213 = in.t1.fld_213.value;
    pe->fld_spouse_t1_213 = in.t1.fld_SpouseUCCBRepayment.value;
    pe->fld_UCCB = in.t1.fld_UUCB.value;
    pe->fld_spouse_UCCB = in.t1.fld_SpouseUUCB.value;

    pe->m_bCanClaimSpouse = in.t1.CanClaimSpouse();
    // The eligible dependant amount as the previous pass left it.
    pe->m_bEligibleDepClaimed = isPositiveAmount(pe->fld_dep_amount.value);
    pe->m_bankruptMonths = in.t1.GetBankruptMonthsInTaxYear();

    pe->m_bSpouse65 = in.t1.IsSpouseAgeNotUnder65();
    pe->m_bClaimsYoungChildren = takesLowerIncomeClaim(in.t1);
}

void PETaxManager::calcBeforeSpouseSchedule2(const BeforeExchInputs &in)
{
    TaxData_PE_Tax *pe = m_pTaxForm;
    pe->CalculateBeforeS11();

    if (TaxData_PE_Sch11 *s11 = m_pSch11) {
        takeFederalSch11(*s11, in.sch11);
        s11->fld_7 = sch11IncomeLimit(pe->fld_t1_260.value, pe->fld_tax_inc_tax.value, in.t1206);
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
        pe->m_educationInTuition = ProvincialSch11Form::educationClaimed(*s11);
    } else {
        pe->fld_tuition = 0.0;
    }
}

void PETaxManager::prepareSpouseSchedule2(const BeforeExchInputs &in)
{
    if (TaxData_PE_Sch2 *s2 = m_pSch2) {
        s2->m_bSpouseAge65 = in.t1.IsSpouseAgeNotUnder65();
        s2->m_bSpouseAge18 = in.t1.IsSpouseAgeNotUnder18();
        s2->m_spouseNetIncome = in.t1.getSpouseNetIncForSpouseCredit(false);
        s2->m_bCanClaim = in.t1.canClaimSch2();
        s2->m_fedAgeAmount = in.sch2 ? in.sch2->fld_35200.value : 0.0;
        s2->m_fedPensionAmount = in.sch2 ? in.sch2->fld_355.value : 0.0;
        s2->m_fedDisabilityAmount = in.sch2 ? in.sch2->fld_357.value : 0.0;
        double spouseTax = 0.0;
        s2->fld_6 = CalcSpouseTaxIncForS2(
            in.t1.fld_ws_spouseinc.fld_SpouseIncomeLine260.value, spouseTax);
        s2->fld_SpF26000 = spouseTax;
    }
}

void PETaxManager::ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager *spouse)
{
    TaxData_PE_Sch2 *s2 = m_pSch2;
    if (!m_pTaxForm || !spouse || !s2)
        return;
    // Only an Island manager answers the resident code; a spouse of another province transfers
    // the federal amounts instead of the Island ones.
    int islandResident = 0;
    const bool island
        = spouse->getProvAmountClaimed(islandResidentCode, islandResident) && islandResident != 0;
    s2->fld_bSpouseNotResidentInPEI.value = island ? 0 : 1;
    if (island)
        s2->takeSpouseAmounts(*spouse);
    s2->takeSpouseDeductions(*spouse);
}

PETaxManager::AfterExchLines PETaxManager::afterExchLines()
{
    TaxData_PE_Tax *pe = m_pTaxForm;
    if (!pe)
        return {};
    return {.form = pe,
        .medicalExpenses = &pe->fld_medexpense,
        .dependantsMedical = &pe->fld_5872,
        .splitIncomeTaxBeforeCredits = &pe->fld_6151,
        .minimumTaxCarryOver = &pe->fld_fromT691,
        .t2203Share = &pe->fld_t2203_pe_percent,
        .t2203Column = &TaxData_T2203::fld_AlocIncPercent_PE,
        .foreignTaxCredit = &pe->fld_foreign_taxcredit,
        .disability = &pe->fld_disability,
        .disabilityTransfer = &pe->fld_disability_transfer,
        .splitIncomeTax = &pe->fld_PE_tax,
        .tax = &pe->fld_PE_tax};
}

void PETaxManager::calcBeforeForeignTaxCredit(const AfterExchInputs &)
{
    m_pTaxForm->CalculateBeforeForeignTaxCredit();
}

void PETaxManager::calcAfterForeignTaxCredit(const AfterExchInputs &)
{
    m_pTaxForm->CalculateTax();
}

void PETaxManager::CalcProvCredit(
    TaxData_T1New *t1, TaxData_T2203 *, TaxData_Sch5 *, const std::list<TaxData_T2209_2036 *> &)
{
    if (!t1 || !m_pTaxForm)
        return;
    // The volunteer firefighter credit is refundable.
    t1->fld_479 = t1->fld_479.value + m_pTaxForm->fld_6351.value;
}

bool PETaxManager::getProvAmountClaimed(int code, int &value)
{
    // Only an Island manager answers that its person lives on the Island, whatever the forms.
    if (code == islandResidentCode) {
        value = 1;
        return true;
    }
    return CProvincialTaxManager::getProvAmountClaimed(code, value);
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
