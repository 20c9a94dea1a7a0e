#include "NLTaxManager.h"
#include "NLYear.h"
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
    setYear(NLYear.row);
    setSchedules(Form::NL_S2, m_pNlSch2, Form::NL_S11, m_pNlSch11);
    setSpouseTransferLine(m_pNlTax, &Tax::fld_spouse_transfer, Proration::Share);
    setTuitionTransferLine(m_pNlSch11, &TaxData_NL_Sch11::fld_20, false);
    setClaimLines(
        m_pNlTax, &TaxData_NL_Tax::fld_disability, &TaxData_NL_Tax::fld_medexpense, false);
    setAdoptionLine(m_pNlTax,
        &Tax::fld_adoption_exp,
        "You must claim adoption credit at line 313 on page 1 of Schedule 1 and line 5833 "
        "on page 1 of NL Tax at the same time.");
    setInterview(m_pWizData);
    linkAnswer(m_pNlTax, &TaxData_NL_Tax::fld_6175, &CWizData_NL::m_politicalContributions);
    setTaxForm(
        Form::NL428, m_pNlTax, &Tax::fld_before_AMT, &Tax::fld_5844, creditLines, t2203Column);
    setLowIncomeReduction(m_pNlTax,
        &Tax::fld_bClaimLowIncCredit,
        lowIncomeClaimCode,
        &Tax::fld_6186,
        unusedReductionCode);
    m_slots.add(Form::NL479, m_pNlCredit);
    m_slots.add(Form::T1129, m_pT1129);
    m_slots.add(Form::T1272, m_pT1272);
    m_slots.add(Form::T1297, m_pT1297);
}

NLTaxManager::BeforeExchLines NLTaxManager::beforeExchLines()
{
    TaxData_NL_Tax *nl = m_pNlTax;
    if (!nl)
        return {};
    return {.form = nl,
        .taxableIncome = &nl->fld_t1_260,
        .bracketThreshold = &nl->fld_basic_inc,
        .bracketRate = &nl->fld_rate,
        .taxBelow = &nl->fld_base_tax,
        .cppEmployee = &nl->fld_cpp_emp,
        .cppEmployeeRc269 = &nl->fld_cpp_emp_rc269,
        .cppSelfEmployed = &nl->fld_cpp_self,
        .employmentInsurance = &nl->fld_ei,
        .selfEmployedInsurance = &nl->fld_5829,
        .pensionIncome = &nl->fld_pension_inc,
        .studentLoanInterest = &nl->fld_studentloan,
        .minimumTaxCarryOver = &nl->fld_427FromS1,
        .dividends = &nl->fld_ws_6152,
        .netIncome = &nl->fld_F23600,
        .spouseNetIncome = &nl->fld_Spouse236FromT1,
        .spouseAmountClaimed = &nl->fld_bclaimspouseamount,
        .eligibleDependant = &nl->fld_5816_dep,
        .giftsFromSch9 = &nl->fld_345FromS9,
        .giftsLine34700 = &nl->fld_347FromS9};
}

void NLTaxManager::takeOwnT1Lines(const BeforeExchInputs &in)
{
    TaxData_NL_Tax *nl = m_pNlTax;

    // Family income of the low-income tax reduction; in a coupled return the T1's spouse figures
    // are the spouse's own.
    const DataWST1SpouseInc &spouse = in.t1.fld_ws_spouseinc;
    nl->fld_t1_236 = in.t1.m_dNetIncomeForCredits - in.t1.m_dForeclosureGain;
    nl->fld_spouse_t1_236 = spouse.fld_SpouseIncomeLine236.value - spouse.fld_5230.value;
    takeFamilyIncomeAdjustments(in.t1, *nl);

    nl->fld_5830 = in.t1.fld_31220.value;
    nl->fld_58316 = in.t1.fld_31240.value;
    nl->fld_5831 = in.t1.fld_214.value;
    // A value copy: the form keeps its own worksheet fields.
    if (!in.t1.HasSpouse())
        nl->fld_ws58330.copyFrom(in.t1.fld_ws58330);
    const double otherDividends = in.sch4 ? in.sch4->fld_Line180.value : 0.0;
    nl->fld_120T1 = in.t1.fld_12000.value;
    nl->fld_180T1 = otherDividends;
}

