#include "CABTaxManager.h"
#include "ABYear2023.h"
#include "ProvincialCreditLine.h"

#include "CTaxData_T79.h"
#include "CWizData_AB.h"
#include "DependantInfoStruct.h"
#include "GlobalTables.h"
#include "MathUtils.h"
#include "ProvincialClaimChecks.h"
#include "TaxData_AB_Sch11.h"
#include "TaxData_AB_Sch2.h"
#include "TaxData_AB_Tax.h"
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

// The 428 lines a peer reads by code.
constexpr ProvincialCreditLine<TaxData_AB_Tax> creditLines[] = {
    {5804, &TaxData_AB_Tax::fld_5804},
    {5808, &TaxData_AB_Tax::fld_5808},
    {5824, &TaxData_AB_Tax::fld_5824},
    {5824269, &TaxData_AB_Tax::fld_5824_rc269},
    {5828, &TaxData_AB_Tax::fld_5828},
    {5829, &TaxData_AB_Tax::fld_5829},
    {5832, &TaxData_AB_Tax::fld_5832},
    {5833, &TaxData_AB_Tax::fld_5833},
    {5836, &TaxData_AB_Tax::fld_5836},
    {5844, &TaxData_AB_Tax::fld_5844},
    {5856, &TaxData_AB_Tax::fld_5856},
};

} // namespace

CABTaxManager::CABTaxManager()
    : CProvincialTaxManager(Province::AB)
{
    setYear(ABYear2023);
    setSchedules(Form::AB_S2, Form::AB_S11);
    m_slots.add(Form::AB428, m_pAbTax);
    m_slots.add(Form::AB_S2, m_pAbSch2);
    m_slots.add(Form::AB_S11, m_pAbSch11);
    m_slots.add(Form::T79, m_pT79);
}

// The forms belong to the person's form list, which frees them through FreeFormData first; the
// program frees the interview data too, so this only catches one left behind.
CABTaxManager::~CABTaxManager()
{
    FreeWizardData();
}

void CABTaxManager::SetTaxReturnDefaultValues(TaxData_T1New *, TaxData_Sch5 *) { }

CTaxData_Form *CABTaxManager::NewFormData(ENUMTYPE_FORM formId, bool keep)
{
    return m_slots.newForm(formId, keep);
}

// The form is deleted whatever forget says; a form that is not the remembered one is never
// forgotten in its place.
bool CABTaxManager::FreeFormData(CTaxData_Form *form, bool)
{
    return m_slots.freeForm(form);
}

CTaxData_Form *CABTaxManager::NewWizardData()
{
    // The program frees the old answers first; one it still held must not be deleted under it.
    m_pWizData = new CWizData_AB();
    return m_pWizData;
}

bool CABTaxManager::FreeWizardData()
{
    delete m_pWizData;
    m_pWizData = nullptr;
    return true;
}

void CABTaxManager::ReadDataFromWizards()
{
    if (!m_pAbTax || !m_pWizData)
        return;
    m_pAbTax->fld_6003 = m_pWizData->m_politicalContributions.value;
}

void CABTaxManager::WriteDataToWizards()
{
    if (!m_pAbTax || !m_pWizData)
        return;
    m_pWizData->m_politicalContributions = m_pAbTax->fld_6003.value;
}

void CABTaxManager::ExchangeDataBeforeCalc(bool fromInterview, int changedFormId, TaxData_T1New *t1)
{
    if (!m_pAbTax || !t1 || fromInterview)
        return;
    if (changedFormId == Form::T1)
        m_pAbTax->fld_ws_5844.fld_ws5844_claim.value = t1->fld_ws_31600.fld_ws316_claim.value;
    else if (changedFormId == Form::AB428)
        t1->fld_ws_31600.fld_ws316_claim.value = m_pAbTax->fld_ws_5844.fld_ws5844_claim.value;
}

CABTaxManager::BeforeExchLines CABTaxManager::beforeExchLines()
{
    TaxData_AB_Tax *ab = m_pAbTax;
    if (!ab)
        return {};
    return {.form = ab,
        .taxableIncome = &ab->fld_t1_260,
        .bracketThreshold = &ab->fld_basic_inc,
        .bracketRate = &ab->fld_rate,
        .taxBelow = &ab->fld_base_tax,
        .cppEmployee = &ab->fld_5824,
        .cppEmployeeRc269 = &ab->fld_5824_rc269,
        .cppSelfEmployed = &ab->fld_5828,
        .employmentInsurance = &ab->fld_5832,
        .selfEmployedInsurance = &ab->fld_5829,
        .pensionIncome = &ab->fld_5836,
        .studentLoanInterest = &ab->fld_5852,
        .minimumTaxCarryOver = &ab->fld_427FromS1,
        .dividends = &ab->fld_ws_6152,
        .netIncome = &ab->fld_F23600,
        .spouseNetIncome = &ab->fld_Spouse236FromT1,
        .giftsFromSch9 = &ab->fld_345FromS9,
        .giftsLine34700 = &ab->fld_347FromS9};
}

