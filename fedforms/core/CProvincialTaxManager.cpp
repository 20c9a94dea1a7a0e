#include "CProvincialTaxManager.h"

#include "CBoolField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CProvinceTaxData_Form.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "CWSDepAmtData.h"
#include "CWSDividendTaxCreditData.h"
#include "DataWSAdoptionExpense.h"
#include "GlobalTables.h"
#include "MathUtils.h"
#include "MedicalExpenseCaps.h"
#include "ProvincialCarriedSch11.h"
#include "ProvincialClaimChecks.h"
#include "ProvincialSch11Data.h"
#include "ProvincialSch2Data.h"
#include "ProvincialYear.h"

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

// The default bodies are what a manager without the step does: it makes, frees and adds
// nothing, so a province overrides only the steps it has.

namespace {

bool schedule5HasDepNetIncLessThanAndNotClaimedForF305(TaxData_Sch5 &sch5, double amount)
{
    return sch5.existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(amount);
}

} // namespace

CProvincialTaxManager::CProvincialTaxManager(ENUMTYPE_PROVINCE province)
    : m_nProvince(province)
{ }

// The forms belong to the person's form list, which frees them through FreeFormData first; the
// program frees the interview too, so this only catches one left behind.
CProvincialTaxManager::~CProvincialTaxManager()
{
    delete m_interview;
}

void CProvincialTaxManager::setDepInfo(DependantInfoStruct *depInfo)
{
    m_pDepInfo = depInfo;
    initTaxStairs();
}

void CProvincialTaxManager::setTaxFormInfo(TaxData_T1New *t1, TaxData_Sch5 *sch5)
{
    m_pTaxFormT1 = t1;
    m_pTaxFormSch5 = sch5;
}

ENUMTYPE_PROVINCE CProvincialTaxManager::getProvince()
{
    return m_nProvince;
}

void CProvincialTaxManager::SetTaxReturnDefaultValues(TaxData_T1New *, TaxData_Sch5 *sch5)
{
    if (CBoolField *claim = m_spouseClaim ? m_spouseClaim() : nullptr)
        claim->value = sch5 ? sch5->fld_ws_303_apply.value : 0;
}

void CProvincialTaxManager::SyncDepInfo() { }

void CProvincialTaxManager::leaveStartingClaimsTo(const CProvincialTaxManager &) { }

void CProvincialTaxManager::SyncDepSelToSch1(TaxData_T1New *) { }

CTaxData_Form *CProvincialTaxManager::NewFormData(ENUMTYPE_FORM formId, bool keep)
{
    return m_slots.newForm(formId, keep);
}

bool CProvincialTaxManager::FreeFormData(CTaxData_Form *form, bool)
{
    return m_slots.freeForm(form);
}

int CProvincialTaxManager::ActivateForm(ENUMTYPE_FORM)
{
    return 0;
}

ENUMTYPE_FORM CProvincialTaxManager::FindRelatedForm1(ENUMTYPE_FORM formId)
{
    const std::pair<ENUMTYPE_FORM, ENUMTYPE_FORM> schedules[]
        = {{Form::SCH2, m_sch2}, {Form::SCH11, m_sch11}};
    for (const auto &[federal, own] : schedules) {
        if (own == Form::None)
            continue;
        if (formId == federal)
            return own;
        if (formId == own)
            return federal;
    }
    return Form::None;
}

CTaxData_Form *CProvincialTaxManager::NewWizardData()
{
    if (!m_newInterview)
        return nullptr;
    m_interview = m_newInterview();
    return m_interview;
}

bool CProvincialTaxManager::FreeWizardData()
{
    if (!m_newInterview)
        return m_year != nullptr;
    delete m_interview;
    m_interview = nullptr;
    m_forgetInterview();
    return true;
}

int CProvincialTaxManager::ActivateWizard(unsigned int *)
{
    return 0;
}

void CProvincialTaxManager::ReadDataFromWizards()
{
    for (const AnswerLink &link : m_answers)
        link.read();
}

void CProvincialTaxManager::WriteDataToWizards()
{
    for (const AnswerLink &link : m_answers)
        link.write();
}

