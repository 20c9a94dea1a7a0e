#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CRateField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "CWSAgeAmtData.h"
#include "CWSDisabilityTransferAmtData.h"
#include "CWSMedicalExpAdjustmentData.h"
#include "DataWSAdoptionExpense.h"
#include "DataWST1F10400.h"
#include "DataWST1F11500.h"
#include "DataWST1F11700.h"
#include "DataWST1F12200.h"
#include "DataWST1F12900.h"
#include "DataWST1F13000.h"
#include "DataWST1F14400.h"
#include "DataWST1F14500.h"
#include "DataWST1F15000.h"
#include "DataWST1F20700.h"
#include "DataWST1F21200.h"
#include "DataWST1F21300.h"
#include "DataWST1F21700.h"
#include "DataWST1F23200.h"
#include "DataWST1F23500.h"
#include "DataWST1F24900.h"
#include "DataWST1F25100.h"
#include "DataWST1F25200.h"
#include "DataWST1F25600.h"
#include "DataWST1F31400.h"
#include "DataWST1F31600.h"
#include "DataWST1F32400.h"
#include "DataWST1F41300.h"
#include "DataWST1F43700.h"
#include "DataWST1F45200.h"
#include "DataWST1Logging.h"
#include "DataWST1SpouseInc.h"
#include "DataWSTpEmail.h"
#include "FederalYear.h"
#include "FieldRow.h"
#include "FieldRows.h"
#include "OwnWorksheet.h"
#include "RefundableCreditRules.h"
#include "ReturnKind.h"
#include "STRUCT_TAX_STAIRS_JURISDICTION.h"
#include "_MedExpInfoStruct.h"
#include "isAlphabeticStr.h"

#include <cstdio>
#include <list>
#include <vector>

class BaseTaxPage;
class QWidget;
struct MedicalExpenseCaps;
struct NetfileGenObjParamStru;