void CABTaxManager::takeOwnT1Lines(const BeforeExchInputs &in)
{
    TaxData_AB_Tax *ab = m_pAbTax;
    // Copied by value: the two forms never share a field.
    if (!in.t1.HasSpouse())
        ab->fld_ws58330.copyFrom(in.t1.fld_ws58330);

    const DependantInfoStruct *deps = m_pDepInfo;
    ab->fld_m_iDepIdx.value
        = in.sch5 ? CProvinceTaxData_Form::checkedDependant(deps, in.sch5->fld_idxDep.value) : 0;
    ab->m_bSpouseAmtClaimed = in.sch5 && in.sch5->fld_ws_303_apply.IsChecked();
    ab->takeDependantChoices(in.t1, deps);

    ab->fld_ws5836_4 = in.t1.fld_ws_25600.fld_ws256_15percentUSSecurity.value
        + in.t1.fld_ws_25600.fld_ws256_foreignpension.value;
    ab->fld_6151 = in.t1206 ? in.t1206->fld_prov_splittax_b4_credit.value : 0.0;
}

void CABTaxManager::calculateSch11(TaxData_T1206New *t1206)
{
    TaxData_AB_Tax *ab = m_pAbTax;
    TaxData_AB_Sch11 *s11 = m_pAbSch11;
    if (!s11) {
        ab->fld_5856.value = 0.0;
        return;
    }
    s11->fld_7 = sch11IncomeLimit(ab->fld_t1_260.value, ab->fld_tax_inc_tax.value, t1206);
    s11->fld_8 = ab->fld_5804.value + ab->fld_5808.value + ab->fld_5812.value + ab->fld_5816.value
        + ab->fld_5820.value + ab->fld_5824.value + ab->fld_5824_rc269.value + ab->fld_5828.value
        + ab->fld_5832.value + ab->fld_5829.value + ab->fld_5833.value + ab->fld_5836.value
        + ab->fld_5840.value + ab->fld_5844.value + ab->fld_5848.value;
    s11->Calculate01();
    ab->fld_5856 = s11->fld_13.value;
}

void CABTaxManager::prepareSch2(TaxData_T1New *t1, TaxData_Sch2 *sch2)
{
    TaxData_AB_Sch2 *s2 = m_pAbSch2;
    if (!s2)
        return;
    s2->m_bSpouse65OrOlder = t1->IsSpouseAgeNotUnder65();
    s2->m_bSpouse18OrOlder = t1->IsSpouseAgeNotUnder18();
    s2->m_fSpouseNetInc = t1->getSpouseNetIncForSpouseCredit(false);
    s2->m_bCanClaimSch2 = t1->canClaimSch2();
    s2->fld_2 = sch2 ? sch2->fld_355.value : 0.0;
    double spouseTax = 0.0;
    s2->fld_SpTaxInc
        = CalcSpouseTaxIncForS2(t1->fld_ws_spouseinc.fld_SpouseIncomeLine260.value, spouseTax);
    s2->fld_SpF26000 = spouseTax;
}

void CABTaxManager::calcBeforeSpouseSchedule2(const BeforeExchInputs &in)
{
    m_pAbTax->CalculateBeforeS11();
    calculateSch11(in.t1206);
}

void CABTaxManager::prepareSpouseSchedule2(const BeforeExchInputs &in)
{
    prepareSch2(&in.t1, in.sch2);
}

void CABTaxManager::ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager *spouse)
{
    TaxData_AB_Sch2 *s2 = m_pAbSch2;
    if (!m_pAbTax || !s2 || !spouse)
        return;
    // Every manager answers 0 for a code its province lacks.
    const auto answer = [spouse](int code) {
        double value = 0.0;
        spouse->getProvAmountClaimed(code, value);
        return value;
    };
    s2->fld_1 = answer(5808);
    s2->fld_2 = answer(5836);
    s2->fld_3 = answer(5844);
    s2->fld_SpF58040 = answer(5804);
    s2->fld_SpLine24 = answer(5824) + answer(5824269) + answer(5828) + answer(5832) + answer(5829)
        + answer(5833);
    s2->fld_SpF58560 = answer(5856);
}