void CProvincialTaxManager::copyValue(CFloatField &to, const CFloatField &from)
{
    to = from.value;
}

void CProvincialTaxManager::initTaxStairs()
{
    if (m_year)
        m_year->fillStairs(m_taxStairs);
}

double CProvincialTaxManager::CalcSpouseTaxIncForS2(double spouseTaxableIncome, double &tax)
{
    return m_taxStairs.CalcAlgoForSpouseF260S2(spouseTaxableIncome, tax);
}

bool CProvincialTaxManager::existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(
    TaxData_Sch5 *sch5, double amount)
{
    return sch5 && schedule5HasDepNetIncLessThanAndNotClaimedForF305(*sch5, amount);
}

void CProvincialTaxManager::CalcLoggingCredit(TaxData_T1New *) { }

void CProvincialTaxManager::CalcProvCredit(
    TaxData_T1New *, TaxData_T2203 *, TaxData_Sch5 *, const std::list<TaxData_T2209_2036 *> &)
{ }

void CProvincialTaxManager::ExchangeDataBeforeCalc(
    bool fromInterview, int changedFormId, TaxData_T1New *t1)
{
    CBoolField *claim = m_disabilityClaim ? m_disabilityClaim() : nullptr;
    if (!claim || !t1 || fromInterview)
        return;
    CBoolField &federal = t1->fld_ws_31600.fld_ws316_claim;
    if (changedFormId == Form::T1)
        claim->value = federal.value;
    else if (changedFormId == m_taxFormId)
        federal.value = claim->value;
}

void CProvincialTaxManager::CalcProvTax_BeforeExchData(TaxData_T1New *t1,
    TaxData_Sch2 *sch2,
    CTaxData_Schedule_3 *schedule3,
    TaxData_Sch4 *sch4,
    TaxData_Sch5 *sch5,
    TaxData_Sch9 *sch9,
    TaxData_Sch11 *sch11,
    TaxData_T1206New *t1206,
    const std::list<TaxData_T2209_2036 *> &,
    TaxData_T691New *t691,
    CTaxData_T1219 *t1219)
{
    const BeforeExchLines lines = beforeExchLines();
    if (!lines.form || !t1)
        return;
    const BeforeExchInputs in {*t1, sch2, schedule3, sch4, sch5, sch9, sch11, t1206, t691, t1219};

    *lines.taxableIncome = t1->fld_260.value;
    double threshold = 0.0, rate = 0.0, taxBelow = 0.0;
    m_taxStairs.CalcAlgoForSetFieldsToCalcTax(
        lines.taxableIncome->value, threshold, rate, taxBelow);
    *lines.bracketThreshold = threshold;
    *lines.bracketRate = rate;
    *lines.taxBelow = taxBelow;

    *lines.cppEmployee = t1->fld_308.value;
    *lines.cppEmployeeRc269 = t1->fld_308_rc269.value;
    *lines.cppSelfEmployed = t1->fld_310.value;
    *lines.employmentInsurance = t1->fld_312.value;
    *lines.selfEmployedInsurance = t1->fld_317.value;
    *lines.pensionIncome = std::min(m_year->pensionMaximum, t1->fld_314.value);
    *lines.studentLoanInterest = t1->fld_319.value;
    *lines.minimumTaxCarryOver = t1->fld_40427.value;
    lines.dividends->SetDividends(t1->fld_12000.value, sch4 ? sch4->fld_Line180.value : 0.0);
    lines.form->takeT1Facts(*t1, m_nProvince);

    *lines.netIncome = t1->fld_236.value;
    if (lines.spouseNetIncome)
        *lines.spouseNetIncome = t1->getSpouseNetIncForSpouseCredit(true);
    if (lines.eligibleDependant) {
        lines.spouseAmountClaimed->value = sch5 ? sch5->fld_ws_303_apply.value : 0;
        lines.eligibleDependant->SetDepIndex(
            sch5 ? CProvinceTaxData_Form::checkedDependant(m_pDepInfo, sch5->fld_idxDep.value) : 0);
        lines.form->takeDependantChoices(*t1, m_pDepInfo);
    }
    if (lines.giftsFromSch9) {
        *lines.giftsFromSch9 = sch9 ? sch9->fld_Line16.value : 0.0;
        *lines.giftsLine34700 = sch9 ? sch9->fld_347.value : 0.0;
    }

    takeOwnT1Lines(in);
    calcBeforeSpouseSchedule2(in);
    prepareSpouseSchedule2(in);
}

