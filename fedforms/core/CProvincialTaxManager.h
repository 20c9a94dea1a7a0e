#pragma once

#include "CProvinceTaxData_Form.h"
#include "CString.h"
#include "EnumTypes.h"
#include "OnceAFamilyClaim.h"
#include "ProvincialCreditLines.h"
#include "ProvincialFormSlots.h"
#include "STRUCT_TAX_STAIRS_JURISDICTION.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <list>
#include <optional>
#include <type_traits>
#include <vector>

class CBoolField;
class CFloatField;
class CPercentField;
class ProvincialCarriedSch11;
class ProvincialSch11Data;
class ProvincialSch2Data;
class CStringField;
class CProvinceTaxData_Form;
class DataWSAdoptionExpense;
class CTaxData_Form;
class CWSDepAmtData;
class CWSDividendTaxCreditData;
struct ProvincialYear;
class CTaxData_Schedule_3;
class CTaxData_T1219;
class ProvincialSch11Data;
class DependantInfoStruct;
class ProvincialSch2Data;
class TaxData_Sch11;
class TaxData_Sch2;
class TaxData_Sch4;
class TaxData_Sch5;
class TaxData_Sch9;
class TaxData_T1206New;
class TaxData_T1KSNew;
class TaxData_T1New;
class TaxData_T2017New;
class TaxData_T2203;
class TaxData_T2209_2036;
class TaxData_T691New;

// Which default schedule hooks of a manager answer only while the 428 form is there
// (CProvincialTaxManager::setSchedules). Outside the manager: clang takes a nested struct's
// member initializers for a default argument only once the enclosing class is complete.
struct ProvincialScheduleNeeds
{
    bool exchangeNeedsTaxForm = false; // spouseExchangeSch2
    bool unusedTuitionNeedsTaxForm = false; // unusedTuitionLine
};

// How the default takeSpouseSchedule2 prorates and drops amounts
// (CProvincialTaxManager::setSpouseTransferLine).
struct ProvincialSpouseTransferRules
{
    bool periodFromT1 = false;
    // False where a typed age amount is never dropped, even on a return of one.
    bool dropsTypedAge = true;
};

// Base of every provincial and territorial tax manager. The program reaches a provincial library
// only through these virtual operations; every default body lives in libfedforms, so all the
// libraries share one set of defaults and a manager overrides only what its jurisdiction needs.
class CProvincialTaxManager
{
public:
    explicit CProvincialTaxManager(ENUMTYPE_PROVINCE province);
    CProvincialTaxManager(const CProvincialTaxManager &) = delete;
    CProvincialTaxManager &operator=(const CProvincialTaxManager &) = delete;
    virtual ~CProvincialTaxManager();

    // Stores the family's dependants, then lets the manager fill its bracket table.
    void setDepInfo(DependantInfoStruct *depInfo);
    // Either pointer may be null; managers test them before use.
    void setTaxFormInfo(TaxData_T1New *t1, TaxData_Sch5 *sch5);