CABTaxManager::AfterExchLines CABTaxManager::afterExchLines()
{
    TaxData_AB_Tax *ab = m_pAbTax;
    if (!ab)
        return {};
    return {.form = ab,
        .medicalExpenses = &ab->fld_5868,
        .dependantsMedical = &ab->fld_5872,
        .splitIncomeTaxBeforeCredits = nullptr,
        .minimumTaxCarryOver = &ab->fld_fromT691,
        .t2203Share = &ab->fld_t2203_ab_percent,
        .t2203Column = &TaxData_T2203::fld_AlocIncPercent_AB,
        .foreignTaxCredit = &ab->fld_from_T2036,
        .disability = &ab->fld_5844,
        .disabilityTransfer = &ab->fld_5848,
        .splitIncomeTax = &ab->fld_ABTax,
        .tax = &ab->fld_ABTax};
}

void CABTaxManager::takeSpouseSchedule2(const AfterExchInputs &in, double daysInYear)
{
    TaxData_AB_Tax *ab = m_pAbTax;
    if (TaxData_AB_Sch2 *s2 = m_pAbSch2) {
        // The spouse's age amount over the whole year: nothing is prorated.
        s2->m_fSpouseAgeAmt = TaxData_T1New::CalculateAgeAmount(s2->m_bSpouse65OrOlder,
            s2->m_fSpouseNetInc,
            int(daysInYear),
            int(daysInYear),
            ABYear2023.ageAmount,
            ABYear2023.ageThreshold,
            ABYear2023.ageReductionRate);
        // Only an immigrant spouse on a return of one may have line 1 typed over.
        if (!in.t1.IsSpouseImmigrant() || s2->isCoupledReturn())
            s2->fld_overwrite_5902.value = 0;
        s2->Calculate01();
        ab->fld_5864 = s2->fld_result.value * ab->m_fromT1.periodDays / daysInYear;
    } else {
        ab->fld_5864.value = 0.0;
    }
}

void CABTaxManager::calcBeforeMinimumTaxCarryOver(const AfterExchInputs &)
{
    m_pAbTax->CalculateLine39();
}

double CABTaxManager::minimumTaxCarryOver(const TaxData_T691New &t691)
{
    return t691.getProvAMTAmount();
}

void CABTaxManager::calcBeforeForeignTaxCredit(const AfterExchInputs &)
{
    m_pAbTax->CalculateBeforeMineralExplorationTaxCredit();
}

double CABTaxManager::foreignTaxCreditBase()
{
    return m_pAbTax->getAmountForfld_t2036_4c();
}

void CABTaxManager::calcAfterForeignTaxCredit(const AfterExchInputs &)
{
    if (m_pT79)
        m_pT79->Calculate();
    m_pAbTax->CalculateLine48();
}

void CABTaxManager::CalcProvCredit(
    TaxData_T1New *t1, TaxData_T2203 *, TaxData_Sch5 *, const std::list<TaxData_T2209_2036 *> &)
{
    if (!t1 || !m_pAbTax)
        return;
    t1->fld_479 = t1->fld_479.value + m_pAbTax->fld_credit.value;
}

const CFloatField *CABTaxManager::claimedCreditLine(int code)
{
    return findCreditLine(creditLines, m_pAbTax, code);
}

CFloatField *CABTaxManager::unusedTuitionLine()
{
    return m_pAbSch11 ? &m_pAbSch11->fld_1 : nullptr;
}

void CABTaxManager::Validate(std::list<CString> &messages,
    TaxData_T1New *t1,
    TaxData_Sch2 *sch2,
    TaxData_Sch5 *,
    TaxData_Sch9 *,
    TaxData_Sch11 *sch11,
    TaxData_T691New *,
    TaxData_T1206New *)
{
    const TaxData_AB_Tax *ab = m_pAbTax;
    // A non-resident return with an Alberta side form alone has nothing to compare.
    if (!ab || !t1)
        return;
    if (!t1->HasSpouse() && ab->getMainTaxProvince() == Province::AB)
        appendUnlessClaimedTogether(messages,
            t1->fld_313.value,
            ab->fld_5833.value,
            "You must claim adoption credit at field 31300 and line 58330 on page 1 of AB "
            "Tax at the same time.");
    appendUnlessClaimedTogether(messages,
        t1->fld_316.value,
        ab->fld_5844.value,
        "Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 "
        "of Provincial Tax Form at the same time.");
    appendUnlessClaimedTogether(messages,
        t1->fld_330.value,
        ab->fld_5868.value,
        "Medical expenses amount must be claimed in field 330 of Federal Schedule 1 and field "
        "5868 of Provincial Tax Form at the same time.");
    const TaxData_AB_Sch2 *s2 = m_pAbSch2;
    validateSchedulePartners(messages,
        Province::AB,
        sch2,
        s2 != nullptr,
        s2 ? s2->fld_2.value : 0.0,
        s2 ? s2->fld_3.value : 0.0,
        sch11,
        m_pAbSch11 != nullptr);
}