void CProvincialTaxManager::takeFamilyIncomeAdjustments(const TaxData_T1New &t1,
    CFloatField &repayments,
    CFloatField &spouseRepayments,
    CFloatField &benefits,
    CFloatField &spouseBenefits)
{
    repayments = t1.fld_213.value + t1.fld_ws_23200.fld_ws232_RDSP_repayment.value;
    spouseRepayments = t1.fld_SpouseUCCBRepayment.value + t1.fld_spouse_RDSP_repayment.value;
    benefits = t1.fld_UUCB.value + t1.fld_125.value;
    spouseBenefits = t1.fld_SpouseUUCB.value + t1.fld_spouse_RDSP_income.value;
}

void CProvincialTaxManager::takeFilerIdentity(
    const TaxData_T1New &t1, CStringField &name, CStringField &sin, CStringField &address)
{
    CString text;
    t1.ConstructFullName(text);
    name = text;
    sin = t1.fld_SinNum.value;
    t1.GetFullAddressWithoutPostcode(0, text);
    address = text;
}

double CProvincialTaxManager::sch11IncomeLimit(
    double taxableIncome, double taxOnIncome, const TaxData_T1206New *t1206) const
{
    double limit = amountExceeds(taxableIncome, m_year->firstThreshold())
        ? taxOnIncome / m_year->lowestRate
        : taxableIncome;
    if (t1206)
        limit += t1206->fld_ProvTOSITaxInc.value;
    return limit;
}

void CProvincialTaxManager::takeFederalSch11(ProvincialSch11Data &s11, const TaxData_Sch11 *sch11)
{
    takeFederalSch11(
        sch11, s11.fld_2, s11.fld_ColB_Edu_Month, s11.fld_ColC_Edu_Month, s11.m_bFedBox32005);
}

void CProvincialTaxManager::takeFederalSch11(const TaxData_Sch11 *sch11,
    CFloatField &amount,
    CFloatField &partTimeMonths,
    CFloatField &fullTimeMonths,
    bool &allFullTime)
{
    if (sch11) {
        amount = sch11->getF59140();
        partTimeMonths = sch11->fld_ColB_Month.value;
        fullTimeMonths = sch11->fld_ColC_Month.value;
        allFullTime = sch11->fld_345.IsChecked();
    } else {
        for (CFloatField *line : {&amount, &partTimeMonths, &fullTimeMonths})
            line->value = 0.0;
    }
}

void CProvincialTaxManager::takeSpouseFacts(ProvincialSch2Data &s2,
    CFloatField &pension,
    CFloatField &spouseTaxableIncome,
    const TaxData_T1New &t1,
    const TaxData_Sch2 *sch2)
{
    s2.m_bSpouseAgeNotUnder65 = t1.IsSpouseAgeNotUnder65();
    s2.m_bSpouseAgeNotUnder18 = t1.IsSpouseAgeNotUnder18();
    s2.m_dSpouseNetIncome = t1.getSpouseNetIncForSpouseCredit(false);
    s2.m_dSpouseTaxableIncome = t1.fld_ws_spouseinc.fld_SpouseIncomeLine260.value;
    s2.m_bCanClaimSch2 = t1.canClaimSch2();
    pension = sch2 ? sch2->fld_355.value : 0.0;
    double spouseTax = 0.0;
    spouseTaxableIncome
        = CalcSpouseTaxIncForS2(t1.fld_ws_spouseinc.fld_SpouseIncomeLine260.value, spouseTax);
    s2.fld_SpF26000 = spouseTax;
}

double CProvincialTaxManager::workOutSpouseSch2(
    ProvincialSch2Data &s2, double daysInYear, bool dropTypedAgeAmount)
{
    s2.m_dSpouseAgeAmount = spouseAgeAmount(s2, int(daysInYear));
    // The pass chooses the worksheet's amount; the tick stays the person's for a later pass that
    // lets a typed amount stand.
    s2.m_bTypedAgeAmountStands = !dropTypedAgeAmount;
    s2.Calculate01();
    return s2.fld_result.value;
}

