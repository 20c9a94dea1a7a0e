#include "COntarioTaxManager.h"
#include "ONYear.h"
#include "ProvincialCreditLine.h"
#include "ProvincialT2203Column.h"

#include "CTaxData_T1219ON.h"
#include "CTaxData_T1221.h"
#include "CWizData_Ontario.h"
#include "DependantInfoStruct.h"
#include "GlobalTables.h"
#include "MathUtils.h"
#include "OntarioChildBenefit.h"
#include "ProvincialClaimChecks.h"
#include "ReturnKind.h"
#include "TaxData_ON428_A.h"
#include "TaxData_ON479_A.h"
#include "TaxData_ON_BEN.h"
#include "TaxData_ON_Credit.h"
#include "TaxData_ON_Sch11.h"
#include "TaxData_ON_Sch12.h"
#include "TaxData_ON_Sch2.h"
#include "TaxData_ON_Tax.h"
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
#include "TaxYear.h"
#include "TrilliumBenefitCalc.h"

#include <QString>

#include <algorithm>

namespace {
// The 428 lines by code: what a peer may ask for, what the tax result form shows and the rows
// of the T2203 column.
using Tax = TaxData_ON_Tax;
using Line = ProvincialCreditLine<Tax>;
using Summary = TaxData_T1KSNew;
using T2203 = TaxData_T2203;
constexpr Line creditLines[] = {
    {5804, &Tax::fld_5804, &Summary::fld_5804, &T2203::fld_5804_on, Line::Claimed},
    {5808, &Tax::fld_AgeAmount, &Summary::fld_5808, &T2203::fld_5808_on, Line::Claimed},
    {5812, &Tax::fld_5812, &Summary::fld_5812, &T2203::fld_5812_on},
    {5816, &Tax::fld_5816, &Summary::fld_5816, &T2203::fld_5816_on},
    {5819, &Tax::fld_5819, nullptr, &T2203::fld_5819_on},
    {5820, nullptr, &Summary::fld_5820},
    {5824, &Tax::fld_5824, &Summary::fld_5824, &T2203::fld_5824_on, Line::Claimed},
    {5824269, &Tax::fld_5824_rc269, nullptr, nullptr, Line::Claimed},
    {5828, &Tax::fld_5828, &Summary::fld_5828, &T2203::fld_5828_on, Line::Claimed},
    {5829, &Tax::fld_5829, &Summary::fld_5829, &T2203::fld_5829_on, Line::Claimed},
    {5832, &Tax::fld_5832, &Summary::fld_5832, &T2203::fld_5832_on, Line::Claimed},
    {5833, &Tax::fld_5833, nullptr, &T2203::fld_5833_on, Line::Claimed},
    {5836, &Tax::fld_5836, &Summary::fld_5836, &T2203::fld_5836_on, Line::Claimed},
    {5840, nullptr, &Summary::fld_5840},
    {5844, &Tax::fld_DisabilityAmt, &Summary::fld_5844, &T2203::fld_5844_on, Line::Claimed},
    {5848, &Tax::fld_5848, &Summary::fld_5848, &T2203::fld_5848_on},
    {5852, &Tax::fld_5852, &Summary::fld_5852, &T2203::fld_5852_on},
    {5856, &Tax::fld_5856, &Summary::fld_5856, &T2203::fld_5856_on, Line::Claimed},
    {5860, nullptr, &Summary::fld_5860, &T2203::fld_5860_on},
    {5864, &Tax::fld_5864, &Summary::fld_5864, &T2203::fld_5864_on},
    {5868, &Tax::fld_5868, &Summary::fld_5868, &T2203::fld_5788_on},
    {5872, &Tax::fld_5872, &Summary::fld_5872, &T2203::fld_5872_on},
    {5876, &Tax::fld_5876, &Summary::fld_5876},
    {5880, &Tax::fld_5880, &Summary::fld_5880},
    {5884, &Tax::fld_5884, &Summary::fld_5884},
    {5896, &Tax::fld_5896, &Summary::fld_5896},
    {6097, &Tax::fld_NumOfDisabledDep, &Summary::fld_6097},
    {6150, &Tax::fld_6150, &Summary::fld_6150},
    {6269, &Tax::fld_NumOfDepChildren, &Summary::fld_6269},
    {6275, nullptr, &Summary::fld_6275},
    {6276, nullptr, &Summary::fld_6276},
    {6280, nullptr, &Summary::fld_6280},
};

constexpr ProvincialT2203Column<Tax> t2203Column = {&T2203::fld_5612_s2,
    &Tax::fld_b4_5872,
    &T2203::fld_ME_on,
    &T2203::fld_Amt1Sch9_on,
    &T2203::fld_Amt2Sch9_on,
    &TaxData_T2203::calculatePart3_ON,
    &Tax::fld_ontax,
    &T2203::fld_on_tax};

// A person without a spouse applies for the energy and property tax credit unless they untick
// it; ON-BEN may be made with the return or only later.
void startEnergyCreditApplication(TaxData_ON_BEN &ben, const TaxData_T1New &t1)
{
    ben.fld_OEPTC_apply = t1.HasSpouse() ? 0 : 1;
}
} // namespace