    // The virtual operations below keep the slot order every provincial library was built with.
    virtual ENUMTYPE_PROVINCE getProvince();
    virtual void SetTaxReturnDefaultValues(TaxData_T1New *t1, TaxData_Sch5 *sch5);
    virtual void SyncDepInfo();
    virtual void SyncDepSelToSch1(TaxData_T1New *t1);
    // By default a form of one of m_slots' ids; forget is not looked at: the form is deleted
    // either way, and the remembered one never stays behind as a dangling slot.
    virtual CTaxData_Form *NewFormData(ENUMTYPE_FORM formId, bool keep);
    // True when the manager recognised and deleted the form; otherwise the caller deletes it.
    virtual bool FreeFormData(CTaxData_Form *form, bool forget);
    virtual int ActivateForm(ENUMTYPE_FORM formId);
    // The manager's form that goes with the federal form, 0 when none. By default the province's
    // Schedule 2 and Schedule 11 and the federal ones, each found from the other.
    virtual ENUMTYPE_FORM FindRelatedForm1(ENUMTYPE_FORM federalFormId);
    // By default the interview set with setInterview, null for a manager without one. The
    // program frees the old answers first; one it still held must not be deleted under it.
    virtual CTaxData_Form *NewWizardData();
    // True once the interview is freed; a provincial manager without one has nothing to free.
    virtual bool FreeWizardData();
    virtual int ActivateWizard(unsigned int *wizardId);
    // By default every answer linked with linkAnswer, into its form line and back.
    virtual void ReadDataFromWizards();
    virtual void WriteDataToWizards();
    // Adds the jurisdiction's brackets to m_taxStairs, lowest threshold first; by default those
    // of the year table the manager was given, refilled from scratch at every call.
    virtual void initTaxStairs();
    virtual double CalcSpouseTaxIncForS2(double spouseTaxableIncome, double &tax);
    virtual bool existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(
        TaxData_Sch5 *sch5, double amount);
    virtual void CalcLoggingCredit(TaxData_T1New *t1);
    virtual void CalcProvCredit(TaxData_T1New *t1,
        TaxData_T2203 *t2203,
        TaxData_Sch5 *sch5,
        const std::list<TaxData_T2209_2036 *> &t2209List);
    // By default the 428 form's disability claim box and the T1's line 31600 one are made
    // equal, the one on the form just edited winning; nothing when the change came from the
    // interview.
    virtual void ExchangeDataBeforeCalc(bool fromInterview, int changedFormId, TaxData_T1New *t1);
    virtual void CalcProvTax_BeforeExchData(TaxData_T1New *t1,
        TaxData_Sch2 *sch2,
        CTaxData_Schedule_3 *schedule3,
        TaxData_Sch4 *sch4,
        TaxData_Sch5 *sch5,
        TaxData_Sch9 *sch9,
        TaxData_Sch11 *sch11,
        TaxData_T1206New *t1206,
        const std::list<TaxData_T2209_2036 *> &t2209List,
        TaxData_T691New *t691,
        CTaxData_T1219 *t1219);
    virtual void CalcProvTax_AfterExchData(TaxData_T1New *t1,
        TaxData_T2203 *t2203,
        TaxData_Sch2 *sch2,
        CTaxData_Schedule_3 *schedule3,
        TaxData_Sch9 *sch9,
        TaxData_T1206New *t1206,
        const std::list<TaxData_T2209_2036 *> &t2209List,
        TaxData_T691New *t691,
        CTaxData_T1219 *t1219,
        TaxData_T2017New *t2017);
    virtual int beforeCalcFormData(int formId, CTaxData_Form *form);
    virtual int afterCalcFormData(int formId, CTaxData_Form *form);
    virtual void CalcBenefit(bool gstComputed, TaxData_T1New *t1, TaxData_T1KSNew *t1ks);
    virtual void ExchangeCoupledInfoAfterCalcTaxableIncome(CProvincialTaxManager *spouse);
    // By default fills the province's Schedule 2 with the spouse's amounts and deductions.
    virtual void ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager *spouse);
    virtual void ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(
        CProvincialTaxManager *spouse);
    // Only one of a couple claims the low-income reduction, whose box a new form ticks: of two
    // who may, the filer claims and the spouse takes the part the filer cannot use. Chosen on
    // every pass before the province's tax; both boxes stay as the persons set them.
    virtual void leaveLowIncomeReductionTo(CProvincialTaxManager *filer);
    // A return that joins a couple as the spouse's gives up the claims only one of a couple makes
    // that it was started with, where the filer's return makes them too: a new return starts
    // ticked for them, and of two claims the filer's would stand anyway.
    virtual void leaveStartingClaimsTo(const CProvincialTaxManager &filer);
    // What a return filed alone claims of the province as if the spouse had no income while
    // the spouse's net income is not entered: the spouse amount (line 58120) and a reduction
    // worked on the family's net income, each named with its amount.
    void nameAmountsAwaitingSpouseIncome(std::vector<QString> &named);
    // Whether the person is the spouse of a coupled return; the return model says so at the
    // start of each calculation.
    void setCoupledSpouse(bool spouse) { m_bCoupledSpouse = spouse; }
    bool isCoupledSpouse() const { return m_bCoupledSpouse; }
    // Appends the claims only one of a couple makes that the manager's forms hold.
    void familyClaims(OnceAFamilyClaim::Entries &claims) const;
    // A claim only one of a couple makes goes to the one with the lower net income (line
    // 23600), the filer where the two are equal; a person without a spouse makes it. The
    // spouse's income is the T1's spouse figure: the spouse's own in a coupled return, the one
    // typed on the spouse income worksheet in a return filed alone.
    bool takesLowerIncomeClaim(const TaxData_T1New &t1) const;
    // The same for a claim that goes to the one with the higher net income, or the lower
    // taxable income (line 26000).
    bool takesHigherIncomeClaim(const TaxData_T1New &t1) const;
    bool takesLowerTaxableIncomeClaim(const TaxData_T1New &t1) const;
    virtual bool IsEligibleForElectronicFile();
    // Line 1 of the provincial Schedule 11, which the return model hands in and out.
    static constexpr int UnusedTuitionCode = 11001;
    // False for a code that is not the manager's own. A provincial manager (one with a year
    // table) then answers 0; the base alone leaves the value as it was.
    virtual bool getProvAmountClaimed(int code, double &value);
    virtual bool getProvAmountClaimed(int code, int &value);
    virtual bool getProvAmountClaimed(int code, CString &value);
    virtual bool setProvAmountClaimed(int code, double value);
    // By default the claims the 428 form and the T1 make together (disability, medical), then
    // the Schedules 2 and 11 in pairs, with the province's own checks in the hooks between.
    virtual void Validate(std::list<CString> &messages,
        TaxData_T1New *t1,
        TaxData_Sch2 *sch2,
        TaxData_Sch5 *sch5,
        TaxData_Sch9 *sch9,
        TaxData_Sch11 *sch11,
        TaxData_T691New *t691,
        TaxData_T1206New *t1206);
    virtual void ValidateWithCoupled(std::list<CString> &messages, CProvincialTaxManager *spouse);
    // By default the tuition transfer of tuitionTransferLine against line 32700, then the
    // province's own messages; true for a provincial manager, which never stops the filing.
    virtual bool AnyMsgBeforeNetfile(
        TaxData_T1New *t1, TaxData_Sch11 *sch11, std::list<CString> &messages);
    virtual void UpdateT1KST2203(
        TaxData_T1KSNew *t1ks, TaxData_T2203 *t2203, TaxData_Sch5 *sch5, TaxData_Sch9 *sch9);
    // Appends; the optimiser's list already holds the federal thresholds.
    virtual void GetIncomeThresholds(std::list<double> &thresholds);
    // True by default; a manager with a 428 form: true when the form's tax-left line is positive.
    virtual bool IsNonRefTaxCreditAllUsed();
    // A form of the manager just made for the person, not read from a file: it takes the
    // person's defaults. Nothing by default.
    virtual void InitNewFormData(CTaxData_Form *form, TaxData_T1New *t1);

    // Public because a manager reads them on its spouse's manager in the coupled exchanges.
    TaxData_T1New *m_pTaxFormT1 = nullptr;
    TaxData_Sch5 *m_pTaxFormSch5 = nullptr;
    ENUMTYPE_PROVINCE m_nProvince;
    STRUCT_TAX_STAIRS_JURISDICTION m_taxStairs;
    DependantInfoStruct *m_pDepInfo = nullptr;