double CProvincialTaxManager::spouseAgeAmount(const ProvincialSch2Data &s2, int days) const
{
    return TaxData_T1New::CalculateAgeAmount(s2.m_bSpouseAgeNotUnder65,
        s2.m_dSpouseNetIncome,
        days,
        days,
        m_year->ageAmount,
        m_year->ageThreshold,
        m_year->ageReductionRate);
}

bool CProvincialTaxManager::dropsTypedSpouseAge(const TaxData_T1New &t1)
{
    return !(t1.IsSpouseImmigrant() && !t1.isCoupledReturn());
}

CProvincialTaxManager::BeforeExchLines CProvincialTaxManager::beforeExchLines()
{
    return {};
}

void CProvincialTaxManager::takeOwnT1Lines(const BeforeExchInputs &) { }

void CProvincialTaxManager::calcBeforeSpouseSchedule2(const BeforeExchInputs &) { }

void CProvincialTaxManager::prepareSpouseSchedule2(const BeforeExchInputs &in)
{
    if (ProvincialSch2Data *s2 = m_ownSch2 ? m_ownSch2() : nullptr)
        takeSpouseFacts(*s2, s2->pensionLine(), s2->spouseTaxableIncomeLine(), in.t1, in.sch2);
}

void CProvincialTaxManager::CalcProvTax_AfterExchData(TaxData_T1New *t1,
    TaxData_T2203 *t2203,
    TaxData_Sch2 *sch2,
    CTaxData_Schedule_3 *schedule3,
    TaxData_Sch9 *,
    TaxData_T1206New *t1206,
    const std::list<TaxData_T2209_2036 *> &t2209List,
    TaxData_T691New *t691,
    CTaxData_T1219 *,
    TaxData_T2017New *t2017)
{
    const AfterExchLines lines = afterExchLines();
    if (!lines.form || !t1)
        return;
    const AfterExchInputs in {*t1, t2203, sch2, schedule3, t1206, t691, t2017};
    constexpr double fullYear = 365.0;
    takeSpouseSchedule2(in, t1->m_dDaysInYear > 0.0 ? t1->m_dDaysInYear : fullYear);

    takeMedicalExpenses(in, lines);
    if (lines.splitIncomeTaxBeforeCredits)
        *lines.splitIncomeTaxBeforeCredits = t1206 ? t1206->fld_prov_splittax_b4_credit.value : 0.0;
    calcBeforeMinimumTaxCarryOver(in);
    *lines.minimumTaxCarryOver = t691 ? minimumTaxCarryOver(*t691) : 0.0;
    *lines.t2203Share = t2203 ? (t2203->*lines.t2203Column).value : 100.0;
    calcBeforeForeignTaxCredit(in);

    *lines.foreignTaxCredit = 0.0;
    if (claimsForeignTaxCredit(in)) {
        for (TaxData_T2209_2036 *t2036 : t2209List) {
            if (!t2036)
                continue;
            t2036->fld_t2036_4c = foreignTaxCreditBase();
            t2036->CalculateT2036Part();
            *lines.foreignTaxCredit = lines.foreignTaxCredit->value + t2036->fld_t2036_5.value;
        }
    }
    calcAfterForeignTaxCredit(in);

    if (t1206) {
        t1206->fld_F5844 = lines.disability->value;
        t1206->fld_F5848 = lines.disabilityTransfer->value;
        t1206->fld_20_a = lines.foreignTaxCredit->value;
        t1206->fld_linefrom_provtax = lines.splitIncomeTax->value;
        t1206->CalculateProvincial();
        *lines.splitIncomeTax = t1206->fld_prov_splitax.value;
    }
    calcAfterSplitIncomeTax(in);
    t1->fld_428 = t1->fld_428.value + lines.tax->value;
}

CProvincialTaxManager::AfterExchLines CProvincialTaxManager::afterExchLines()
{
    return {};
}