// The T1 return of one person (form id 1): identification and filing facts, every line of the T1
// and of its Schedule 1, the worksheets behind the lines, the dependants' medical expenses and
// the working values of the federal calculation.
class TaxData_T1New : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T1New();
    ~TaxData_T1New() override;

    // Form operations
    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    // For a form that is not a T1, assignment changes nothing and comparison reports a
    // difference.
    CTaxData_Form &operator=(CTaxData_Form &other) override;
    bool operator!=(CTaxData_Form &other) override;
    // Line 49000, which every calculation sets, and on a coupled return the spouse's name, SIN,
    // birth date and date of entry, which the calculation copies from the spouse's own T1.
    bool holdsCalculationsCopy(const CField &field) const override;
    // The medical-expense block's rows.
    void visitListRowFields(const RowFieldVisit &visit) override
    {
        m_medExpInfo.visitFields(visit);
    }
    void ChangeToNewYearData(bool keepAll) override;
    int Serialize(unsigned version, const CString &passText, MyDataStream &ar) override;
    void WriteJavaFileDeclaration(FILE *file) override;
    void WriteJavaFileImplementation(FILE *file) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void Warning(std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Federal brackets, shared by every T1
    static STRUCT_TAX_STAIRS_JURISDICTION m_taxStairs;
    static int initTaxStairs();
    static int GetIncomeThresholds(std::list<double> &thresholds);

    // Texts of the person
    void ConstructFullName(CString &out) const;
    void ConstructCityProvPostCode(CString &out) const;
    // kind 0: the whole mailing address on one line; kind 11: the street part only.
    void GetFullAddressWithoutPostcode(int kind, CString &out) const;

    // Spouse data
    void clearSpouseInfo();
    int SyncWithSpouseMailingAddr(TaxData_T1New *from);
    double getSpouseNetIncForSpouseCredit(bool forSpouseAmount) const;

    // Taxpayer facts
    bool HasSpouse() const;
    bool HasMaritalChange() const;
    bool CanClaimSpouse() const;
    bool IsWidowedInTaxYear() const;
    bool canClaimSch2() const;
    bool canClaimT1032() const;
    // What is entered of the spouse counts only while a spouse credit, a Schedule 2 transfer or
    // a pension split can be claimed; the calculation clears what it works out, and the two
    // boxes stay the person's answers, read through spouseSelfEmployed and spouseNonResident.
    bool keepsSpouseInfo() const;
    bool spouseSelfEmployed() const { return keepsSpouseInfo() && fld_bSpouseSelfEmp.IsChecked(); }
    bool spouseNonResident() const
    {
        return keepsSpouseInfo() && fld_bSpouseNonResident.IsChecked();
    }
    int GetAge() const;
    int GetAgeOnDate(int year, int month, int day) const;
    int GetBirthMonth() const;
    int getBill51AmountK() const;
    int GetSpouseAge() const;
    bool IsSpouseAgeNotUnder65() const;
    bool IsSpouseAgeNotUnder18() const;
    bool IsAgeNotUnder65() const;
    bool IsAgeUnder18() const;
    bool isCPT30AnswerNeeded() const;
    bool hasOEPTCDependant() const;
    bool isDonorInfoNeeded() const;
    bool isProvEligibleForCAI() const;
    bool isEligibleForCAI() const;
    // A Yukoner on a self-governing First Nation's settlement land at the end of the year: a
    // First Nation of the list named, and the settlement land question not answered "No".
    bool livedOnYukonSettlementLand() const;
    bool IsImmigrant() const;
    bool IsEmmigrant() const;
    // A date of entry in the year after its first day: who arrived on 1 January was resident all
    // of the year.
    bool enteredDuringTheYear() const;
    // What kind of return this is in that jurisdiction: the one answer every question of
    // residence asks.
    ReturnKind returnKind(ENUMTYPE_PROVINCE jurisdiction) const;
    // The kind of return, the age and the facts the refundable credits ask, in the return's
    // jurisdiction (or the one given, before the calculation gives it to the T1).
    RefundableCreditRules::Claimant refundableCreditClaimant() const;
    RefundableCreditRules::Claimant refundableCreditClaimant(ENUMTYPE_PROVINCE jurisdiction) const;
    // Why the last calculation left the line of that credit 0 where it worked an amount, in the
    // sentence the warning gives (citing formLine, where given, as the line that gives nothing);
    // empty when the line stands.
    CString lineRefused(RefundableCreditRules::Credit credit, int formLine = 0) const;
    // The line 45200 worksheet's, which prints with the T1 beside the worksheet's line 21; the
    // other refused lines' sentences stand on their own forms.
    CString refusedLine() const override;
    // The line 45200 worksheet's note, and beside each other line the T1 itself refuses (44100,
    // 47900) the note named after the line's code, in the sentence its warning gives.
    QStringList printedNotes() const override;
    bool IsSpouseImmigrant() const;
    bool KnowDeceasedDate() const;
    bool IsDeceased() const;
    bool IsBankrupt() const;
    bool IsPostBankrupt() const;
    int GetBankruptDaysInTaxYear() const;
    int GetBankruptMonthsInTaxYear() const;
    // The days of the year resident in Canada: from the date of entry, or up to the date of
    // departure, both days counted; the whole year for who neither came nor left in it.
    int residenceDaysInYear() const;
    // An immigrant's or an emigrant's Canadian-source income of the part of the year outside
    // Canada is 90 % or more of that part's net world income: the credits are claimed in full.
    bool claimsPartYearCreditsInFull() const;
    // An immigrant's or an emigrant's credits go by the days of residence: the test above fails.
    bool shouldProrateAsImmigrant() const;
    // Line 31600 goes by the days of residence too, unless Canadian-source income is reported for
    // the part of the year outside Canada, for which the disability amount may be claimed as well.
    bool shouldProrateDisabilityAmount() const;
    // The before-filing word of a part-year resident's credits: the note a full claim needs, or
    // the figures of the part outside Canada where none are given.
    void partYearCreditWords(std::list<CString> &messages) const;

    // Income: total, net and taxable income
    int CalculateTotalIncome(bool fromDriver);
    int CalculateNetIncomeBeforeCCT();
    int CalculateNetIncomeAfterCCT();
    int CalculateTaxableIncome();
    int CalculateLine101ByWorkSheet();
    int CalculateLine104ByWorkSheet();
    int CalculateLine114ByWorkSheet();
    int CalculateLine115ByWorkSheet();
    int CalculateLine117ByWorkSheet();
    int CalculateLine119ByWorkSheet();
    int CalculateLine122ByWorkSheet();
    int CalculateLine129ByWorkSheet();
    int CalculateLine130ByWorkSheet();
    int CalculateLine144ByWorkSheet();
    int CalculateLine145ByWorkSheet();
    int CalculateLine207ByWorkSheet();
    int CalculateLine212ByWorkSheet();
    int CalculateLine213ByWorkSheet();
    int CalculateLine217ByWorkSheet();
    int CalculateLine229ByWorkSheet();
    int CalculateLine232ByWorkSheet();
    int CalculateLine235ByWorkSheet();
    int CalculateLine249ByWorkSheet();
    int CalculateLine251ByWorkSheet();
    int CalculateLine252ByWorkSheet();
    int CalculateLine256ByWorkSheet();
    // Whether line 25000 is line 14700 whole: no line 14600, or income at most the OAS threshold.
    bool CalculateLine250IfEqLine14700();
    // Line 25000 as its chart works it.
    double otherPaymentsDeduction();
    // Whether line 25000 takes the person's entry: line 14700 holds something to deduct.
    bool line25000TakesTyping() const;
    int adjustSomeLossCarryforwardAmounts();
    double getNetIncForAgeAmt(int unused);
    bool HasSelfEmploymentIncome2(int withPartnership);
    bool HasSelfEmploymentIncome();
    int getSelfEmploymentIncomeForCPP(double &selfEmployment, double &partnership);
    bool isField372Allowed(int mode);
    bool isField374Allowed(int mode);
    double getSelfEmploymentIncomeWithoutLoss();
    // Earned income for the RRSP deduction limit (s. 146(1)), from the return's lines.
    double earnedIncomeForRrsp() const;
    bool IsDeceasedForEfileReporting();
    bool isMJ();

    // Federal tax, credits and the non-resident surtax
    int privCalcFedTaxRaw();
    int CalculateFedTax1stStep();
    int CalculateField350AndField410_414();
    int CalculateLine300ByWorkSheet();
    int CalculateLine301ByWorkSheet();
    int CalculateAdoptionAmount();
    // Line 11500 and the line 31400 worksheet of the current amounts, without line 31400 itself:
    // pension splitting reads the eligible pension income before the credits are worked out.
    int CalculatePensionIncomeWorksheet();
    void CalculateUsSocialSecurityExemption();
    int CalculateLine314ByWorkSheet();
    int CalculateLine316ByWorkSheet();
    int CalculateLine318ByWorkSheet();
    int CalculateLine330ByWorkSheet();
    int CalculateLine331ByWorkSheet();
    int CalculateLine410ByWorkSheet();
    int CalculateLine413ByWorkSheet();
    int CalculateLoggingCreditByWorkSheet();
    static double CalculateAgeAmount(bool eligible,
        double netIncome,
        int days,
        int daysInYear,
        double baseAmount,
        double threshold,
        double rate);
    // The medical expenses of line 33099, and those of line 33199 each reduced by the
    // dependant's net income at the rate up to the floor and held to the most a dependant
    // (none at 0), with the caps given.
    double GetMedExpForLine330(const MedicalExpenseCaps &caps);
    double GetMedExpForLine331(
        double rate, double maxReduction, double perDependantMax, const MedicalExpenseCaps &caps);
    int CalculateField404();
    int CalculateField429AndNonResiSurTax();
    int CalculateField406();
    int CalculateField417(bool keepPoliticalCredit);
    int CalculateFedTax();
    bool IsNonRefTaxCreditAllUsed();

    // Refund or balance owing
    int CalculateBeforeLine437();
    int CalculateLine437ByWorkSheet();
    int CalculateLine440ByWorkSheet();
    int CalculateLine452ByWorkSheet();
    int CalculateBalance();
    // A new calculation of the return: the refused lines are worked out again, but for those
    // whose refusal took away all that gave them.
    void beginCalculation();

    // Validation and barcode
    int ValidateFromSch1(unsigned char purpose, std::list<CString> &messages);
    int WarningFromSch1(std::list<CString> &messages);
    void WriteNetfileFromSch1(unsigned char purpose, NetfileGenObjParamStru &param);

    // Working values: never stored, set by the calculation steps and the driver on every pass.
    // Spouse
    double m_dSpouseNetIncomeForCredits = 0.0; // the spouse's net income for the spouse amount
    double m_dSpouseExchangeAmount = 0.0; // the second spouse amount of the coupled exchange
    bool m_bSpouseRelated = false;
    bool m_bSpouseDeceased = false;
    // Day counts
    double m_dDaysInYear = 0.0;
    // The age GetAge last worked out, and the date of birth it was of.
    mutable bool m_ageKnown = false;
    mutable qint64 m_ageOfBirthDay = 0;
    mutable int m_age = -1;
    double m_dResidenceDays = 365.0;
    double m_dPeriodDays = 0.0;
    double m_dCreditDays = 0.0;
    // Person
    bool m_bDeceased = false;
    bool m_bUnder18 = false;
    bool m_bFactualResident = false;
    // Income
    double m_dNetIncomeUnfloored = 0.0;
    double m_dTaxableIncomeUnfloored = 0.0;
    double m_dNetIncomeForCredits = 0.0;
    double m_dSplitIncomeTaxable = 0.0;
    // The coupled optimiser's shares of the couple's joint interest (line 12100) and joint capital
    // gains (line 12700); not stored.
    double m_dJointInterestShare = 0.0;
    double m_dJointCapitalGainShare = 0.0;
    double m_dForeclosureGainForAge = 0.0;
    double m_dForeclosureGain = 0.0;
    double m_dEIBenefitsToRepay = 0.0;
    double m_dSelfEmploymentTotal = 0.0;
    double m_dSelfEmploymentIncomeF5532 = 0.0;
    double m_dF5532ForSch6 = 0.0;
    double m_dT3BusinessIncome = 0.0;
    double m_dFishingIncomeOnT4 = 0.0;
    double m_dFarmingIncomeTotal = 0.0;
    double m_dExemptIndianIncome = 0.0;
    // The grants and benefits of line 13000 that are earned income for child care.
    double m_dEarnedIncomeOnLine13000 = 0.0;
    double m_dPensionTaxDeducted = 0.0;
    double m_dTreatyExemptIncome = 0.0;
    double m_dTreatyExemptFromDriver = 0.0;
    double m_dTreatyExemptFromPensionSplit = 0.0;
    double m_dFirstNationRate = 0.0;
    double m_dFirstNationsAbatement = 0.0;
    // MB479 line 6, the Manitoba adjusted family income, left by the Manitoba credit stage for
    // the barcode of a bankrupt person.
    double m_dMBAdjustedFamilyIncome = 0.0;
    // Line 25000 opens on the net income page when line 23400 exceeds this; no step sets it.
    double m_dLine23400Reference = 0.0;
    // Partnerships (T5013 slips) and self-employment for the CPP forms
    int m_nT5013BusinessCount = 0;
    int m_nT5013ProfessionalCount = 0;
    int m_nT5013FarmingCount = 0;
    int m_nT5013CommissionCount = 0;
    int m_nT5013FishingCount = 0;
    // The rental statements and the partnerships' rental entries whose rents the return reports.
    int m_nRentalSourceCount = 0;
    double m_dPartnershipIncomeNotForCPP = 0.0;
    // A limited partner's farming and fishing income or loss of the partnership slips (T5013
    // boxes 101 and 103) on lines 14100 and 14300: no business the person carries on.
    double m_dLimitedPartnerFarmingAndFishing = 0.0;
    // The business investment losses of the partnership slips (T5013 box 137), beside the
    // person's own on fld_228: line 21699 holds both.
    double m_dBusinessInvestmentLossOfSlips = 0.0;
    bool m_bSelfEmploymentCPPFlag = false;
    // Pension plans
    int m_nPensionPlanKind = 0;
    int m_nCPPMonths = 0;
    double m_dQPPContributions = 0.0;
    bool m_bFirstYearRetirement = false;
    // Line 30800 is filed under its own code only for a CPP (not QPP) contributor.
    bool m_bNotQPPContributor = true;
    bool m_bHasFisherT4 = false;
    // Dependant counts for the provincial libraries
    int m_nInfirmDependants18Plus = 0;
    int m_nChildrenUnder18 = 0;
    int m_nInfirmDependants = 0;
    double m_dT5007ManitobaMinBox14 = 0.0;
    bool m_bT5007ManitobaHasBox11 = false;
    // Federal tax
    double m_dSchATaxableIncome = 0.0;
    double m_dNonResidentCredits = 0.0;
    // Schedule B's 90 % test failed: the provinces allow a non-resident their lines of Schedule B
    // only.
    bool m_bNonResidentCreditsLimited = false;
    bool m_bUseTosiFederalTax = false;
    double m_dTosiFederalTax = 0.0;
    // Barcode totals
    double m_dCode53450Amount = 0.0;
    double m_dCode53540Amount = 0.0;
    double m_dCode53650Amount = 0.0;
    double m_dCode55070Amount = 0.0;
    double m_dCode67910Amount = 0.0;
    double m_dCode67650Amount = 0.0;
    double m_dCode68080Amount = 0.0;
    double m_dCode68100Amount = 0.0;
    double m_dCode68110Amount = 0.0;
    // Supporting amounts of field 68150 (T3 box 21); read by the return's validation.
    double m_dCode68150Amount = 0.0;
    double m_dCode67890Amount = 0.0;
    double m_dCode5365Amount = 0.0;
    bool m_bHasT1139 = false;
    double m_dT1139Amount9900 = 0.0;
    double m_dT1139Amount9901 = 0.0;

    // The line 41000 political contribution chart: not registered, so never stored.
    CFloatField m_f410Threshold {};
    CFloatField m_f410AmountAbove {};
    CRateField m_f410Rate {};
    CFloatField m_f410Product {};
    CFloatField m_f410BaseCredit {};
    CFloatField m_f410Credit {};

    // The dependants' medical expenses, stored after the T1's own record.
    _MedExpInfoStruct m_medExpInfo;
    // What Serialize returns when the T1's record reads whole and the medical-expense block after
    // it does not: the stream has failed, the block is as it was before the read.
    static constexpr int MedicalBlockDamaged = -3;

    // Registered fields, in stored order
    // Identification, residence and filing facts
    CBoolField fld_ReFile {this, "fld_ReFile"};
    CStringField fld_ws_savePassword {this, "fld_ws_savePassword", FieldOptions().maxLength(18)};
    CStringField fld_FirstName {this, "fld_FirstName", FieldOptions().maxLength(30)};
    CStringField fld_MiddleName {this, "fld_MiddleName", FieldOptions().maxLength(30)};
    CStringField fld_LastName {this, "fld_LastName", FieldOptions().maxLength(30)};
    CIntField fld_iFirstTimeFiler {this, "fld_iFirstTimeFiler", FieldOptions().defaultValue(-1)};
    CIntField fld_iLastnameChanged {this, "fld_iLastnameChanged", FieldOptions().defaultValue(-1)};
    CStringField fld_Addr {this, "fld_Addr", FieldOptions().maxLength(80)};
    CStringField fld_AddrForPrint {this, "fld_AddrForPrint", FieldOptions().maxLength(80)};
    CStringField fld_AddrCareOf {this, "fld_AddrCareOf", FieldOptions().maxLength(80)};
    CStringField fld_LargerPOBox {this, "fld_LargerPOBox", FieldOptions().maxLength(80)};
    CStringField fld_Addr_RR {this, "fld_Addr_RR", FieldOptions().maxLength(80)};
    CStringField fld_LargerCity {this, "fld_LargerCity", FieldOptions().maxLength(80)};
    CStringField fld_DiscounterNumber {this, "fld_DiscounterNumber", FieldOptions().maxLength(32)};
    CStringField fld_Phone {
        this, "fld_Phone", FieldOptions().defaultText("(000)-0000000").maxLength(80)};
    CIntField fld_iProvResidence {this, "fld_iProvResidence"};
    CStringField fld_ProvinceResidence {
        this, "fld_ProvinceResidence", FieldOptions().maxLength(40)};
    CStringField fld_PostCode {this, "fld_PostCode", FieldOptions().maxLength(80)};
    CStringField fld_Country {this, "fld_Country", FieldOptions().maxLength(80)};
    CBoolField fld_bUseForeignAddr {this, "fld_bUseForeignAddr"};
    CStringField fld_CountryCode3 {this, "fld_CountryCode3", FieldOptions().maxLength(3)};
    CStringField fld_USAStateCode2 {this, "fld_USAStateCode2", FieldOptions().maxLength(2)};
    CStringField fld_SinNum {this, "fld_SinNum", FieldOptions().maxLength(80)};
    CDateField fld_DOB {this, "fld_DOB"};
    CIntField fld_nLanguage {this, "fld_nLanguage", FieldOptions().defaultValue(-1)};
    CStringField fld_CnctEmail {this, "fld_CnctEmail", FieldOptions().maxLength(80)};
    CStringField fld_TPEmail {this, "fld_TPEmail", FieldOptions().maxLength(80)};
    CIntField fld_nMaritalStatus {this, "fld_nMaritalStatus", FieldOptions().defaultValue(-1)};
    CBoolField fld_m_bMarritalChange {this, "fld_m_bMarritalChange"};
    CDateField fld_ws_maritalchg_date {this, "fld_ws_maritalchg_date"};
    CBoolField fld_m_bSepLess90Days {this, "fld_m_bSepLess90Days"};
    CStringField fld_nac {this, "fld_nac", FieldOptions().maxLength(10)};
    CStringField fld_Province {this, "fld_Province", FieldOptions().maxLength(40)};
    CIntField fld_iTaxProv {this, "fld_iTaxProv"};
    CIntField fld_iCountry {this, "fld_iCountry"};
    CStringField fld_iCountryPrint {this, "fld_iCountryPrint", FieldOptions().maxLength(80)};
    CDateField fld_DateOfMove {this, "fld_DateOfMove"};
    CIntField fld_iHomeAddrSameAsMailAddr {
        this, "fld_iHomeAddrSameAsMailAddr", FieldOptions().defaultValue(-1)};
    CIntField fld_iProvOtherThanMailAddr {this, "fld_iProvOtherThanMailAddr"};
    CIntField fld_iProvSelfEmp {this, "fld_iProvSelfEmp"};
    CDateField fld_DOEntry {this, "fld_DOEntry"};
    CDateField fld_DODepart {this, "fld_DODepart"};
    CDateField fld_DOD {this, "fld_DOD"};
    CBoolField fld_ws_bTaxBnfry {this, "fld_ws_bTaxBnfry"};
    CFloatField fld_ws_52080 {this, "fld_ws_52080"};
    CStringField fld_SinNumOfSpouse {this, "fld_SinNumOfSpouse", FieldOptions().maxLength(80)};
    CStringField fld_FirstNameOfSpouse {
        this, "fld_FirstNameOfSpouse", FieldOptions().maxLength(80)};
    CStringField fld_LastNameOfSpouse {this, "fld_LastNameOfSpouse", FieldOptions().maxLength(80)};
    CDateField fld_DOBSpouse {this, "fld_DOBSpouse"};
    CFloatField fld_SpouseF236 {this, "fld_SpouseF236"};
    CFloatField fld_SpouseUUCB {this, "fld_SpouseUUCB"};
    CFloatField fld_SpouseUCCBRepayment {this, "fld_SpouseUCCBRepayment"};
    CFloatField fld_spouse_RDSP_income {this, "fld_spouse_RDSP_income"};
    CFloatField fld_spouse_RDSP_repayment {this, "fld_spouse_RDSP_repayment"};
    CDateField fld_SpouseDOEntry {this, "fld_SpouseDOEntry"};
    CBoolField fld_bSpouseSelfEmp {this, "fld_bSpouseSelfEmp"};
    CBoolField fld_bSpouseNonResident {this, "fld_bSpouseNonResident"};
    CBoolField fld_bBankrupt {this, "fld_bBankrupt"};
    CBoolField fld_bPostBankrupt {this, "fld_bPostBankrupt"};
    CDateField fld_BankruptDate {this, "fld_BankruptDate"};
    CFloatField fld_PostBankruptNetIncome {this, "fld_PostBankruptNetIncome"};
    CFloatField fld_PostBankruptAdjNetIncome {this, "fld_PostBankruptAdjNetIncome"};
    CIntField fld_iIsBCNisga {this, "fld_iIsBCNisga", FieldOptions().defaultValue(-1)};
    CIntField fld_iCitizenBCNisga {this, "fld_iCitizenBCNisga", FieldOptions().defaultValue(-1)};
    CIntField fld_iLivingInInuit {this, "fld_iLivingInInuit", FieldOptions().defaultValue(-1)};
    CIntField fld_iTlicho {this, "fld_iTlicho", FieldOptions().defaultValue(-1)};
    CIntField fld_iDeline {this, "fld_iDeline", FieldOptions().defaultValue(-1)};
    CIntField fld_iDelineCitizen {this, "fld_iDelineCitizen", FieldOptions().defaultValue(-1)};
    CIntField fld_iIsYTFirstNation {this, "fld_iIsYTFirstNation", FieldOptions().defaultValue(-1)};
    CStringField fld_FirstNationID {this, "fld_FirstNationID", FieldOptions().maxLength(20)};
    CStringField fld_FirstNationName {this, "fld_FirstNationName", FieldOptions().maxLength(80)};
    CIntField fld_iCitizenSelfGov {this, "fld_iCitizenSelfGov", FieldOptions().defaultValue(-1)};
    CIntField fld_iFirstNation {this, "fld_iFirstNation", FieldOptions().defaultValue(-1)};
    CIntField fld_nCitizen {this, "fld_nCitizen", FieldOptions().defaultValue(-1)};
    CIntField fld_nElectoral {this, "fld_nElectoral", FieldOptions().defaultValue(-1)};
    CIntField fld_177 {this, "fld_177", FieldOptions().code(177).defaultValue(-1)};
    CBoolField fld_bIndianAct {this, "fld_bIndianAct"};
    CBoolField fld_nCliActInc_NB_PY {this, "fld_nCliActInc_NB_PY"};
    CBoolField fld_nCliActInc {this, "fld_nCliActInc"};
    CIntField fld_nForeignProperty {this, "fld_nForeignProperty", FieldOptions().defaultValue(-1)};
    CIntField fld_nOrganDonor {this, "fld_nOrganDonor", FieldOptions().defaultValue(-1)};
    CBoolField fld_m_bVolunteerProgram {this, "fld_m_bVolunteerProgram"};
    CBoolField fld_m_bCommunal {this, "fld_m_bCommunal"};
    CIntField fld_m_iSameNameAddrAsLastYear {
        this, "fld_m_iSameNameAddrAsLastYear", FieldOptions().defaultValue(-1)};
    CBoolField fld_m_bRefundTransfer {this, "fld_m_bRefundTransfer"};
    CBoolField fld_bCPPElection {this, "fld_bCPPElection"};
    CBoolField fld_bCPPElectionForUnderPayment_notused {
        this, "fld_bCPPElectionForUnderPayment_notused"};
    CBoolField fld_AFRFlag {this, "fld_AFRFlag"};
    CDateField fld_AFRDate {this, "fld_AFRDate"};

    // Total income
    CFloatField fld_101 {this, "fld_101", FieldOptions().code(10100)};
    CFloatField fld_ws_101 {this, "fld_ws_101"};
    CFloatField fld_ws_5347 {this, "fld_ws_5347"};
    CFloatField fld_10105 {this, "fld_10105", FieldOptions().code(10105)};
    CFloatField fld_102 {this, "fld_102", FieldOptions().code(10120)};
    CFloatField fld_103 {this, "fld_103", FieldOptions().code(10130)};
    CFloatField fld_104 {this, "fld_104", FieldOptions().code(10400)};
    CFloatField fld_113 {this, "fld_113", FieldOptions().code(11300)};
    CFloatField fld_114 {this, "fld_114", FieldOptions().code(11400)};
    CFloatField fld_ws_114 {this, "fld_ws_114"};
    CFloatField fld_ws_5555 {this, "fld_ws_5555"};
    CFloatField fld_ws_5540 {this, "fld_ws_5540"};
    CFloatField fld_ws_5566 {this, "fld_ws_5566"};
    CFloatField fld_ws_152 {this, "fld_ws_152"};
    CFloatField fld_11410 {this, "fld_11410", FieldOptions().code(11410)};
    CFloatField fld_115 {this, "fld_115", FieldOptions().code(11500)};
    CFloatField fld_PensionSplitInc {this, "fld_PensionSplitInc", FieldOptions().code(11600)};
    CFloatField fld_UUCB {this, "fld_UUCB", FieldOptions().code(11700)};
    CFloatField fld_185 {this, "fld_185", FieldOptions().code(11701).noEntry().calculated()};
    CBoolField fld_185_apply {
        this, "fld_185_apply", FieldOptions().storedSince(FileVersion::V65960)};
    CFloatField fld_119 {this, "fld_119", FieldOptions().code(11900)};
    CFloatField fld_ws_ei_repay_rate {this, "fld_ws_ei_repay_rate"};
    CFloatField fld_5065 {this, "fld_5065", FieldOptions().code(5065)};
    CFloatField fld_5533 {this, "fld_5533", FieldOptions().code(5533)};
    CFloatField fld_11905 {this, "fld_11905", FieldOptions().code(11905)};
    CFloatField fld_12000 {this, "fld_12000", FieldOptions().code(12000)};
    CFloatField fld_12010 {this, "fld_12010", FieldOptions().code(12010)};
    CFloatField fld_121 {this, "fld_121", FieldOptions().code(12100)};
    CFloatField fld_122 {this, "fld_122", FieldOptions().code(12200)};
    CFloatField fld_125 {this, "fld_125", FieldOptions().code(12500)};
    CFloatField fld_160 {this, "fld_160", FieldOptions().code(12599)};
    CFloatField fld_126 {this, "fld_126", FieldOptions().code(12600)};
    CFloatField fld_127 {this, "fld_127", FieldOptions().code(12700)};
    CFloatField fld_156 {this, "fld_156", FieldOptions().code(12799)};
    CFloatField fld_128 {this, "fld_128", FieldOptions().code(12800)};
    CFloatField fld_129 {this, "fld_129", FieldOptions().code(12900)};
    CFloatField fld_12905 {this, "fld_12905", FieldOptions().code(12905)};
    CFloatField fld_12906 {this, "fld_12906", FieldOptions().code(12906)};
    CStringField fld_specify_130 {this, "fld_specify_130", FieldOptions().maxLength(80)};
    CFloatField fld_130 {this, "fld_130", FieldOptions().code(13000)};
    CFloatField fld_13010 {this, "fld_13010", FieldOptions().code(13010)};
    CFloatField fld_after_13010 {this, "fld_after_13010", FieldOptions().noEntry().calculated()};
    CFloatField fld_162 {this, "fld_162", FieldOptions().code(13499)};
    CFloatField fld_135 {this, "fld_135", FieldOptions().code(13500)};
    CFloatField fld_ws_PlacementAgency_Income {this, "fld_ws_PlacementAgency_Income"};
    CFloatField fld_164 {this, "fld_164", FieldOptions().code(13699)};
    CFloatField fld_137 {this, "fld_137", FieldOptions().code(13700)};
    CFloatField fld_166 {this, "fld_166", FieldOptions().code(13899)};
    CFloatField fld_139 {this, "fld_139", FieldOptions().code(13900)};
    CFloatField fld_168 {this, "fld_168", FieldOptions().code(14099)};
    CFloatField fld_141 {this, "fld_141", FieldOptions().code(14100)};
    CBoolField fld_ws141_farmincome_section31 {this, "fld_ws141_farmincome_section31"};
    CFloatField fld_170 {this, "fld_170", FieldOptions().code(14299)};
    CFloatField fld_143 {this, "fld_143", FieldOptions().code(14300)};
    CFloatField fld_net_selfinc {this, "fld_net_selfinc", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_selfinc {
        this, "fld_after_selfinc", FieldOptions().noEntry().calculated()};
    CFloatField fld_144 {this, "fld_144", FieldOptions().code(14400)};
    CFloatField fld_145 {this, "fld_145", FieldOptions().code(14500)};
    CFloatField fld_146 {this, "fld_146", FieldOptions().code(14600)};
    CFloatField fld_147 {this, "fld_147", FieldOptions().code(14700).noEntry().calculated()};
    CFloatField fld_150 {this, "fld_150", FieldOptions().code(15000)};
    CFloatField fld_150_1 {this, "fld_150_1", FieldOptions().noEntry().calculated()};

    // Net income
    CFloatField fld_206 {this, "fld_206", FieldOptions().code(20600)};
    CFloatField fld_207 {this, "fld_207", FieldOptions().code(20700)};
    CFloatField fld_208 {this, "fld_208", FieldOptions().code(20800)};
    CFloatField fld_20805 {this, "fld_20805", FieldOptions().code(20805)};
    CFloatField fld_20810 {this, "fld_20810", FieldOptions().code(20810)};
    CFloatField fld_PensionSplitDeduction {
        this, "fld_PensionSplitDeduction", FieldOptions().code(21000)};
    CFloatField fld_212 {this, "fld_212", FieldOptions().code(21200)};
    CFloatField fld_213 {this, "fld_213", FieldOptions().code(21300)};
    CFloatField fld_214 {this, "fld_214", FieldOptions().code(21400)};
    CFloatField fld_215 {this, "fld_215", FieldOptions().code(21500)};
    // The person's own gross business investment loss. Line 21699 is the line 21700 worksheet's
    // fld_228, which adds the partnership slips' (T5013 box 137) to it.
    CFloatField fld_228 {this, "fld_228"};
    CFloatField fld_217 {this, "fld_217", FieldOptions().code(21700)};
    CFloatField fld_219A {this, "fld_219A"};
    CFloatField fld_219 {this, "fld_219", FieldOptions().code(21900)};
    CFloatField fld_230 {this, "fld_230", FieldOptions().code(21999)};
    CFloatField fld_220 {this, "fld_220", FieldOptions().code(22000)};
    CFloatField fld_221 {this, "fld_221", FieldOptions().code(221)};
    CFloatField fld_222 {this, "fld_222", FieldOptions().code(22200)};
    CFloatField fld_22215 {this, "fld_22215", FieldOptions().code(22215)};
    CFloatField fld_22230 {this, "fld_22230", FieldOptions().code(22230)};
    CFloatField fld_224 {this, "fld_224", FieldOptions().code(22400)};
    CFloatField fld_229 {this, "fld_229", FieldOptions().code(22900)};
    CFloatField fld_ws_229_fromslip {this, "fld_ws_229_fromslip"};
    CFloatField fld_ws_229_other {this, "fld_ws_229_other"};
    CFloatField fld_231 {this, "fld_231", FieldOptions().code(23100)};
    CStringField fld_232_specify {this, "fld_232_specify", FieldOptions().maxLength(120)};
    CFloatField fld_232 {this, "fld_232", FieldOptions().code(23200)};
    CFloatField fld_233 {this, "fld_233", FieldOptions().code(23300).noEntry().calculated()};
    CFloatField fld_234 {this, "fld_234", FieldOptions().code(23400).noEntry().calculated()};
    CFloatField fld_235 {this, "fld_235", FieldOptions().code(23500).noEntry().calculated()};
    CFloatField fld_236 {this, "fld_236", FieldOptions().code(23600).noEntry().calculated()};
    CFloatField fld_236_1 {this, "fld_236_1"};

    // Taxable income
    CFloatField fld_244 {this, "fld_244", FieldOptions().code(24400)};
    CFloatField fld_249 {this, "fld_249", FieldOptions().code(24900)};
    CFloatField fld_250 {this, "fld_250", FieldOptions().code(25000).olderReleaseCouldWrite()};
    CFloatField fld_251 {this, "fld_251", FieldOptions().code(25100)};
    CFloatField fld_252 {this, "fld_252", FieldOptions().code(25200)};
    CFloatField fld_253 {this, "fld_253", FieldOptions().code(25300)};
    CFloatField fld_254 {this, "fld_254", FieldOptions().code(25400)};
    CFloatField fld_255 {this, "fld_255", FieldOptions().code(25500)};
    CFloatField fld_256 {this, "fld_256", FieldOptions().code(25600)};
    CStringField fld_256_specify {this, "fld_256_specify", FieldOptions().maxLength(40)};
    CFloatField fld_257 {this, "fld_257", FieldOptions().code(25700).noEntry().calculated()};
    CFloatField fld_260 {this, "fld_260", FieldOptions().code(26000).noEntry().calculated()};
    CFloatField fld_T1F260 {this, "fld_T1F260", FieldOptions().noEntry().calculated()};
    CFloatField fld_T1F260_1 {this, "fld_T1F260_1"};

    // Federal tax on taxable income: the bracket lookup and the five chart columns
    CFloatField fld_fedtax_baseamt {this, "fld_fedtax_baseamt"};
    CFloatField fld_after_baseamt {this, "fld_after_baseamt"};
    CRateField fld_fedtax_rate {this, "fld_fedtax_rate"};
    CFloatField fld_after_rate {this, "fld_after_rate"};
    CFloatField fld_fedtax_basetax {this, "fld_fedtax_basetax"};
    CFloatField fld_after_basetax {this, "fld_after_basetax"};
    // One cell of the chart's lines 33 to 39, stored "fld_<line>_<column>", one line after
    // another.
    struct ChartCell : FieldRow
    {
        using FieldRow::FieldRow;
        CFloatField amount {this, "", FieldOptions().noEntry().calculated()};
    };
    static constexpr int kChartColumns = 5;
    FieldRows<ChartCell, kChartColumns> fld_33_cells {this, "fld_33"};
    FieldRows<ChartCell, kChartColumns> fld_35_cells {this, "fld_35"};
    FieldRows<ChartCell, kChartColumns> fld_37_cells {this, "fld_37"};
    FieldRows<ChartCell, kChartColumns> fld_39_cells {this, "fld_39"};

    // Non-refundable tax credits
    CFloatField fld_300 {this, "fld_300", FieldOptions().code(30000)};
    CFloatField fld_301 {this, "fld_301", FieldOptions().code(30100)};
    CFloatField fld_303 {this, "fld_303", FieldOptions().code(30300)};
    CFloatField fld_30400 {this, "fld_30400", FieldOptions().code(30400)};
    CFloatField fld_30425 {this, "fld_30425", FieldOptions().code(30425)};
    CFloatField fld_30450 {this, "fld_30450", FieldOptions().code(30450)};
    CFloatField fld_30499 {this, "fld_30499", FieldOptions().code(30499)};
    CBoolField fld_ws_30499_overwrite {this, "fld_ws_30499_overwrite"};
    CFloatField fld_30500 {this, "fld_30500", FieldOptions().code(30500).noEntry().calculated()};
    CFloatField fld_subtotal {this, "fld_subtotal"};
    CFloatField fld_from_subtotal {this, "fld_from_subtotal"};
    CFloatField fld_308 {this, "fld_308", FieldOptions().code(30800)};
    CFloatField fld_308_rc269 {this, "fld_308_rc269"};
    CFloatField fld_310 {this, "fld_310", FieldOptions().code(31000)};
    CFloatField fld_312 {this, "fld_312", FieldOptions().code(31200)};
    CFloatField fld_317 {this, "fld_317", FieldOptions().code(31217)};
    CFloatField fld_375 {this, "fld_375", FieldOptions().code(375).olderReleaseCouldWrite()};
    CFloatField fld_376 {this, "fld_376", FieldOptions().code(376)};
    CFloatField fld_378 {this, "fld_378", FieldOptions().code(378)};
    CBoolField fld_ws_b31220 {this, "fld_ws_b31220"};
    CFloatField fld_31220 {this, "fld_31220", FieldOptions().code(31220).noEntry().calculated()};
    CBoolField fld_ws_b31240 {this, "fld_ws_b31240"};
    CFloatField fld_31240 {this, "fld_31240", FieldOptions().code(31240).noEntry().calculated()};
    CFloatField fld_CAN_emp_amt {this, "fld_CAN_emp_amt", FieldOptions().code(31260)};
    CFloatField fld_31270 {this, "fld_31270", FieldOptions().code(31270)};
    CFloatField fld_31285 {this, "fld_31285", FieldOptions().code(31285)};
    CFloatField fld_313 {this, "fld_313", FieldOptions().code(31300)};
    CFloatField fld_31350 {this, "fld_31350", FieldOptions().code(31350)};
    CFloatField fld_after_31350 {this, "fld_after_31350"};
    CFloatField fld_314 {this, "fld_314", FieldOptions().code(31400)};
    CFloatField fld_after_31400 {this, "fld_after_31400", FieldOptions().noEntry().calculated()};
    CFloatField fld_316 {this, "fld_316", FieldOptions().code(31600)};
    CFloatField fld_318 {this, "fld_318", FieldOptions().code(31800)};
    CFloatField fld_after_31800 {this, "fld_after_31800", FieldOptions().noEntry().calculated()};
    CFloatField fld_319 {this, "fld_319", FieldOptions().code(31900)};
    CFloatField fld_323 {this, "fld_323", FieldOptions().code(32300)};
    CFloatField fld_324 {this, "fld_324", FieldOptions().code(32400)};
    CFloatField fld_326 {this, "fld_326", FieldOptions().code(32600)};
    CFloatField fld_after_32600 {this, "fld_after_32600", FieldOptions().noEntry().calculated()};
    CFloatField fld_ws_medexp_fromslip {this, "fld_ws_medexp_fromslip"};
    CFloatField fld_330 {this, "fld_330", FieldOptions().code(33099)};
    CFloatField fld_T1F23600 {this, "fld_T1F23600"};
    CFloatField fld_T1F23600_threshold {
        this, "fld_T1F23600_threshold", FieldOptions().noEntry().calculated()};
    CFloatField fld_330_a {this, "fld_330_a", FieldOptions().noEntry().calculated()};
    CFloatField fld_330_b {this, "fld_330_b", FieldOptions().noEntry().calculated()};
    CFloatField fld_331 {this, "fld_331", FieldOptions().code(33199)};
    CFloatField fld_332 {this, "fld_332", FieldOptions().code(33200).noEntry().calculated()};
    CFloatField fld_335 {this, "fld_335", FieldOptions().code(33500).noEntry().calculated()};
    CFloatField fld_338 {this, "fld_338", FieldOptions().code(33800).noEntry().calculated()};
    CFloatField fld_349 {this, "fld_349", FieldOptions().code(34900)};
    CFloatField fld_350 {this, "fld_350", FieldOptions().code(35000).noEntry().calculated()};
    CFloatField fld_9 {this, "fld_9", FieldOptions().code(9).noEntry().calculated()};

    // Net federal tax
    CFloatField fld_40424 {this, "fld_40424", FieldOptions().code(40424)};
    CFloatField fld_40400 {this, "fld_40400", FieldOptions().code(40400).noEntry().calculated()};
    CFloatField fld_350Maybe {this, "fld_350Maybe", FieldOptions().noEntry().calculated()};
    CFloatField fld_40425 {this, "fld_40425", FieldOptions().code(40425)};
    CFloatField fld_ws_Line120T1 {this, "fld_ws_Line120T1"};
    CFloatField fld_ws_Line180T1 {this, "fld_ws_Line180T1"};
    CFloatField fld_40427 {this, "fld_40427", FieldOptions().code(40427)};
    CFloatField fld_b4_429 {this, "fld_b4_429", FieldOptions().noEntry().calculated()};
    CFloatField fld_429 {this, "fld_429", FieldOptions().code(42900).noEntry().calculated()};
    CFloatField fld_nonresi_surtax {
        this, "fld_nonresi_surtax", FieldOptions().noEntry().calculated()};
    CFloatField fld_nonresi_surtax_after {
        this, "fld_nonresi_surtax_after", FieldOptions().noEntry().calculated()};
    CFloatField fld_405 {this, "fld_405", FieldOptions().code(40500)};
    CFloatField fld_after_40500 {this, "fld_after_40500", FieldOptions().noEntry().calculated()};
    CFloatField fld_RecapITC {this, "fld_RecapITC"};
    CFloatField fld_after_RecapITC {
        this, "fld_after_RecapITC", FieldOptions().noEntry().calculated()};
    CFloatField fld_fed_loggingcredit {this, "fld_fed_loggingcredit"};
    CFloatField fld_406 {
        this, "fld_406", FieldOptions().code(40600).noEntry().calculated().extra(3)};
    CFloatField fld_409 {this, "fld_409", FieldOptions().code(40900)};
    CFloatField fld_410 {this, "fld_410", FieldOptions().code(41000).noEntry().calculated()};
    CFloatField fld_412 {this, "fld_412", FieldOptions().code(41200)};
    CFloatField fld_413 {this, "fld_413", FieldOptions().code(41300)};
    CFloatField fld_414 {this, "fld_414", FieldOptions().code(41400).noEntry().calculated()};
    CFloatField fld_41600 {this, "fld_41600", FieldOptions().code(41600).noEntry().calculated()};
    CFloatField fld_417 {this, "fld_417", FieldOptions().code(41700).noEntry().calculated()};
    CFloatField fld_nonresi_445 {this, "fld_nonresi_445"};
    CFloatField fld_nonresi_445_after {this, "fld_nonresi_445_after"};
    CFloatField fld_41500 {this, "fld_41500", FieldOptions().code(41500).noEntry().calculated()};
    CFloatField fld_418 {this, "fld_418", FieldOptions().code(41800).extra(3)};
    CFloatField fld_6820 {this, "fld_6820", FieldOptions().code(6820)};
    CFloatField fld_fedtax {this, "fld_fedtax", FieldOptions().code(42000).noEntry().calculated()};
    CFloatField fld_431 {this, "fld_431", FieldOptions().code(431)};
    CFloatField fld_433 {this, "fld_433", FieldOptions().code(433)};
    CFloatField fld_434 {this, "fld_434", FieldOptions().code(434)};
    CFloatField fld_439 {this, "fld_439", FieldOptions().code(439)};
    CIntField fld_ws5820_1 {this, "fld_ws5820_1"};
    CIntField fld_ws5820_2 {this, "fld_ws5820_2"};
    CIntField fld_ws5820_3 {this, "fld_ws5820_3"};
    CIntField fld_ws5840_1 {this, "fld_ws5840_1"};
    CIntField fld_ws5840_2 {this, "fld_ws5840_2"};
    CIntField fld_ws5840_3 {this, "fld_ws5840_3"};

    // Refund or balance owing
    CFloatField fld_420 {this, "fld_420", FieldOptions().code(42000)};
    CFloatField fld_421 {this, "fld_421", FieldOptions().code(42100)};
    CFloatField fld_42120 {this, "fld_42120", FieldOptions().code(42120)};
    CFloatField fld_422 {this, "fld_422", FieldOptions().code(42200)};
    CFloatField fld_428 {this, "fld_428", FieldOptions().code(42800)};
    CFloatField fld_432 {this, "fld_432", FieldOptions().code(43200)};
    CFloatField fld_435 {this, "fld_435", FieldOptions().code(43500).noEntry().calculated()};
    CFloatField fld_435_1 {this, "fld_435_1"};
    CFloatField fld_437 {this, "fld_437", FieldOptions().code(43700)};
    CFloatField fld_ws_5308 {this, "fld_ws_5308"};
    CFloatField fld_ws_5335 {this, "fld_ws_5335"};
    CFloatField fld_ws_5321 {this, "fld_ws_5321"};
    CFloatField fld_ws_5367 {this, "fld_ws_5367"};
    CFloatField fld_438 {this, "fld_438", FieldOptions().code(438)};
    CFloatField fld_After438 {this, "fld_After438"};
    CFloatField fld_440 {this, "fld_440", FieldOptions().code(44000)};
    CFloatField fld_441 {this, "fld_441", FieldOptions().code(44100)};
    CFloatField fld_448 {this, "fld_448", FieldOptions().code(44800)};
    CFloatField fld_450 {this, "fld_450", FieldOptions().code(45000)};
    CFloatField fld_450_after {this, "fld_450_after"};
    CFloatField fld_451 {this, "fld_451", FieldOptions().code(451)};
    CFloatField fld_452 {this, "fld_452", FieldOptions().code(45200)};
    CFloatField fld_453 {this, "fld_453", FieldOptions().code(45300)};
    CFloatField fld_45350 {this, "fld_45350", FieldOptions().code(45350)};
    CFloatField fld_45355 {this, "fld_45355", FieldOptions().code(45355)};
    CFloatField fld_454 {this, "fld_454", FieldOptions().code(45400)};
    CFloatField fld_456 {this, "fld_456", FieldOptions().code(45600)};
    CFloatField fld_457 {this, "fld_457", FieldOptions().code(45700)};
    CFloatField fld_468 {this, "fld_468", FieldOptions().code(46800)};
    CFloatField fld_469 {this, "fld_469", FieldOptions().code(46900).noEntry().calculated()};
    CFloatField fld_47555 {this, "fld_47555", FieldOptions().code(47555)};
    CFloatField fld_47556 {this, "fld_47556", FieldOptions().code(47556)};
    CFloatField fld_47557 {this, "fld_47557", FieldOptions().code(47557)};
    CFloatField fld_476 {this, "fld_476", FieldOptions().code(47600)};
    CFloatField fld_479 {this, "fld_479", FieldOptions().code(47900)};
    CFloatField fld_482 {this, "fld_482", FieldOptions().code(482).noEntry().calculated()};
    CFloatField fld_483 {this, "fld_483", FieldOptions().code(483).noEntry().calculated()};
    CFloatField fld_484 {this, "fld_484", FieldOptions().code(48400).noEntry().calculated()};
    CFloatField fld_485 {this, "fld_485", FieldOptions().code(48500).noEntry().calculated()};
    CFloatField fld_486 {this, "fld_486", FieldOptions().code(486)};
    CFloatField fld_465 {this, "fld_465", FieldOptions().code(46500)};
    CFloatField fld_466 {this, "fld_466", FieldOptions().code(46600).noEntry().calculated()};

    // Direct deposit, tax preparer and filing status
    CStringField fld_ws460 {this, "fld_ws460", FieldOptions().maxLength(10)};
    CStringField fld_ws461 {this, "fld_ws461", FieldOptions().maxLength(10)};
    CStringField fld_ws462 {this, "fld_ws462", FieldOptions().maxLength(20)};
    CStringField fld_profname {this, "fld_profname", FieldOptions().maxLength(160)};
    CStringField fld_profaddr1 {this, "fld_profaddr1", FieldOptions().maxLength(80)};
    CStringField fld_profaddr2 {this, "fld_profaddr2", FieldOptions().maxLength(80)};
    CStringField fld_EfilerID {this, "fld_EfilerID", FieldOptions().maxLength(10)};
    CStringField fld_profphone {
        this, "fld_profphone", FieldOptions().defaultText("(000)-0000000").maxLength(20)};
    CIntField fld_490 {this, "fld_490", FieldOptions().code(490).defaultValue(-1)};
    CFloatField fld_5378 {
        this, "fld_5378", FieldOptions().code(5378).storedSince(FileVersion::V65813)};
    CBoolField fld_bSetStatus {this, "fld_bSetStatus"};
    CIntField fld_FileStatus {this, "fld_FileStatus", FieldOptions().defaultValue(-1)};
    CStringField fld_ConfirmCode {this, "fld_ConfirmCode", FieldOptions().maxLength(80)};
    CStringField fld_FileDate {this, "fld_FileDate", FieldOptions().maxLength(80)};

    // Last-year amounts and carry-forward values
    CFloatField fld_TuitionUnusedAmtFed_LYA {this, "fld_TuitionUnusedAmtFed_LYA"};
    CFloatField fld_TuitionUnusedAmtProv_LYA {this, "fld_TuitionUnusedAmtProv_LYA"};
    CFloatField fld_NetCapitalLoss_LYA {this, "fld_NetCapitalLoss_LYA"};
    CFloatField fld_Section31FarmLoss_LYA {this, "fld_Section31FarmLoss_LYA"};
    CFloatField fld_CloseDeferSecOptAmt_LYA {this, "fld_CloseDeferSecOptAmt_LYA"};
    CFloatField fld_RRSP_HBPRepay_LYA {this, "fld_RRSP_HBPRepay_LYA"};
    CFloatField fld_RRSP_LLPRepay_LYA {this, "fld_RRSP_LLPRepay_LYA"};
    CFloatField fld_RRSP_limit_LYA {this, "fld_RRSP_limit_LYA"};
    CFloatField fld_RRSP_Unused_LYA {this, "fld_RRSP_Unused_LYA"};
    CFloatField fld_MovingUnused_LYA {this, "fld_MovingUnused_LYA"};
    CFloatField fld_01_LYA {this, "fld_01_LYA"};
    CFloatField fld_02_LYA {this, "fld_02_LYA"};
    CFloatField fld_03_LYA {this, "fld_03_LYA"};
    CFloatField fld_04_LYA {this, "fld_04_LYA"};
    CFloatField fld_05_LYA {this, "fld_05_LYA"};
    CFloatField fld_06_LYA {this, "fld_06_LYA"};
    CFloatField fld_ws_6782 {this, "fld_ws_6782"};
    CFloatField fld_ws_6783 {this, "fld_ws_6783"};
    CFloatField fld_ws_6784 {this, "fld_ws_6784"};
    CFloatField fld_ws_6786 {this, "fld_ws_6786"};
    // Line 22300, Schedule 10's deductible share of the PPIP premiums on self-employment: last,
    // stored from the version that brought it.
    CFloatField fld_223 {this,
        "fld_223",
        FieldOptions().code(22300).noEntry().calculated().storedSince(FileVersion::V66090)};
    // A part-year resident's part of the year outside Canada, as the CRA asks it in a note: the
    // Canadian-source income the return reports for that part and the net world income of it.
    // Both 0 in older files: the credits are prorated, as where the figures are not given.
    CFloatField fld_partYearCanadianIncome {
        this, "fld_partYearCanadianIncome", FieldOptions().storedSince(FileVersion::V66091)};
    CFloatField fld_partYearWorldIncome {
        this, "fld_partYearWorldIncome", FieldOptions().storedSince(FileVersion::V66091)};

    // Worksheets, named by their keys; stored after the fields, in this order.
    OwnWorksheet<DataWSTpEmail> fld_ws_TPEmail {this, "fld_ws_TPEmail"};
    OwnWorksheet<DataWST1SpouseInc> fld_ws_spouseinc {this, "fld_ws_spouseinc"};
    OwnWorksheet<DataWST1F10400> fld_ws_10400 {this, "fld_ws_10400"};
    OwnWorksheet<DataWST1F11500> fld_ws_11500 {this, "fld_ws_11500"};
    OwnWorksheet<DataWST1F11700> fld_ws_11700 {this, "fld_ws_11700"};
    OwnWorksheet<DataWST1F12200> fld_ws_12200 {this, "fld_ws_12200"};
    OwnWorksheet<DataWST1F12900> fld_ws_129 {this, "fld_ws_129"};
    OwnWorksheet<DataWST1F13000> fld_ws_13000 {this, "fld_ws_13000"};
    OwnWorksheet<DataWST1F14400> fld_ws_14400 {this, "fld_ws_14400"};
    OwnWorksheet<DataWST1F14500> fld_ws_14500 {this, "fld_ws_14500"};
    OwnWorksheet<DataWST1F15000> fld_ws_15000 {this, "fld_ws_15000"};
    OwnWorksheet<DataWST1F20700> fld_ws_207 {this, "fld_ws_207"};
    OwnWorksheet<DataWST1F21200> fld_ws_212 {this, "fld_ws_212"};
    OwnWorksheet<DataWST1F21300> fld_ws_213 {this, "fld_ws_213"};
    OwnWorksheet<DataWST1F21700> fld_ws_217 {this, "fld_ws_217"};
    OwnWorksheet<DataWST1F23200> fld_ws_23200 {this, "fld_ws_23200"};
    OwnWorksheet<DataWST1F23500> fld_ws_235 {this, "fld_ws_235"};
    OwnWorksheet<DataWST1F24900> fld_ws_24900 {this, "fld_ws_24900"};
    OwnWorksheet<DataWST1F25100> fld_ws_25100 {this, "fld_ws_25100"};
    OwnWorksheet<DataWST1F25200> fld_ws_25200 {this, "fld_ws_25200"};
    OwnWorksheet<DataWST1F25600> fld_ws_25600 {this, "fld_ws_25600"};
    OwnWorksheet<CWSAgeAmtData> fld_ws30100 {this, "fld_ws30100"};
    OwnWorksheet<DataWSAdoptionExpense> fld_ws58330 {this, "fld_ws58330"};
    OwnWorksheet<DataWST1F31400> fld_ws_31400 {this, "fld_ws_31400"};
    OwnWorksheet<DataWST1F31600> fld_ws_31600 {this, "fld_ws_31600"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_318_dep1 {this, "fld_318_dep1"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_318_dep2 {this, "fld_318_dep2"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_318_dep3 {this, "fld_318_dep3"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_318_dep4 {this, "fld_318_dep4"};
    OwnWorksheet<CWSDisabilityTransferAmtData> fld_318_dep5 {this, "fld_318_dep5"};
    OwnWorksheet<DataWST1F32400> fld_ws_32400 {this, "fld_ws_32400"};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_331_dep1 {
        this, "fld_331_dep1", CurrentFederalYear.medicalFloor, CurrentFederalYear.medicalRate, 0.0};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_331_dep2 {
        this, "fld_331_dep2", CurrentFederalYear.medicalFloor, CurrentFederalYear.medicalRate, 0.0};
    OwnWorksheet<CWSMedicalExpAdjustmentData> fld_331_dep3 {
        this, "fld_331_dep3", CurrentFederalYear.medicalFloor, CurrentFederalYear.medicalRate, 0.0};
    OwnWorksheet<DataWST1Logging> fld_ws_logging {this, "fld_ws_logging"};
    OwnWorksheet<DataWST1F41300> fld_ws_41300 {this, "fld_ws_41300"};
    OwnWorksheet<DataWST1F43700> fld_ws_43700 {this, "fld_ws_43700"};
    OwnWorksheet<DataWST1F45200> fld_ws45200 {this, "fld_ws45200"};

    // Set by the driver when the return holds the multi-jurisdiction form T2203, which alone
    // charges a province or territory resident the surtax on income earned outside any province.
    bool m_bHasT2203 = false;

private:
    // Lines 44000 to 47900 give nothing the person may not claim; what they would have given
    // is kept for the warning that says why, for the rest of the calculation: a line only the
    // file brought (44100 off a Yukon return) is 0 from its first pass on, and later passes
    // would forget why.
    void keepClaimableCredits();
    std::vector<RefundableCreditRules::Credit> m_creditsRefused;

    // A readable text in the password field is never kept: it is cleared on load and on save.
    void dropReadablePassword();
};