COntarioTaxManager::COntarioTaxManager()
    : CProvincialTaxManager(Province::ON)
{
    setYear(ONYear.row);
    requireTaxFormForSummary();
    setSchedules(Form::ON_S2, m_pOnSch2, Form::ON_S11, m_pOnSch11);
    setClaimLines(m_pOnTax, &TaxData_ON_Tax::fld_DisabilityAmt, &TaxData_ON_Tax::fld_5868, false);
    setAdoptionLine(m_pOnTax,
        &Tax::fld_5833,
        "You must claim adoption credit at field 31300 of T1 and field 58330 on page 1 of ON "
        "Tax at the same time.");
    setInterview(m_pWizData);
    linkAnswer(
        m_pOnCredit, &TaxData_ON_Credit::fld_63110, &CWizData_Ontario::m_fPoliticalContributions);
    linkAnswer(m_pOnBen, &TaxData_ON_BEN::fld_bStudent, &CWizData_Ontario::m_bStudentResidence);
    linkAnswer(m_pOnBen, &TaxData_ON_BEN::fld_6110, &CWizData_Ontario::m_fRentPaid);
    linkAnswer(m_pOnBen, &TaxData_ON_BEN::fld_OEPTC_apply, &CWizData_Ontario::m_bApplyOEPTC);
    linkAnswer(m_pOnBen, &TaxData_ON_BEN::fld_6112, &CWizData_Ontario::m_fPropertyTaxPaid);
    setTaxForm(
        Form::ON428, m_pOnTax, &Tax::fld_after_6154, &Tax::fld_5844, creditLines, t2203Column);
    startSpouseClaimFromSch5(m_pOnTax);
    m_slots.add(Form::ON479, m_pOnCredit);
    m_slots.add(Form::ON_BEN, m_pOnBen);
    addFamilyClaims(m_pOnBen);
    m_slots.add(Form::ON428_A, m_pOn428A);
    m_slots.add(Form::ON479_A, m_pOn479A);
    m_slots.add(Form::ON_S12, m_pOnSch12);
    m_slots.add(Form::T1219_ON, m_pT1219On);
    m_slots.add(Form::T1221, m_pT1221);
}

void COntarioTaxManager::SetTaxReturnDefaultValues(TaxData_T1New *t1, TaxData_Sch5 *sch5)
{
    CProvincialTaxManager::SetTaxReturnDefaultValues(t1, sch5);
    // Decided again here: the forms of a new return are made before its marital status is set.
    if (m_pOnBen && t1)
        startEnergyCreditApplication(*m_pOnBen, *t1);
}

void COntarioTaxManager::InitNewFormData(CTaxData_Form *form, TaxData_T1New *t1)
{
    if (auto *ben = dynamic_cast<TaxData_ON_BEN *>(form); ben && t1)
        startEnergyCreditApplication(*ben, *t1);
}