void CProvincialTaxManager::takeSpouseSchedule2(const AfterExchInputs &in, double daysInYear)
{
    const SpouseTransferLine to = m_spouseTransfer ? m_spouseTransfer() : SpouseTransferLine {};
    if (!to.line)
        return;
    ProvincialSch2Data *s2 = m_ownSch2 ? m_ownSch2() : nullptr;
    if (!s2) {
        *to.line = 0.0;
        return;
    }
    const double transfer
        = workOutSpouseSch2(*s2, daysInYear, to.rules.dropsTypedAge && dropsTypedSpouseAge(in.t1));
    const double days = to.rules.periodFromT1 ? in.t1.m_dPeriodDays : to.periodDays;
    // Each province's order of the operations, to the last bit of the amount.
    switch (to.how) {
    case Proration::Daily:
        *to.line = transfer / daysInYear * days;
        return;
    case Proration::Ratio:
        *to.line = transfer * (days / daysInYear);
        return;
    case Proration::Share:
        break;
    }
    *to.line = transfer * days / daysInYear;
}

void CProvincialTaxManager::takeMedicalExpenses(
    const AfterExchInputs &in, const AfterExchLines &lines)
{
    *lines.medicalExpenses = in.t1.fld_330.value;
    *lines.dependantsMedical = m_year->medicalAsFederal
        ? in.t1.fld_331.value
        : in.t1.GetMedExpForLine331(m_year->medicalRate,
            m_year->medicalFloor,
            m_year->medicalDependantMaximum,
            FederalMedicalExpenseCaps);
}

void CProvincialTaxManager::calcBeforeMinimumTaxCarryOver(const AfterExchInputs &) { }

double CProvincialTaxManager::minimumTaxCarryOver(const TaxData_T691New &t691)
{
    return std::max(t691.fld_CarryOverAdd.value, 0.0);
}

void CProvincialTaxManager::calcBeforeForeignTaxCredit(const AfterExchInputs &) { }

// Bound with the 428 form by setTaxForm; without a form there is
// no tax to take the credit from.
double CProvincialTaxManager::foreignTaxCreditBase()
{
    return m_foreignTaxCreditBase ? m_foreignTaxCreditBase() : 0.0;
}

bool CProvincialTaxManager::claimsForeignTaxCredit(const AfterExchInputs &in)
{
    return in.t1.getMainTaxProvince() == m_nProvince;
}

void CProvincialTaxManager::calcAfterForeignTaxCredit(const AfterExchInputs &) { }

void CProvincialTaxManager::calcAfterSplitIncomeTax(const AfterExchInputs &) { }

int CProvincialTaxManager::beforeCalcFormData(int, CTaxData_Form *)
{
    return 0;
}

int CProvincialTaxManager::afterCalcFormData(int, CTaxData_Form *)
{
    return 0;
}

void CProvincialTaxManager::CalcBenefit(bool, TaxData_T1New *, TaxData_T1KSNew *) { }

void CProvincialTaxManager::ExchangeCoupledInfoAfterCalcTaxableIncome(CProvincialTaxManager *) { }

void CProvincialTaxManager::ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager *spouse)
{
    ProvincialSch2Data *s2 = spouseExchangeSch2();
    if (!s2 || !spouse)
        return;
    const CreditLinesHeld held(*spouse);
    s2->takeSpouseAmounts(*spouse);
    s2->takeSpouseDeductions(*spouse);
}

void CProvincialTaxManager::familyClaims(OnceAFamilyClaim::Entries &claims) const
{
    for (const auto &form : m_familyClaimForms)
        form(claims);
}

ProvincialSch2Data *CProvincialTaxManager::spouseExchangeSch2()
{
    return m_exchangeSch2 ? m_exchangeSch2() : nullptr;
}

void CProvincialTaxManager::ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(
    CProvincialTaxManager *spouse)
{
    const SpouseReductionLines lines = spouseReductionLines();
    if (!lines.spouseUnused)
        return;
    // A person who claims the reduction takes none of the spouse's; the next pass uses it.
    double unused = 0.0;
    if (!lines.form->m_bClaimsReduction && spouse
        && !spouse->getProvAmountClaimed(lines.unusedCode, unused))
        unused = 0.0;
    *lines.spouseUnused = unused;
}