void NLTaxManager::calcBeforeSpouseSchedule2(const BeforeExchInputs &in)
{
    TaxData_NL_Tax *nl = m_pNlTax;
    nl->CalculateBeforeS11();

    if (TaxData_NL_Sch11 *s11 = m_pNlSch11) {
        takeFederalSch11(*s11, in.sch11);
        s11->fld_7 = sch11IncomeLimit(nl->fld_t1_260.value, nl->fld_8.value, in.t1206);
        s11->fld_8 = nl->fld_base_amount.value + nl->fld_age_amount.value
            + nl->fld_spouse_amount.value + nl->fld_dep_amount.value
            + nl->fld_infirmdep_amount.value + nl->fld_cpp_emp.value + nl->fld_cpp_emp_rc269.value
            + nl->fld_cpp_self.value + nl->fld_ei.value + nl->fld_5829.value + nl->fld_5830.value
            + nl->fld_58316.value + nl->fld_5831.value + nl->fld_adoption_exp.value
            + nl->fld_pension_inc.value + nl->fld_caregiver.value + nl->fld_disability.value
            + nl->fld_disability_transfer.value;
        s11->Calculate01();
        nl->fld_tuition = s11->fld_13.value;
        nl->m_educationInTuition = ProvincialSch11Form::educationClaimed(*s11);
    } else {
        nl->fld_tuition = 0.0;
    }
}

NLTaxManager::AfterExchLines NLTaxManager::afterExchLines()
{
    TaxData_NL_Tax *nl = m_pNlTax;
    if (!nl)
        return {};
    return {.form = nl,
        .medicalExpenses = &nl->fld_medexpense,
        .dependantsMedical = &nl->fld_5872,
        .splitIncomeTaxBeforeCredits = &nl->fld_6151,
        .minimumTaxCarryOver = &nl->fld_fromT691,
        .t2203Share = &nl->fld_t2203_nl_percent,
        .t2203Column = &TaxData_T2203::fld_AlocIncPercent_NL,
        .foreignTaxCredit = &nl->fld_foreign_taxcredit,
        .disability = &nl->fld_disability,
        .disabilityTransfer = &nl->fld_disability_transfer,
        .splitIncomeTax = &nl->fld_NL_tax,
        .tax = &nl->fld_NL_tax};
}

void NLTaxManager::calcBeforeForeignTaxCredit(const AfterExchInputs &)
{
    m_pNlTax->CalculateBeforeForeignTaxCredit();
}

void NLTaxManager::calcAfterForeignTaxCredit(const AfterExchInputs &)
{
    TaxData_NL_Tax *nl = m_pNlTax;
    nl->CalculateBeforeDirectEquityCredit();
    takeClaim(m_pT1272, nl->fld_fromT1272, [&](CTaxData_T1272 &directEquity) {
        directEquity.fld_line57_NLtax = nl->fld_58.value;
        directEquity.Calculate01();
        return directEquity.fld_current_year_claim.value;
    });
    // Line 79 as the previous pass left it; the second pass settles it.
    takeClaim(m_pT1297, nl->fld_fromT1297, [&](TaxData_T1297 &resort) {
        resort.fld_line57_NLtax = nl->fld_fromT1272_after.value;
        resort.Calculate01();
        return resort.fld_current_year_claim.value;
    });
    nl->CalculateTax();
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

void NLTaxManager::checksAfterSchedules(const Checks &checks)
{
    if (m_pT1272 && checks.t1 && isNonZeroAmount(m_pT1272->fld_6177.value)
        && checks.t1->IsAgeUnder18())
        checks.messages.push_back(
            CString("Tax payer under age 18 can NOT claim amount at field 61770 in form T1272."));
}