// Living apart from the spouse is a check box in the interview and a flag with the spouse's
// address on ON-BEN; the other answers are linked.
void COntarioTaxManager::ReadDataFromWizards()
{
    CProvincialTaxManager::ReadDataFromWizards();
    TaxData_ON_BEN *ben = m_pOnBen;
    if (!m_pWizData || !ben)
        return;
    // An empty spouse address stays empty: the page shows the hint and validation asks for it.
    if (m_pWizData->m_bSeparateResidences.IsChecked()) {
        ben->fld_6108.value = 1;
    } else {
        ben->fld_6108.value = 0;
        ben->fld_AddrF6108 = "";
    }
}

void COntarioTaxManager::WriteDataToWizards()
{
    CProvincialTaxManager::WriteDataToWizards();
    if (m_pWizData && m_pOnBen)
        m_pWizData->m_bSeparateResidences.value = m_pOnBen->fld_6108.value;
}

// The child care expenses lead to the credit's Part A; the way back is not asked for.
ENUMTYPE_FORM COntarioTaxManager::FindRelatedForm1(ENUMTYPE_FORM federalFormId)
{
    if (federalFormId == Form::T778)
        return Form::ON479_A;
    return CProvincialTaxManager::FindRelatedForm1(federalFormId);
}

namespace { } // namespace

COntarioTaxManager::BeforeExchLines COntarioTaxManager::beforeExchLines()
{
    TaxData_ON_Tax *on = m_pOnTax;
    if (!on)
        return {};
    return {.form = on,
        .taxableIncome = &on->fld_t1_260,
        .bracketThreshold = &on->fld_base_inc,
        .bracketRate = &on->fld_tax_rate,
        .taxBelow = &on->fld_base_tax,
        .cppEmployee = &on->fld_5824,
        .cppEmployeeRc269 = &on->fld_5824_rc269,
        .cppSelfEmployed = &on->fld_5828,
        .employmentInsurance = &on->fld_5832,
        .selfEmployedInsurance = &on->fld_5829,
        .pensionIncome = &on->fld_5836,
        .studentLoanInterest = &on->fld_5852,
        .minimumTaxCarryOver = &on->fld_427FromS1,
        .dividends = &on->fld_ws_6152,
        .netIncome = &on->fld_F23600,
        .spouseNetIncome = &on->fld_Spouse236FromT1,
        .giftsFromSch9 = &on->fld_345FromS9,
        .giftsLine34700 = &on->fld_347FromS9};
}

void COntarioTaxManager::takeOwnT1Lines(const BeforeExchInputs &in)
{
    TaxData_ON_Tax *on = m_pOnTax;
    // Who arrived on 1 January was resident all of the year.
    const ReturnKind kind = in.t1.returnKind(in.t1.getMainTaxProvince());
    on->m_bEmigrant = kind == ReturnKind::Emigrant;
    on->m_bImmigrant = kind == ReturnKind::Immigrant;
    on->m_bFullYearResident = !on->m_bImmigrant;

    if (!in.t1.HasSpouse()) {
        for (int i = 0; i < DataWSAdoptionExpense::ChildCount; ++i)
            on->fld_ws58330.fld_child[i].value = in.t1.fld_ws58330.fld_child[i].value;
    }

    on->m_nDepChildren = in.t1.m_nChildrenUnder18;
    on->m_nInfirmDeps = in.t1.m_nInfirmDependants;
    on->m_bClaimsDependants = takesHigherIncomeClaim(in.t1);

    const DependantInfoStruct *deps = m_pDepInfo;
    if (in.sch5) {
        on->fld_bclaimspouseamount.value = in.sch5->fld_ws_303_apply.value;
        // Not stored: the reduction's spouse test reads it in the same pass.
        const int eligible
            = CProvinceTaxData_Form::checkedDependant(deps, in.sch5->fld_idxDep.value);
        on->fld_5816_dep.SetDepIndex(eligible);
        on->fld_5819_dep0.SetDepIndex(
            eligible > 0 && in.sch5->IsEligibleForInfirmDepAmount(eligible) ? eligible : 0);
        on->fld_5819_dep1.SetDepIndex(
            CProvinceTaxData_Form::checkedDependant(deps, in.sch5->fld_idxInfirmDep1.value));
        on->fld_5819_dep2.SetDepIndex(
            CProvinceTaxData_Form::checkedDependant(deps, in.sch5->fld_idxInfirmDep2.value));
        on->fld_5819_dep3.SetDepIndex(
            CProvinceTaxData_Form::checkedDependant(deps, in.sch5->fld_idxInfirmDep3.value));
    } else {
        on->fld_bclaimspouseamount.value = 0;
        on->fld_5816_dep.SetDepIndex(0);
        for (int i = 0; i < 4; ++i)
            on->caregiverWorksheet(i)->SetDepIndex(0);
    }
    // The caregiver worksheets are Ontario's own; only the transfers come from the T1.
    on->takeDependantChoices(in.t1, deps);
}