void CProvincialTaxManager::leaveLowIncomeReductionTo(CProvincialTaxManager *filer)
{
    const SpouseReductionLines own = spouseReductionLines();
    if (!own.form)
        return;
    // Each province's reduction is its own.
    const SpouseReductionLines filers = filer && filer->getProvince() == getProvince()
        ? filer->spouseReductionLines()
        : SpouseReductionLines {};
    own.form->m_bReductionLeftToSpouse
        = filers.form && filers.ownClaim->IsChecked() && filers.form->mayTakeLowIncomeReduction();
    if (filers.form)
        filers.form->m_bReductionLeftToSpouse = false;
}

void CProvincialTaxManager::nameAmountsAwaitingSpouseIncome(std::vector<QString> &named)
{
    const int province = getProvince();
    if (!m_year || province <= Province::None || province > Province::Last)
        return;
    const QString name = QString::fromLatin1(Global_Provs_Info[province].name);
    const auto money = [](double amount) {
        return formatMoney(amount, 2, MoneyGrouping::Thousands);
    };
    constexpr int spouseAmountCode = 5812;
    const CFloatField *spouseAmount = taxFormLines().line(spouseAmountCode);
    if (spouseAmount && isPositiveAmount(spouseAmount->value))
        named.push_back(QStringLiteral("the %1 spouse amount on line 58120 (%2)")
                            .arg(name, money(spouseAmount->value)));
    const CFloatField *reduction = m_familyIncomeReduction ? m_familyIncomeReduction() : nullptr;
    if (reduction && isPositiveAmount(reduction->value))
        named.push_back(QStringLiteral("the %1 low-income tax reduction (%2)")
                            .arg(name, money(reduction->value)));
}

bool CProvincialTaxManager::takesLowerIncomeClaim(const TaxData_T1New &t1) const
{
    return takesCoupleClaim(
        t1, t1.fld_236.value, t1.fld_ws_spouseinc.fld_SpouseIncomeLine236.value, true);
}

bool CProvincialTaxManager::takesHigherIncomeClaim(const TaxData_T1New &t1) const
{
    return takesCoupleClaim(
        t1, t1.fld_236.value, t1.fld_ws_spouseinc.fld_SpouseIncomeLine236.value, false);
}

bool CProvincialTaxManager::takesLowerTaxableIncomeClaim(const TaxData_T1New &t1) const
{
    return takesCoupleClaim(
        t1, t1.fld_260.value, t1.fld_ws_spouseinc.fld_SpouseIncomeLine260.value, true);
}

bool CProvincialTaxManager::takesCoupleClaim(
    const TaxData_T1New &t1, double own, double spouse, bool lowerIncome) const
{
    if (!t1.HasSpouse())
        return true;
    if (amountsDiffer(own, spouse))
        return amountExceeds(spouse, own) == lowerIncome;
    // Only the spouse of a coupled return is told so; a return filed alone is the filer's.
    return !m_bCoupledSpouse;
}

CProvincialTaxManager::SpouseReductionLines CProvincialTaxManager::spouseReductionLines()
{
    return m_reduction ? m_reduction() : SpouseReductionLines {};
}

bool CProvincialTaxManager::IsEligibleForElectronicFile()
{
    return false;
}

bool CProvincialTaxManager::getProvAmountClaimed(int code, double &value)
{
    if (!m_year)
        return false;
    value = 0.0;
    if (const std::optional<bool> own = ownAmountClaimed(code, value))
        return *own;
    const CFloatField *line
        = code == UnusedTuitionCode ? unusedTuitionLine() : claimedCreditLine(code);
    if (!line)
        return false;
    value = line->value;
    return true;
}

bool CProvincialTaxManager::getProvAmountClaimed(int code, int &value)
{
    if (m_year)
        value = 0;
    if (!m_reduction || code != m_reductionClaimCode)
        return false;
    const CProvinceTaxData_Form *form = m_reduction().form;
    if (!form)
        return false;
    value = form->m_bClaimsReduction ? 1 : 0;
    return true;
}

bool CProvincialTaxManager::getProvAmountClaimed(int, CString &)
{
    return false;
}