bool CABTaxManager::AnyMsgBeforeNetfile(TaxData_T1New *, TaxData_Sch11 *, std::list<CString> &)
{
    return true;
}

void CABTaxManager::UpdateT1KST2203(
    TaxData_T1KSNew *t1ks, TaxData_T2203 *t2203, TaxData_Sch5 *sch5, TaxData_Sch9 *sch9)
{
    const TaxData_AB_Tax *ab = m_pAbTax;
    if (!ab)
        return;
    if (t1ks) {
        t1ks->fld_5804 = ab->fld_5804.value;
        t1ks->fld_5808 = ab->fld_5808.value;
        t1ks->fld_5812 = ab->fld_5812.value;
        t1ks->fld_5816 = ab->fld_5816.value;
        t1ks->fld_5820 = ab->fld_5820.value;
        t1ks->fld_5824 = ab->fld_5824.value;
        t1ks->fld_5828 = ab->fld_5828.value;
        t1ks->fld_5832 = ab->fld_5832.value;
        t1ks->fld_5829 = ab->fld_5829.value;
        t1ks->fld_5836 = ab->fld_5836.value;
        t1ks->fld_5840 = ab->fld_5840.value;
        t1ks->fld_5844 = ab->fld_5844.value;
        t1ks->fld_5848 = ab->fld_5848.value;
        t1ks->fld_5852 = ab->fld_5852.value;
        t1ks->fld_5856 = ab->fld_5856.value;
        t1ks->fld_5860 = 0.0;
        t1ks->fld_5864 = ab->fld_5864.value;
        t1ks->fld_5868 = ab->fld_5868.value;
        t1ks->fld_5872 = ab->fld_5872.value;
        t1ks->fld_5876 = ab->fld_5876.value;
        t1ks->fld_5880 = ab->fld_5880.value;
        t1ks->fld_5884 = ab->fld_5884.value;
        t1ks->fld_5896 = ab->fld_5896.value;
        t1ks->fld_6150 = ab->fld_6150.value;
        if (const TaxData_AB_Sch2 *s2 = m_pAbSch2) {
            copySch2ToT1KS(
                *t1ks, s2->fld_1.value, s2->fld_2.value, s2->fld_3.value, 0.0, s2->fld_59120.value);
        }
        t1ks->fld_Tuition_Unused_Prov = m_pAbSch11 ? m_pAbSch11->fld_21.value : 0.0;
    }
    if (!t2203)
        return;
    t2203->fld_5804_ab = ab->fld_5804.value;
    t2203->fld_5808_ab = ab->fld_5808.value;
    t2203->fld_5812_ab = ab->fld_5812.value;
    t2203->fld_5816_ab = ab->fld_5816.value;
    t2203->fld_5820_ab = ab->fld_5820.value;
    t2203->fld_5824_ab = ab->fld_5824.value;
    t2203->fld_5828_ab = ab->fld_5828.value;
    t2203->fld_5832_ab = ab->fld_5832.value;
    t2203->fld_5829_ab = ab->fld_5829.value;
    t2203->fld_5833_ab = ab->fld_5833.value;
    t2203->fld_5836_ab = ab->fld_5836.value;
    t2203->fld_5840_ab = ab->fld_5840.value;
    t2203->fld_5844_ab = ab->fld_5844.value;
    t2203->fld_5848_ab = ab->fld_5848.value;
    t2203->fld_5852_ab = ab->fld_5852.value;
    t2203->fld_5856_ab = ab->fld_5856.value;
    t2203->fld_5860_ab = 0.0;
    t2203->fld_5864_ab = ab->fld_5864.value;
    t2203->fld_5872_ab = ab->fld_5872.value;
    t2203->fld_ME_ab = ab->fld_5872_before.value;
    t2203->fld_5612_s3 = sch5 ? sch5->fld_eqspouse_netincome.value : 0.0;
    t2203->fld_Amt1Sch9_ab = sch9 ? sch9->fld_Line16.value : 0.0;
    t2203->fld_Amt2Sch9_ab = sch9 ? sch9->fld_347.value : 0.0;
    t2203->calculatePart3_AB(ABYear2023.lowestRate, ABYear2023.highDonationRate);
    t2203->fld_ab_tax = ab->fld_ABTax.value;
}

bool CABTaxManager::IsNonRefTaxCreditAllUsed()
{
    return m_pAbTax && isPositiveAmount(m_pAbTax->fld_before_AMT.value);
}