void COntarioTaxManager::calcBeforeSpouseSchedule2(const BeforeExchInputs &)
{
    TaxData_ON_Tax *on = m_pOnTax;
    on->CalculateBeforeOntS11();

    takeClaim(m_pOnSch11, on->fld_5856, [&](TaxData_ON_Sch11 &s11) {
        s11.fld_7 = sch11IncomeLimit(on->fld_t1_260.value, on->fld_tax_inc_tax.value, nullptr);
        s11.fld_8 = on->fld_5804.value + on->fld_AgeAmount.value + on->fld_5812.value
            + on->fld_5816.value + on->fld_5819.value + on->fld_5824.value
            + on->fld_5824_rc269.value + on->fld_5828.value + on->fld_5832.value
            + on->fld_5829.value + on->fld_5833.value + on->fld_5836.value
            + on->fld_DisabilityAmt.value + on->fld_5848.value;
        s11.Calculate01();
        return s11.fld_10.value;
    });
}

COntarioTaxManager::AfterExchLines COntarioTaxManager::afterExchLines()
{
    TaxData_ON_Tax *on = m_pOnTax;
    if (!on)
        return {};
    return {.form = on,
        .medicalExpenses = &on->fld_5868,
        .dependantsMedical = &on->fld_5872,
        .splitIncomeTaxBeforeCredits = &on->fld_61510,
        .minimumTaxCarryOver = &on->fld_Line95FromT691,
        .t2203Share = &on->fld_t2203_on_percent,
        .t2203Column = &TaxData_T2203::fld_AlocIncPercent_ON,
        .foreignTaxCredit = &on->fld_CreditFromT2036,
        .disability = &on->fld_DisabilityAmt,
        .disabilityTransfer = &on->fld_5848,
        .splitIncomeTax = &on->fld_after_FoodCredit,
        .tax = &on->fld_ontax};
}

void COntarioTaxManager::takeSpouseSchedule2(const AfterExchInputs &in, double)
{
    TaxData_ON_Tax *on = m_pOnTax;
    if (TaxData_ON_Sch2 *s2 = m_pOnSch2) {
        const double transfer
            = workOutSpouseSch2(*s2, on->daysInYear(), dropsTypedSpouseAge(in.t1));
        on->fld_5864 = transfer / on->daysInYear() * on->m_fromT1.periodDays;
    } else {
        on->fld_5864 = 0.0;
    }
}

void COntarioTaxManager::takeMedicalExpenses(const AfterExchInputs &in, const AfterExchLines &lines)
{
    const MedicalExpenseCaps &caps = ONYear.medicalExpenseCaps;
    *lines.medicalExpenses = in.t1.GetMedExpForLine330(caps);
    *lines.dependantsMedical = in.t1.GetMedExpForLine331(
        ONYear.row.medicalRate, ONYear.row.medicalFloor, ONYear.row.medicalDependantMaximum, caps);
}