bool CProvincialTaxManager::setProvAmountClaimed(int code, double value)
{
    CFloatField *line = code == UnusedTuitionCode ? unusedTuitionLine() : nullptr;
    if (!line)
        return false;
    *line = value;
    return true;
}

const CFloatField *CProvincialTaxManager::claimedCreditLine(int code)
{
    if (m_heldCreditLines)
        return m_heldCreditLines->claimed(code);
    return taxFormLines().claimed(code);
}

CFloatField *CProvincialTaxManager::unusedTuitionLine()
{
    return m_unusedTuition ? m_unusedTuition() : nullptr;
}

std::optional<bool> CProvincialTaxManager::ownAmountClaimed(int, double &)
{
    return std::nullopt;
}

void CProvincialTaxManager::Validate(std::list<CString> &messages,
    TaxData_T1New *t1,
    TaxData_Sch2 *sch2,
    TaxData_Sch5 *,
    TaxData_Sch9 *sch9,
    TaxData_Sch11 *sch11,
    TaxData_T691New *,
    TaxData_T1206New *)
{
    if (!m_claimLines)
        return;
    const ClaimLines lines = m_claimLines();
    const bool withTaxForm = lines.first && t1;
    if (!withTaxForm && m_checksNeedTaxForm)
        return;
    const Checks checks {messages, t1, sch2, sch9, sch11};
    if (withTaxForm) {
        if (m_adoptionCheck)
            m_adoptionCheck(checks);
        checksBeforeDisability(checks);
        appendUnlessClaimedTogether(messages,
            t1->fld_316.value,
            lines.first->value,
            "Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 "
            "of Provincial Tax Form at the same time.");
    }
    checksBeforeMedical(checks);
    if (withTaxForm)
        appendUnlessClaimedTogether(messages,
            t1->fld_330.value,
            lines.second->value,
            "Medical expenses amount must be claimed in field 330 of Federal Schedule 1 and field "
            "5868 of Provincial Tax Form at the same time.");
    checksBeforeSchedules(checks);
    const ClaimLines sch2Lines = m_sch2Lines ? m_sch2Lines() : ClaimLines {};
    validateSchedulePartners(messages,
        m_nProvince,
        sch2,
        sch2Lines.first != nullptr,
        sch2Lines.first ? sch2Lines.first->value : 0.0,
        sch2Lines.second ? sch2Lines.second->value : 0.0,
        nullptr,
        false);
    checksBetweenSchedules(checks);
    validateSchedulePartners(messages,
        m_nProvince,
        nullptr,
        false,
        0.0,
        0.0,
        sch11,
        m_slots.remembered(m_sch11) != nullptr);
    checksAfterSchedules(checks);
}

void CProvincialTaxManager::checkAdoption(
    const Checks &checks, ENUMTYPE_PROVINCE mainProvince, double provincial, const char *text) const
{
    if (!checks.t1->HasSpouse() && mainProvince == m_nProvince)
        appendUnlessClaimedTogether(checks.messages, checks.t1->fld_313.value, provincial, text);
}

void CProvincialTaxManager::checksBeforeDisability(const Checks &) { }

void CProvincialTaxManager::checksBeforeMedical(const Checks &) { }

void CProvincialTaxManager::checksBeforeSchedules(const Checks &) { }

void CProvincialTaxManager::checksBetweenSchedules(const Checks &) { }

void CProvincialTaxManager::checksAfterSchedules(const Checks &) { }

void CProvincialTaxManager::ValidateWithCoupled(std::list<CString> &, CProvincialTaxManager *) { }

bool CProvincialTaxManager::AnyMsgBeforeNetfile(
    TaxData_T1New *t1, TaxData_Sch11 *sch11, std::list<CString> &messages)
{
    if (!m_year)
        return false;
    const CFloatField *transfer = tuitionTransferLine();
    if (sch11 && transfer)
        ProvincialSch11Data::warnUnmatchedTransfer(
            sch11->fld_transferamt.value, transfer->value, messages);
    ownMessagesBeforeNetfile(t1, messages);
    return true;
}

const CFloatField *CProvincialTaxManager::tuitionTransferLine()
{
    return m_tuitionTransfer ? m_tuitionTransfer() : nullptr;
}