protected:
    // Hooks of the default get/setProvAmountClaimed.
    // The 428 form's line with the code, null without the form or without such a line; by
    // default the claimed lines of taxFormLines().
    virtual const CFloatField *claimedCreditLine(int code);
    // Line 1 of the province's Schedule 11, null while the return cannot hand it in or out.
    virtual CFloatField *unusedTuitionLine();
    // A code the province answers by a rule of its own, before the others; nullopt for the rest.
    virtual std::optional<bool> ownAmountClaimed(int code, double &value);
    // Codes 583301 onwards ask for one adopted child's amount on the line 58330 worksheet; false
    // without the worksheet, nullopt for any other code.
    static std::optional<bool> adoptedChildClaimed(
        const DataWSAdoptionExpense *worksheet, int code, double &value);

    // Hooks of the default UpdateT1KST2203, which copies the credit lines, the Schedule 2 and
    // Schedule 11 lines and the province's own lines to the tax result form, then fills the
    // province's T2203 column.
    // The province's credit-line table bound to its 428 form; empty without the form.
    virtual ProvincialCreditLines taxFormLines();
    // Lines 5901 to 5912 of the tax result form from the province's Schedule 2.
    struct SummarySch2
    {
        double line5902 = 0.0;
        double line5905 = 0.0;
        double line5907 = 0.0;
        double line5909 = 0.0;
        double line5912 = 0.0;
        double line5901 = 0.0;
        double line5903 = 0.0;
    };
    // Nullopt without the schedule, which leaves those lines as they are. By default the
    // transfer lines of the Schedule 2 of setSchedules and its line 59120.
    virtual std::optional<SummarySch2> summarySch2();
    // A Schedule 2 whose lines 1, 2, 3 and 59120 give lines 5902, 5905, 5907 and 5912, and
    // line 4 line 5909 where the province shows it; nullopt without the schedule.
    template <class Sch2>
    static std::optional<SummarySch2> numberedSch2(
        const Sch2 *sch2, CFloatField Sch2::*line4 = nullptr)
    {
        if (!sch2)
            return std::nullopt;
        return SummarySch2 {sch2->fld_1.value,
            sch2->fld_2.value,
            sch2->fld_3.value,
            line4 ? (sch2->*line4).value : 0.0,
            sch2->fld_59120.value};
    }
    // The unused provincial tuition amount and lines 5914 to 5920 of the tax result form from
    // the province's Schedule 11; a schedule that only carries amounts forward shows 0 on them.
    struct SummarySch11
    {
        double unused = 0.0;
        double line5914 = 0.0;
        double line5916 = 0.0;
        double line5918 = 0.0;
        double line5920 = 0.0;
    };
    // Nullopt without the schedule: the unused amount is then 0 and the lines stay as they are.
    // By default those of monthlySch11 or carriedSch11 for a Schedule 11 of setSchedules of
    // their kind.
    virtual std::optional<SummarySch11> summarySch11();
    // The lines of a Schedule 11 that counts months of study, nullopt without one.
    static std::optional<SummarySch11> monthlySch11(const ProvincialSch11Data *sch11);
    // A Schedule 11 that only carries amounts forward, nullopt without one.
    template <class Sch11>
    static std::optional<SummarySch11> carriedSch11(const Sch11 *sch11, CFloatField Sch11::*unused)
    {
        if (!sch11)
            return std::nullopt;
        return SummarySch11 {(sch11->*unused).value};
    }
    // The same for a schedule numbered as the carry-forward form is: line 16 carries forward.
    static std::optional<SummarySch11> carriedSch11(const ProvincialCarriedSch11 *sch11);
    // Lines of the province's other forms (its 479 credits, its benefits); by default none.
    virtual void copyOwnLinesToT1KS(TaxData_T1KSNew &t1ks);
    // For a province that copies nothing at all to the tax result form while its 428 form is
    // missing; the others copy their schedules and other forms without it.
    void requireTaxFormForSummary() { m_summaryNeedsTaxForm = true; }

    // Shared steps of the provincial credit and benefit forms. The family income's lines 21300
    // and 11700 with the RDSP repayment and income, the person's and the spouse's.
    static void takeFamilyIncomeAdjustments(const TaxData_T1New &t1,
        CFloatField &repayments,
        CFloatField &spouseRepayments,
        CFloatField &benefits,
        CFloatField &spouseBenefits);
    // The same onto a form that keys them as the credit forms and 428 forms do.
    template <class Form>
    static void takeFamilyIncomeAdjustments(const TaxData_T1New &t1, Form &form)
    {
        takeFamilyIncomeAdjustments(
            t1, form.fld_t1_213, form.fld_spouse_t1_213, form.fld_UCCB, form.fld_spouse_UCCB);
    }
    // A side form's claim onto the line of the form that takes it: calculate works the side form
    // out and gives its claim back. Without the side form the line is 0, so a stale amount
    // never reduces the tax.
    template <class SideForm, class Calculate>
    static void takeClaim(SideForm *form, CFloatField &line, Calculate calculate)
    {
        if (form)
            line = calculate(*form);
        else
            line.value = 0.0;
    }
    // The filer's name, SIN and address as a credit form prints them.
    static void takeFilerIdentity(
        const TaxData_T1New &t1, CStringField &name, CStringField &sin, CStringField &address);

    // Line 7 of a provincial Schedule 11: the taxable income or, above the first bracket, the
    // income whose tax at the lowest rate equals the tax on it; plus the split income of T1206.
    double sch11IncomeLimit(
        double taxableIncome, double taxOnIncome, const TaxData_T1206New *t1206) const;
    // Line 2 and the months of a monthly-rate Schedule 11 from the federal one, 0 without it.
    static void takeFederalSch11(ProvincialSch11Data &s11, const TaxData_Sch11 *sch11);
    // The same onto a schedule of the province's own; allFullTime stays as it is without it.
    static void takeFederalSch11(const TaxData_Sch11 *sch11,
        CFloatField &amount,
        CFloatField &partTimeMonths,
        CFloatField &fullTimeMonths,
        bool &allFullTime);

    // The spouse's facts onto the province's Schedule 2 before the exchange: age, net income,
    // the right to claim, the federal line 35500 on line 59050 and the spouse's taxable income
    // as the province's brackets count it.
    void takeSpouseFacts(ProvincialSch2Data &s2,
        CFloatField &pension,
        CFloatField &spouseTaxableIncome,
        const TaxData_T1New &t1,
        const TaxData_Sch2 *sch2);
    // The Schedule 2 worked out with the spouse's age amount over the whole year, the typed age
    // amount dropped first when asked; returns the transfer, not yet prorated.
    double workOutSpouseSch2(ProvincialSch2Data &s2, double daysInYear, bool dropTypedAgeAmount);
    // The spouse's age amount (their line 58080) over a year of the days: the federal formula
    // with the province's amount, threshold and rate, where the province adds nothing to it.
    virtual double spouseAgeAmount(const ProvincialSch2Data &s2, int days) const;
    // Only an immigrant spouse on a return of one may have line 1 typed over.
    static bool dropsTypedSpouseAge(const TaxData_T1New &t1);

    // Hooks of the default CalcProvTax_BeforeExchData, which takes the T1 and the schedules onto
    // the 428 form and works it out up to the spouse exchange. Each step is called in this order.
    struct BeforeExchInputs
    {
        TaxData_T1New &t1;
        TaxData_Sch2 *sch2;
        CTaxData_Schedule_3 *schedule3;
        TaxData_Sch4 *sch4;
        TaxData_Sch5 *sch5;
        TaxData_Sch9 *sch9;
        TaxData_Sch11 *sch11;
        TaxData_T1206New *t1206;
        TaxData_T691New *t691;
        CTaxData_T1219 *t1219;
    };
    // The 428 form's lines every province takes from the T1 the same way.
    struct BeforeExchLines
    {
        CProvinceTaxData_Form *form = nullptr;
        // Line 26000 and its bracket.
        CFloatField *taxableIncome = nullptr;
        CFloatField *bracketThreshold = nullptr;
        CFloatField *bracketRate = nullptr;
        CFloatField *taxBelow = nullptr;
        // Lines 30800, 30800 (RC269), 31000, 31200, 31700, 31400 (capped), 31900, 40427.
        CFloatField *cppEmployee = nullptr;
        CFloatField *cppEmployeeRc269 = nullptr;
        CFloatField *cppSelfEmployed = nullptr;
        CFloatField *employmentInsurance = nullptr;
        CFloatField *selfEmployedInsurance = nullptr;
        CFloatField *pensionIncome = nullptr;
        CFloatField *studentLoanInterest = nullptr;
        CFloatField *minimumTaxCarryOver = nullptr;
        CWSDividendTaxCreditData *dividends = nullptr;
        // Line 23600, and the spouse's net income for the spouse amount.
        CFloatField *netIncome = nullptr;
        CFloatField *spouseNetIncome = nullptr;
        // The spouse amount claimed on Schedule 5 and the dependant of line 58160; without them
        // the province takes its dependants itself.
        CBoolField *spouseAmountClaimed = nullptr;
        CWSDepAmtData *eligibleDependant = nullptr;
        // Schedule 9's total gifts and its line 34700.
        CFloatField *giftsFromSch9 = nullptr;
        CFloatField *giftsLine34700 = nullptr;
    };
    // Lines without the form: the manager then calculates nothing before the exchange.
    virtual BeforeExchLines beforeExchLines();
    // The province's other inputs, taken once the common lines and the T1 facts are in.
    virtual void takeOwnT1Lines(const BeforeExchInputs &in);
    // The form up to its Schedule 11, and the Schedule 11.
    virtual void calcBeforeSpouseSchedule2(const BeforeExchInputs &in);
    // The spouse's figures onto the province's Schedule 2, for the exchange; by default the
    // spouse's facts onto its pension and spouse income lines.
    virtual void prepareSpouseSchedule2(const BeforeExchInputs &in);

    // Hooks of the default CalcProvTax_AfterExchData, which takes the 428 form from the
    // spouse's Schedule 2 to the tax on T1 line 42800. Each step is called in this order.
    struct AfterExchInputs
    {
        TaxData_T1New &t1;
        TaxData_T2203 *t2203;
        TaxData_Sch2 *sch2;
        CTaxData_Schedule_3 *schedule3;
        TaxData_T1206New *t1206;
        TaxData_T691New *t691;
        TaxData_T2017New *t2017;
    };
    // The 428 form's lines the common steps fill or read; a null line is one the form lacks.
    struct AfterExchLines
    {
        CProvinceTaxData_Form *form = nullptr;
        CFloatField *medicalExpenses = nullptr;
        CFloatField *dependantsMedical = nullptr;
        CFloatField *splitIncomeTaxBeforeCredits = nullptr;
        CFloatField *minimumTaxCarryOver = nullptr;
        CFloatField *t2203Share = nullptr;
        CPercentField TaxData_T2203::*t2203Column = nullptr;
        CFloatField *foreignTaxCredit = nullptr;
        CFloatField *disability = nullptr;
        CFloatField *disabilityTransfer = nullptr;
        // The tax T1206 reads and replaces, and the tax added to line 42800.
        CFloatField *splitIncomeTax = nullptr;
        CFloatField *tax = nullptr;
    };
    // Lines without the form: the manager then calculates nothing after the exchange.
    virtual AfterExchLines afterExchLines();
    // The spouse's Schedule 2 onto the 428 form's transfer line.
    virtual void takeSpouseSchedule2(const AfterExchInputs &in, double daysInYear);
    // Lines 58689 and 58729; by default the T1's expenses and the year's rate and floor, or the
    // T1's lines where the year takes them as they stand.
    virtual void takeMedicalExpenses(const AfterExchInputs &in, const AfterExchLines &lines);
    // The province's steps between the split income tax and the minimum tax carry-over.
    virtual void calcBeforeMinimumTaxCarryOver(const AfterExchInputs &in);
    // The T691 amount the 428 form carries; by default the positive carry-over to add.
    virtual double minimumTaxCarryOver(const TaxData_T691New &t691);
    virtual void calcBeforeForeignTaxCredit(const AfterExchInputs &in);
    // The base of T2036 line 4c, read once the form is calculated up to the credit.
    virtual double foreignTaxCreditBase();
    // By default only the province of the main residence claims T2036.
    virtual bool claimsForeignTaxCredit(const AfterExchInputs &in);
    // The province's credit forms and the tax before the split income step.
    virtual void calcAfterForeignTaxCredit(const AfterExchInputs &in);
    virtual void calcAfterSplitIncomeTax(const AfterExchInputs &in);

    // Hook of the default ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption: the
    // 428 form with its own low-income reduction box (the person's answer), the line taking the
    // part of the spouse's reduction the spouse does not use, and the code the spouse's manager
    // answers it by.
    struct SpouseReductionLines
    {
        CProvinceTaxData_Form *form = nullptr;
        const CBoolField *ownClaim = nullptr;
        CFloatField *spouseUnused = nullptr;
        int unusedCode = 0;
    };
    // Lines without the form: the exchange then changes nothing. By default those of
    // setLowIncomeReduction.
    virtual SpouseReductionLines spouseReductionLines();

    // The jurisdiction's amounts for the year; a manager without one fills no brackets.
    void setYear(const ProvincialYear &year) { m_year = &year; }
    const ProvincialYear *m_year = nullptr;

    // The province's own Schedule 2 and Schedule 11; a manager without them relates no forms.
    void setSchedules(ENUMTYPE_FORM sch2, ENUMTYPE_FORM sch11)
    {
        m_sch2 = sch2;
        m_sch11 = sch11;
    }

    // A form of the manager that holds claims only one of a couple makes (its familyClaims),
    // remembered in member.
    template <class Form>
    void addFamilyClaims(Form *&form)
    {
        m_familyClaimForms.push_back([&form](OnceAFamilyClaim::Entries &claims) {
            if (form)
                form->familyClaims(claims);
        });
    }

    // Schedule 2 spouse exchange: the province's Schedule 2 it fills, null while there is none
    // to fill.
    virtual ProvincialSch2Data *spouseExchangeSch2();

    // Manager plumbing: the forms the manager makes, each remembered in the manager's member,
    // and the interview answers, made as Interview and held in member until freed.
    ProvincialFormSlots m_slots;
    // The 428 form, which is also made by a slot: the line whose positive amount says the
    // non-refundable credits left tax to pay, and the disability worksheet, whose claim box
    // follows the T1's line 31600 worksheet.
    template <class TaxForm, class Line, class Worksheet>
    void setTaxForm(ENUMTYPE_FORM id, TaxForm *&form, Line taxLeft, Worksheet disability)
    {
        m_slots.add(id, form);
        m_taxFormId = id;
        m_taxLeft = [&form, taxLeft]() -> const CFloatField * {
            return form ? &(form->*taxLeft) : nullptr;
        };
        m_disabilityClaim = [&form, disability]() -> CBoolField * {
            return form ? &(form->*disability).fld_ws5844_claim : nullptr;
        };
    }
    // Bound defaults of the manager's hooks. The 428 form as setTaxForm makes it, with its
    // credit-line table and T2203 column for taxFormLines and its T2036 line 4c base for
    // foreignTaxCreditBase.
    template <class TaxForm, class Line, class Worksheet, std::size_t N>
    void setTaxForm(ENUMTYPE_FORM id,
        TaxForm *&form,
        Line taxLeft,
        Worksheet disability,
        const ProvincialCreditLine<TaxForm> (&creditLines)[N],
        const ProvincialT2203Column<TaxForm> &t2203Column)
    {
        setTaxForm(id, form, taxLeft, disability);
        m_creditLines = [&form, &creditLines, &t2203Column] {
            const bool limited = form && form->m_fromT1.nonResidentCreditsLimited;
            return ProvincialCreditLines(creditLines, t2203Column, form, limited ? form : nullptr);
        };
        m_foreignTaxCreditBase = [&form] {
            return form ? form->getAmountForfld_t2036_4c() : 0.0;
        };
    }
    using ScheduleNeeds = ProvincialScheduleNeeds;
    // The province's Schedule 2 and Schedule 11, each also made by a slot: the Schedule 2 the
    // spouse exchange fills, whose lines 59050 and 59070 go with the federal 35500 and 35700,
    // and the Schedule 11's line 1, the unused tuition amount.
    template <class Sch2, class Sch11>
    void setSchedules(ENUMTYPE_FORM sch2Id,
        Sch2 *&sch2,
        ENUMTYPE_FORM sch11Id,
        Sch11 *&sch11,
        ScheduleNeeds needs = {})
    {
        setSchedules(sch2Id, sch11Id);
        m_slots.add(sch2Id, sch2);
        m_slots.add(sch11Id, sch11);
        m_ownSch2 = [&sch2]() -> ProvincialSch2Data * {
            return sch2;
        };
        m_sch2Lines = [&sch2]() -> ClaimLines {
            if (!sch2)
                return {};
            return {&sch2->pensionLine(), &sch2->disabilityLine()};
        };
        if constexpr (std::is_base_of_v<ProvincialSch11Data, Sch11>)
            m_sch11Summary = [&sch11] {
                return monthlySch11(sch11);
            };
        else if constexpr (std::is_base_of_v<ProvincialCarriedSch11, Sch11>)
            m_sch11Summary = [&sch11] {
                return carriedSch11(sch11);
            };
        m_exchangeSch2 = [this, &sch2, needs]() -> ProvincialSch2Data * {
            return !needs.exchangeNeedsTaxForm || hasTaxForm() ? sch2 : nullptr;
        };
        m_unusedTuition = [this, &sch11, needs]() -> CFloatField * {
            return sch11 && (!needs.unusedTuitionNeedsTaxForm || hasTaxForm()) ? &sch11->fld_1
                                                                               : nullptr;
        };
    }
    // The Schedule 11 line 59200 tuitionTransferLine answers, where the province checks it.
    template <class Sch11, class Line>
    void setTuitionTransferLine(Sch11 *&sch11, Line transfer, bool needsTaxForm)
    {
        m_tuitionTransfer = [this, &sch11, transfer, needsTaxForm]() -> const CFloatField * {
            return sch11 && (!needsTaxForm || hasTaxForm()) ? &(sch11->*transfer) : nullptr;
        };
    }
    // The 428 line that goes with the T1's line 31300: on a return without a spouse whose main
    // province is this one, text is added when one is claimed without the other. Checked with
    // the 428 form's claims, before the province's own.
    template <class TaxForm, class Line>
    void setAdoptionLine(TaxForm *&form, Line adoption, const char *text)
    {
        m_adoptionCheck = [this, &form, adoption, text](const Checks &checks) {
            if (form)
                checkAdoption(checks, form->getMainTaxProvince(), (form->*adoption).value, text);
        };
    }
    // The 428 line the default takeSpouseSchedule2 fills with the spouse's Schedule 2 transfer,
    // prorated over the period as the province has always done it. The period is the form's
    // copy of the T1's days or, where the province reads it there, the T1's own.
    using Proration = CProvinceTaxData_Form::Proration;
    using SpouseTransferRules = ProvincialSpouseTransferRules;
    template <class TaxForm>
    void setSpouseTransferLine(
        TaxForm *&form, CFloatField TaxForm::*line, Proration how, SpouseTransferRules rules = {})
    {
        m_spouseTransfer = [&form, line, how, rules]() -> SpouseTransferLine {
            if (!form)
                return {};
            return {&(form->*line), form->m_fromT1.periodDays, how, rules};
        };
    }
    // The 428 form's low-income reduction box, which the manager answers as claimCode, and
    // where the province takes it the line for the part of the spouse's reduction the spouse
    // does not use, with the code the spouse's manager answers that part by.
    template <class TaxForm>
    void setLowIncomeReduction(TaxForm *&form,
        CBoolField TaxForm::*claim,
        int claimCode,
        CFloatField TaxForm::*spouseUnused = nullptr,
        int unusedCode = 0)
    {
        m_reductionClaimCode = claimCode;
        m_reduction = [&form, claim, spouseUnused, unusedCode]() -> SpouseReductionLines {
            if (!form)
                return {};
            return {
                form, &(form->*claim), spouseUnused ? &(form->*spouseUnused) : nullptr, unusedCode};
        };
    }
    // The 428 form's low-income reduction as claimed, where the family's net income, the
    // spouse's with it, decides it.
    template <class TaxForm>
    void setFamilyIncomeReduction(TaxForm *&form, CFloatField TaxForm::*reduction)
    {
        m_familyIncomeReduction = [&form, reduction]() -> const CFloatField * {
            return form ? &(form->*reduction) : nullptr;
        };
    }
    // End of the bound defaults.

    // A new return's 428 spouse-amount box starts as the Schedule 5 line 30300 choice.
    template <class TaxForm>
    void startSpouseClaimFromSch5(TaxForm *&form)
    {
        m_spouseClaim = [&form]() -> CBoolField * {
            return form ? &form->fld_bclaimspouseamount : nullptr;
        };
    }
    // Line 59200 of the province's Schedule 11, which must go with the federal line 32700 before
    // filing; null for no such check.
    virtual const CFloatField *tuitionTransferLine();
    // The province's messages before filing, after the tuition transfer ones.
    virtual void ownMessagesBeforeNetfile(TaxData_T1New *t1, std::list<CString> &messages);
    // The 428 lines that go with the T1's lines 31600 and 33099. A province whose side forms
    // alone (a non-resident return) have nothing to compare checks nothing without the 428 form
    // and the T1: onlyWithTaxForm.
    template <class TaxForm, class Disability, class Medical>
    void setClaimLines(TaxForm *&form, Disability disability, Medical medical, bool onlyWithTaxForm)
    {
        m_claimLines = [&form, disability, medical]() -> ClaimLines {
            if (!form)
                return {};
            return {&(form->*disability), &(form->*medical)};
        };
        m_checksNeedTaxForm = onlyWithTaxForm;
    }
    // The province's own checks of Validate, at their places among the shared ones. Before the
    // disability check runs only with the 428 form and the T1; the others run whenever Validate
    // goes on, so they test what they read.
    struct Checks
    {
        std::list<CString> &messages;
        TaxData_T1New *t1;
        TaxData_Sch2 *sch2;
        TaxData_Sch9 *sch9;
        TaxData_Sch11 *sch11;
    };
    virtual void checksBeforeDisability(const Checks &checks);
    virtual void checksBeforeMedical(const Checks &checks);
    virtual void checksBeforeSchedules(const Checks &checks);
    virtual void checksBetweenSchedules(const Checks &checks);
    virtual void checksAfterSchedules(const Checks &checks);
    // An interview answer and the line of the form it stands for; nothing is copied while either
    // the form or the interview is missing.
    template <class Form, class Line, class Answer>
    void linkAnswer(Form *&form, Line line, Answer answer)
    {
        using Interview = typename MemberClass<Answer>::type;
        const auto interview = [this] {
            return static_cast<Interview *>(m_interview);
        };
        m_answers.push_back({[&form, line, answer, interview] {
                                 if (form && interview())
                                     copyValue(form->*line, interview()->*answer);
                             },
            [&form, line, answer, interview] {
                if (form && interview())
                    copyValue(interview()->*answer, form->*line);
            }});
    }
    template <class Interview>
    void setInterview(Interview *&member)
    {
        m_newInterview = [&member] {
            member = new Interview();
            return static_cast<CTaxData_Form *>(member);
        };
        m_forgetInterview = [&member] {
            member = nullptr;
        };
    }