double COntarioTaxManager::minimumTaxCarryOver(const TaxData_T691New &t691)
{
    return std::max(t691.fld_95.value, 0.0);
}

void COntarioTaxManager::calcBeforeForeignTaxCredit(const AfterExchInputs &)
{
    m_pOnTax->CalculateLine81(true);
    m_pOnTax->CalculateLine81(false);
}

void COntarioTaxManager::calcAfterForeignTaxCredit(const AfterExchInputs &in)
{
    TaxData_ON_Tax *on = m_pOnTax;
    TaxData_T1New &t1 = in.t1;
    on->CalculateForeignTaxCredit();

    if (TaxData_ON428_A *lowIncome = m_pOn428A) {
        workOutLowIncomeCredit(*lowIncome, t1);
        on->fld_62140 = lowIncome->GetResult();
    } else {
        on->fld_62140 = 0.0;
    }
    on->CalculateB4HealthPremium();
}

// The health premium comes after the split income tax.
void COntarioTaxManager::calcAfterSplitIncomeTax(const AfterExchInputs &)
{
    m_pOnTax->CalculateTax();
}

bool COntarioTaxManager::_isF63095Eligible(TaxData_T1New *t1)
{
    constexpr int youngestSenior = 70;
    return t1->GetAge() >= youngestSenior
        || (t1->CanClaimSpouse() && t1->GetSpouseAge() >= youngestSenior);
}

bool COntarioTaxManager::_calcSpouseIncomeForF63095(TaxData_T1New *t1)
{
    if (!t1->CanClaimSpouse())
        return false;
    const QDate &changed = t1->fld_ws_maritalchg_date.value;
    constexpr int december = 12;
    constexpr int lastDay = 31;
    return !t1->IsWidowedInTaxYear() || (changed.month() == december && changed.day() == lastDay);
}

void COntarioTaxManager::CalcProvCredit(
    TaxData_T1New *t1, TaxData_T2203 *, TaxData_Sch5 *, const std::list<TaxData_T2209_2036 *> &)
{
    TaxData_ON_Credit *credit = m_pOnCredit;
    TaxData_ON_BEN *ben = m_pOnBen;
    if (!m_pOnTax || !credit || !ben || !t1)
        return;
    const double netIncome = t1->fld_236.value - t1->m_dForeclosureGain;
    const double spouseNetIncome
        = t1->fld_ws_spouseinc.fld_SpouseIncomeLine236.value - t1->fld_ws_spouseinc.fld_5230.value;

    ben->fld_t1_236 = netIncome;
    ben->fld_spouse_t1_236 = spouseNetIncome;
    takeFamilyIncomeAdjustments(*t1, *ben);
    ben->m_bHasSpouse = t1->HasSpouse();
    ben->m_bMaritalChange = t1->fld_m_bMarritalChange.value;
    ben->m_bSpouseNonResident = t1->spouseNonResident();
    ben->Calculate01();

    credit->fld_F23600 = netIncome;
    credit->fld_F23600Spouse = _calcSpouseIncomeForF63095(t1) ? spouseNetIncome : 0.0;
    credit->m_bBankrupt = t1->IsBankrupt();
    credit->m_nAge = t1->GetAge();
    credit->m_bF63095Eligible = _isF63095Eligible(t1);
    credit->fld_F58769 = m_pOnTax->fld_5876.value;

    takeClaim(m_pOn479A, credit->fld_63050, [&](TaxData_ON479_A &care) {
        care.fld_23600 = t1->fld_236.value;
        if (!care.fld_ws_overwrite_23600_2.IsChecked())
            care.fld_23600_2 = t1->fld_SpouseF236.value;
        care.fld_21400 = t1->fld_214.value;
        care.fld_23500 = t1->fld_235.value;
        care.Calculate01();
        return care.fld_result.value;
    });
    takeClaim(m_pT1221, credit->fld_63220, [&](CTaxData_T1221 &flowThrough) {
        flowThrough.fld_year = TaxYear::Text;
        takeFilerIdentity(*t1, flowThrough.fld_name, flowThrough.fld_SIN, flowThrough.fld_address);
        flowThrough.Calculate01();
        return flowThrough.fld_exp_total.value;
    });
    credit->Calculate01();
    t1->fld_479 = t1->fld_479.value + credit->fld_OnCredit.value;
}