void CProvincialTaxManager::ownMessagesBeforeNetfile(TaxData_T1New *, std::list<CString> &) { }

void CProvincialTaxManager::UpdateT1KST2203(
    TaxData_T1KSNew *t1ks, TaxData_T2203 *t2203, TaxData_Sch5 *sch5, TaxData_Sch9 *sch9)
{
    if (!m_year)
        return;
    const ProvincialCreditLines lines = taxFormLines();
    if (m_summaryNeedsTaxForm && !lines.hasForm())
        return;
    if (t1ks) {
        lines.copyToSummary(*t1ks);
        copyOwnLinesToT1KS(*t1ks);
        if (const std::optional<SummarySch2> s2 = summarySch2()) {
            t1ks->fld_5901 = s2->line5901;
            t1ks->fld_5902 = s2->line5902;
            t1ks->fld_5903 = s2->line5903;
            t1ks->fld_5905 = s2->line5905;
            t1ks->fld_5907 = s2->line5907;
            t1ks->fld_5909 = s2->line5909;
            t1ks->fld_5912 = s2->line5912;
        }
        const std::optional<SummarySch11> s11 = summarySch11();
        if (s11) {
            t1ks->fld_5914 = s11->line5914;
            t1ks->fld_5916 = s11->line5916;
            t1ks->fld_5918 = s11->line5918;
            t1ks->fld_5920 = s11->line5920;
        }
        t1ks->fld_Tuition_Unused_Prov = s11 ? s11->unused : 0.0;
    }
    if (t2203)
        lines.fillColumn(*t2203, sch5, sch9, *m_year);
}

ProvincialCreditLines CProvincialTaxManager::taxFormLines()
{
    return m_creditLines ? m_creditLines() : ProvincialCreditLines {};
}

std::optional<CProvincialTaxManager::SummarySch2> CProvincialTaxManager::summarySch2()
{
    const ProvincialSch2Data *s2 = m_ownSch2 ? m_ownSch2() : nullptr;
    if (!s2)
        return std::nullopt;
    const ProvincialSch2Data::Transfers amounts = s2->transfers();
    return SummarySch2 {
        amounts.age, amounts.pension, amounts.disability, amounts.tuition, s2->fld_59120.value};
}

std::optional<CProvincialTaxManager::SummarySch11> CProvincialTaxManager::summarySch11()
{
    return m_sch11Summary ? m_sch11Summary() : std::nullopt;
}

std::optional<CProvincialTaxManager::SummarySch11> CProvincialTaxManager::monthlySch11(
    const ProvincialSch11Data *sch11)
{
    if (!sch11)
        return std::nullopt;
    return SummarySch11 {sch11->fld_21.value,
        sch11->fld_2.value,
        sch11->fld_3.value,
        sch11->fld_4.value,
        sch11->fld_20.value};
}

std::optional<CProvincialTaxManager::SummarySch11> CProvincialTaxManager::carriedSch11(
    const ProvincialCarriedSch11 *sch11)
{
    if (!sch11)
        return std::nullopt;
    return SummarySch11 {sch11->fld_16.value};
}

void CProvincialTaxManager::copyOwnLinesToT1KS(TaxData_T1KSNew &) { }

void CProvincialTaxManager::GetIncomeThresholds(std::list<double> &thresholds)
{
    m_taxStairs.GetIncomeThresholds(thresholds);
}

bool CProvincialTaxManager::IsNonRefTaxCreditAllUsed()
{
    if (!m_taxLeft)
        return true;
    const CFloatField *line = m_taxLeft();
    return line && isPositiveAmount(line->value);
}

void CProvincialTaxManager::InitNewFormData(CTaxData_Form *, TaxData_T1New *) { }

std::optional<bool> CProvincialTaxManager::adoptedChildClaimed(
    const DataWSAdoptionExpense *worksheet, int code, double &value)
{
    constexpr int firstChildCode = 583301;
    if (code < firstChildCode || code >= firstChildCode + DataWSAdoptionExpense::ChildCount)
        return std::nullopt;
    if (!worksheet)
        return false;
    value = worksheet->fld_child[code - firstChildCode].value;
    return true;
}