private:
    // Manager plumbing.
    std::function<CTaxData_Form *()> m_newInterview;
    std::function<void()> m_forgetInterview;
    CTaxData_Form *m_interview = nullptr;
    struct AnswerLink
    {
        std::function<void()> read;
        std::function<void()> write;
    };
    std::vector<AnswerLink> m_answers;
    template <class Member>
    struct MemberClass;
    template <class Class, class Type>
    struct MemberClass<Type Class::*>
    {
        using type = Class;
    };
    // An amount is stored as a field stores it; a check box or a count as it stands.
    static void copyValue(CFloatField &to, const CFloatField &from);
    template <class To, class From>
    static void copyValue(To &to, const From &from)
    {
        to.value = from.value;
    }
    // Bound defaults of the manager's hooks, empty until bound.
    bool hasTaxForm() const { return m_slots.remembered(m_taxFormId) != nullptr; }
    std::function<ProvincialCreditLines()> m_creditLines;
    // The table the claims read while the spouse's Schedule 2 takes its lines, built once for
    // the sixty or so claims of the exchange instead of once a claim.
    std::optional<ProvincialCreditLines> m_heldCreditLines;
    class CreditLinesHeld
    {
    public:
        explicit CreditLinesHeld(CProvincialTaxManager &manager)
            : m_manager(manager)
            , m_holds(!manager.m_heldCreditLines)
        {
            if (m_holds)
                manager.m_heldCreditLines = manager.taxFormLines();
        }
        ~CreditLinesHeld()
        {
            if (m_holds)
                m_manager.m_heldCreditLines.reset();
        }
        CreditLinesHeld(const CreditLinesHeld &) = delete;
        CreditLinesHeld &operator=(const CreditLinesHeld &) = delete;

    private:
        CProvincialTaxManager &m_manager;
        bool m_holds;
    };
    std::function<double()> m_foreignTaxCreditBase;
    std::function<ProvincialSch2Data *()> m_exchangeSch2;
    std::vector<std::function<void(OnceAFamilyClaim::Entries &)>> m_familyClaimForms;
    std::function<CFloatField *()> m_unusedTuition;
    std::function<const CFloatField *()> m_tuitionTransfer;
    std::function<void(const Checks &)> m_adoptionCheck;
    std::function<ProvincialSch2Data *()> m_ownSch2;
    struct SpouseTransferLine
    {
        CFloatField *line = nullptr;
        double periodDays = 0.0;
        Proration how = Proration::Share;
        SpouseTransferRules rules;
    };
    std::function<SpouseTransferLine()> m_spouseTransfer;
    std::function<SpouseReductionLines()> m_reduction;
    std::function<const CFloatField *()> m_familyIncomeReduction;
    std::function<std::optional<SummarySch11>()> m_sch11Summary;
    bool m_bCoupledSpouse = false;
    int m_reductionClaimCode = 0;
    bool takesCoupleClaim(
        const TaxData_T1New &t1, double own, double spouse, bool lowerIncome) const;
    void checkAdoption(const Checks &checks,
        ENUMTYPE_PROVINCE mainProvince,
        double provincial,
        const char *text) const;

    ENUMTYPE_FORM m_taxFormId = Form::None;
    std::function<const CFloatField *()> m_taxLeft;
    std::function<CBoolField *()> m_disabilityClaim;
    std::function<CBoolField *()> m_spouseClaim;
    struct ClaimLines
    {
        const CFloatField *first = nullptr;
        const CFloatField *second = nullptr;
    };
    std::function<ClaimLines()> m_claimLines;
    std::function<ClaimLines()> m_sch2Lines;
    bool m_checksNeedTaxForm = false;

    ENUMTYPE_FORM m_sch2 = Form::None;
    ENUMTYPE_FORM m_sch11 = Form::None;
    // Of the default UpdateT1KST2203.
    bool m_summaryNeedsTaxForm = false;
};