void COntarioTaxManager::CalcBenefit(bool, TaxData_T1New *t1, TaxData_T1KSNew *t1ks)
{
    if (!t1ks)
        return;
    t1ks->fld_TrilliumBenefit = 0.0;
    t1ks->fld_ProvChildBenefit = 0.0;
    if (!m_pOnBen || !t1 || t1->IsDeceasedForEfileReporting())
        return;
    // Both are paid from the July after the year, each month to a person resident in Ontario at
    // its beginning: not to one who left Canada, nor to one of another jurisdiction.
    const ENUMTYPE_PROVINCE jurisdiction = t1->getMainTaxProvince();
    if (jurisdiction != Province::ON
        || !ReturnKinds::residentAfterTheYear(t1->returnKind(jurisdiction)))
        return;
    const DependantInfoStruct *deps = m_pDepInfo;
    // Ages 0 to 0 count every dependant, whatever the age.
    const int children = deps ? deps->GetDepChildrenNumberBetweenAges(0, 0) : 0;
    const int dependants = deps ? deps->GetDepNumberBetweenAges(0, 0) : 0;
    const bool hasSpouse = t1->HasSpouse();
    if (!t1ks->fld_TrilliumBenefit_switch.IsChecked()) {
        TrilliumBenefitCalc trillium(
            hasSpouse, children > 0, dependants + 1 + (hasSpouse ? 1 : 0), m_pOnBen, t1);
        t1ks->fld_TrilliumBenefit = trillium.calc();
    }
    if (!t1ks->fld_ProvChildBenefit_switch.IsChecked()) {
        constexpr int oldestChild = 17;
        const int minors = deps ? deps->GetDepChildrenNumberBetweenAges(0, oldestChild) : 0;
        t1ks->fld_ProvChildBenefit
            = OntarioChildBenefit().calc(minors, m_pOnBen->fld_adjusted_family_income.value);
    }
}

void COntarioTaxManager::ExchangeCoupledInfoAfterCalcTaxableIncome(CProvincialTaxManager *spouse)
{
    if (!spouse)
        return;
    auto *ontarioSpouse = dynamic_cast<COntarioTaxManager *>(spouse);
    const auto careLines = [](TaxData_ON479_A *care, const TaxData_T1New *other) {
        if (!care || !other)
            return;
        care->fld_21400_2 = other->fld_214.value;
        care->fld_23500_2 = other->fld_235.value;
    };
    const auto lowIncomeLines = [](TaxData_ON428_A *lowIncome, const TaxData_T1New *other) {
        if (!lowIncome || !other)
            return;
        lowIncome->fld_SpouseLine21300 = other->fld_213.value;
        lowIncome->fld_SpouseLine23200 = other->fld_ws_23200.fld_ws232_RDSP_repayment.value;
        lowIncome->fld_SpouseLine11700 = other->fld_UUCB.value;
        lowIncome->fld_SpouseLine12500 = other->fld_125.value;
    };
    careLines(m_pOn479A, spouse->m_pTaxFormT1);
    if (ontarioSpouse)
        careLines(ontarioSpouse->m_pOn479A, m_pTaxFormT1);
    lowIncomeLines(m_pOn428A, spouse->m_pTaxFormT1);
    if (ontarioSpouse)
        lowIncomeLines(ontarioSpouse->m_pOn428A, m_pTaxFormT1);
}

std::optional<bool> COntarioTaxManager::ownAmountClaimed(int code, double &value)
{
    return adoptedChildClaimed(m_pOnTax ? &m_pOnTax->fld_ws58330 : nullptr, code, value);
}

bool COntarioTaxManager::getProvAmountClaimed(int code, int &value)
{
    value = 0;
    constexpr int energyCreditCode = 61020;
    constexpr int separationCode = 61080;
    constexpr int healthyHomesCode = 60890;
    if (code == energyCreditCode || code == separationCode) {
        if (!m_pOnBen)
            return false;
        value = code == energyCreditCode ? (m_pOnBen->fld_OEPTC_apply.IsChecked() ? 1 : 0)
                                         : (m_pOnBen->separatedForMedicalReasons() ? 1 : 0);
        return true;
    }
    if (code != healthyHomesCode)
        return false;
    // Without Schedule ON(S12) the box is simply not ticked.
    value = m_pOnSch12 && m_pOnSch12->fld_6089.IsChecked() ? 1 : 0;
    return true;
}

void COntarioTaxManager::checksBeforeDisability(const Checks &checks)
{
    const TaxData_ON_Tax *on = m_pOnTax;
    // Ontario's pension amount is its own resident's: a multi-jurisdiction return keeps line
    // 58360 at 0 for Ontario income, so there is nothing to claim beside line 31400.
    if (!on->isHomeProvince())
        return;
    appendUnlessClaimedTogether(checks.messages,
        checks.t1->fld_314.value,
        on->fld_5836.value,
        "Pension income amount must be claimed in field 314 of Federal Schedule 1 and field 5836 "
        "of Provincial Tax Form at the same time.");
}

void COntarioTaxManager::checksBeforeSchedules(const Checks &checks)
{
    const TaxData_ON_Credit *credit = m_pOnCredit;
    if (!credit)
        return;
    const TaxData_ON_Tax *on = m_pOnTax;
    const TaxData_T1New *t1 = checks.t1;
    std::list<CString> &messages = checks.messages;
    if (on && isNonZeroAmount(credit->fld_63095.value) && isZeroAmount(on->fld_5876.value))
        messages.push_back(CString(QStringLiteral("%1 requires an amount in %2.")
                                       .arg(QStringLiteral("Field 63095 of ON Credit"),
                                           QStringLiteral("field 58769 in ON Tax"))));
    constexpr int notFromPartnership = 0;
    if (t1
        && (credit->fld_63265.value == notFromPartnership
            || isNonZeroAmount(credit->fld_6320.value))) {
        const double selfEmployment = t1->fld_162.value + t1->fld_164.value + t1->fld_166.value
            + t1->fld_168.value + t1->fld_170.value;
        if (!isPositiveAmount(selfEmployment))
            messages.push_back(
                CString("You reported Ontario tax credit for self-employed individual, but you "
                        "didn't report any self-employment income in T1."));
        if (credit->fld_63265.value != 0 && credit->fld_63265.value != 1)
            messages.push_back(CString(
                "You claimed Ontario tax credit for self-employed individual, but you didn't "
                "answer whether any of the tax credits is from a partnership."));
    }
}

void COntarioTaxManager::workOutLowIncomeCredit(
    TaxData_ON428_A &lowIncome, const TaxData_T1New &t1) const
{
    // Only a person resident in Ontario at the end of the year claims it.
    lowIncome.m_bEligible = m_pOnTax->isHomeProvince() && !t1.IsBankrupt()
        && t1.returnKind(t1.getMainTaxProvince()) == ReturnKind::ResidentAllYear
        && isZeroAmount(m_pOnTax->fld_Line95FromT691.value);
    if (t1.HasSpouse()) {
        lowIncome.fld_SpouseLine23600 = t1.fld_ws_spouseinc.fld_SpouseIncomeLine236.value
            - t1.fld_ws_spouseinc.fld_5230.value;
        lowIncome.fld_SpouseLine21300 = t1.fld_SpouseUCCBRepayment.value;
        lowIncome.fld_SpouseLine23200 = t1.fld_spouse_RDSP_repayment.value;
        lowIncome.fld_SpouseLine11700 = t1.fld_SpouseUUCB.value;
        lowIncome.fld_SpouseLine12500 = t1.fld_spouse_RDSP_income.value;
        lowIncome.m_bSingle = false;
    } else {
        lowIncome.m_bSingle = true;
    }
    lowIncome.fld_Line10100 = t1.fld_101.value;
    lowIncome.fld_Line10400 = t1.fld_104.value;
    lowIncome.fld_Line23600 = t1.fld_236.value - t1.m_dForeclosureGain;
    lowIncome.fld_Line21300 = t1.fld_213.value;
    lowIncome.fld_Line11700 = t1.fld_UUCB.value;
    lowIncome.fld_Line12500 = t1.fld_125.value;
    lowIncome.Calculate01();
}

void COntarioTaxManager::checkLowIncomeCreditClaimed(const Checks &checks)
{
    // A return stored without ON428-A keeps reading without it; the credit it leaves is named.
    const TaxData_ON_Tax *on = m_pOnTax;
    if (m_pOn428A || !on->isHomeProvince())
        return;
    TaxData_ON428_A lowIncome;
    workOutLowIncomeCredit(lowIncome, *checks.t1);
    const double credit = lowIncome.GetResult();
    if (!isPositiveAmount(credit))
        return;
    const double lower = std::min(credit, on->fld_b4_62140.value);
    checks.messages.push_back(CString(
        QStringLiteral("The Ontario low-income individuals and families tax credit of %1 is not "
                       "claimed: add form ON428-A by menu 'Forms | Add a Tax Form ...'. It lowers "
                       "your Ontario tax by %2.")
            .arg(formatMoney(credit), formatMoney(lower))));
}

void COntarioTaxManager::checksAfterSchedules(const Checks &checks)
{
    const TaxData_ON_Tax *on = m_pOnTax;
    if (!on)
        return;
    checkLowIncomeCreditClaimed(checks);
    if (!isNonZeroAmount(on->fld_62150.value))
        return;
    if (amountExceeds(on->fld_62150.value, checks.sch9 ? checks.sch9->fld_34000.value : 0.0))
        checks.messages.push_back(CString(
            QStringLiteral("%1 cannot be greater than %2.")
                .arg(QStringLiteral("Field 62150"), QStringLiteral("field 34000 of Schedule 9"))));
    if (!on->fld_ws_bF6098Qualified.IsChecked())
        checks.messages.push_back(CString("Please confirm field 62150 of ON-Tax form is a "
                                          "qualified food donation for the tax year."));
}

void COntarioTaxManager::copyOwnLinesToT1KS(TaxData_T1KSNew &t1ks)
{
    if (!m_pOnCredit || !m_pOnBen)
        return;
    for (CFloatField *line : {&t1ks.fld_6033,
             &t1ks.fld_6035,
             &t1ks.fld_6049,
             &t1ks.fld_6050,
             &t1ks.fld_6051,
             &t1ks.fld_6053,
             &t1ks.fld_6054,
             &t1ks.fld_6090,
             &t1ks.fld_6095,
             &t1ks.fld_6099,
             &t1ks.fld_6105,
             &t1ks.fld_6110,
             &t1ks.fld_6112,
             &t1ks.fld_6116,
             &t1ks.fld_6120,
             &t1ks.fld_6122,
             &t1ks.fld_6124,
             &t1ks.fld_6126,
             &t1ks.fld_6130})
        *line = 0.0;
    t1ks.fld_6089.value = m_pOnBen->separatedForMedicalReasons() ? 1 : 0;
    constexpr double studentResidence = ONYear.energyPropertyCredit.studentAmount;
    t1ks.fld_6114 = m_pOnBen->fld_bStudent.IsChecked() ? studentResidence : 0.0;
    t1ks.fld_6326.value = m_pOnCredit->fld_63265.value;
    t1ks.fld_6327 = m_pOnCredit->fld_63270.value;
}
