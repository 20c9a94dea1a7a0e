#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CTaxData_Form.h"
#include "CppElection.h"
#include "CppLines.h"
#include "FederalYear.h"

// Schedule 8: CPP contributions and overpayment.
class TaxData_Sch8_14 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_Sch8_14();
    ~TaxData_Sch8_14() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;

    void Warning(std::list<CString> &messages) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Clamps the entered months and settles box A and the self-employment months.
    int mockCPPQPPMonthIfNeeded();
    int Calculate01();
    // The T1 lines 30800, 44800, 22200, 22215, 31000 and 42100, in this order.
    CppLines getCPPRelatedAmounts() const;
    // Part 5 when the person has CPP employment income, Part 4 otherwise.
    bool doWeUsePart5() const;
    // 1 when the employer deducted less than the required contributions, else 0.
    double getEmpUnderDeduction();
    bool isF372Allowed();
    bool isF374Allowed();

    CIntField fld_iCPT30Filed {this, "fld_iCPT30Filed", FieldOptions().defaultValue(-1)};
    // The months of the CPT30 and of the election, each a month of the year, 0 for none.
    CFloatField fld_CPT30_Month {
        this, "fld_CPT30_Month", TypedHold::upTo(Counted::MonthOfYear, 12.0)};
    CFloatField fld_CPT30_Month2 {
        this, "fld_CPT30_Month2", TypedHold::upTo(Counted::MonthOfYear, 12.0)};
    CIntField fld_iSch8Filed {this, "fld_iSch8Filed", FieldOptions().defaultValue(-1)};
    CFloatField fld_372 {this,
        "fld_372",
        TypedHold::upTo(Counted::MonthOfYear, 12.0),
        FieldOptions().code(50372).extra(1)};
    CFloatField fld_374 {this,
        "fld_374",
        TypedHold::upTo(Counted::MonthOfYear, 12.0),
        FieldOptions().code(50374).extra(1)};
    CBoolField fld_bCPT16E {this, "fld_bCPT16E"};
    CBoolField fld_overwrite_A {this, "fld_overwrite_A"};
    // Box A: the months of CPP contributions, at most those the return gives the person.
    CFloatField fld_A {this,
        "fld_A",
        TypedHold::upTo(Counted::Months, [this] { return double(m_cppMonths); }),
        FieldOptions().defaultValue(12.0)};
    CFloatField fld_MaxCppInc {this, "fld_MaxCppInc", FieldOptions().noEntry().calculated()};
    CFloatField fld_5549 {
        this, "fld_5549", FieldOptions().code(50339).noEntry().calculated().extra(1)};
    CFloatField fld_TotalPensionInc {
        this, "fld_TotalPensionInc", FieldOptions().noEntry().calculated()};
    CFloatField fld_BasicExmp {this, "fld_BasicExmp", FieldOptions().noEntry().calculated()};
    CFloatField fld_NetCPPInc {this, "fld_NetCPPInc", FieldOptions().noEntry().calculated()};
    CFloatField fld_CPPPaid {this, "fld_CPPPaid", FieldOptions().noEntry().calculated()};
    CFloatField fld_CPPPaid_2dprint {
        this, "fld_CPPPaid_2dprint", FieldOptions().code(50340).extra(3)};
    CFloatField fld_BaseCPPPaid {this, "fld_BaseCPPPaid", FieldOptions().noEntry().calculated()};
    CFloatField fld_EnhCPPPaid {this, "fld_EnhCPPPaid", FieldOptions().noEntry().calculated()};
    CFloatField fld_BaseCPPPayable {
        this, "fld_BaseCPPPayable", FieldOptions().noEntry().calculated()};
    CFloatField fld_EnhCPPPayable {
        this, "fld_EnhCPPPayable", FieldOptions().noEntry().calculated()};
    CFloatField fld_TotalCPPPayable {
        this, "fld_TotalCPPPayable", FieldOptions().noEntry().calculated()};
    CFloatField fld_part1_fromln6 {this, "fld_part1_fromln6"};
    CFloatField fld_part1_fromln11 {this, "fld_part1_fromln11"};
    CFloatField fld_part1_35 {this, "fld_part1_35", FieldOptions().noEntry().calculated()};
    CBoolField fld_HasPlacementAgencyIncome {this, "fld_HasPlacementAgencyIncome"};
    CFloatField fld_Part4_PensionSelfInc {
        this, "fld_Part4_PensionSelfInc", FieldOptions().code(50371)};
    CFloatField fld_Part4_373 {this, "fld_Part4_373", FieldOptions().code(50373).extra(1)};
    CFloatField fld_Part4_Line3 {this, "fld_Part4_Line3", FieldOptions().noEntry().calculated()};
    CFloatField fld_Part4_Line4 {this, "fld_Part4_Line4", FieldOptions().noEntry().calculated()};
    CFloatField fld_Part4_Line5 {this, "fld_Part4_Line5", FieldOptions().noEntry().calculated()};
    CFloatField fld_Part4_Line7 {this, "fld_Part4_Line7", FieldOptions().noEntry().calculated()};
    CFloatField fld_Part4_ReqBaseContr {
        this, "fld_Part4_ReqBaseContr", FieldOptions().noEntry().calculated()};
    CFloatField fld_Part4_ReqEnhContr {
        this, "fld_Part4_ReqEnhContr", FieldOptions().noEntry().calculated()};
    CFloatField fld_Part4_31000 {this, "fld_Part4_31000", FieldOptions().noEntry().calculated()};
    CFloatField fld_Part4_22200 {this, "fld_Part4_22200", FieldOptions().noEntry().calculated()};
    CFloatField fld_PensionSelfInc {this, "fld_PensionSelfInc", FieldOptions().code(50371)};
    CFloatField fld_373 {this, "fld_373", FieldOptions().code(50373).extra(1)};
    CFloatField fld_399 {this, "fld_399", FieldOptions().code(50399).extra(1)};
    CFloatField fld_part5_4 {this, "fld_part5_4", FieldOptions().noEntry().calculated()};
    CFloatField fld_ActualCPPPay {this, "fld_ActualCPPPay", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_6 {this, "fld_part5_6", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_7 {this, "fld_part5_7", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_10 {this, "fld_part5_10", FieldOptions().noEntry().calculated()};
    CFloatField fld_MaxCppInc_2 {this, "fld_MaxCppInc_2", FieldOptions().noEntry().calculated()};
    CFloatField fld_BasicCPPExempt {
        this, "fld_BasicCPPExempt", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_maxcppearning {
        this, "fld_part5_maxcppearning", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_usedcppearning {
        this, "fld_part5_usedcppearning", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_sparecppearning {
        this, "fld_part5_sparecppearning", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_line14 {this, "fld_part5_line14", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_line15 {this, "fld_part5_line15", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_line16 {this, "fld_part5_line16", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_17 {this, "fld_part5_17", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_amt4 {this, "fld_part5_amt4", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_amt11 {this, "fld_part5_amt11", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_18 {this, "fld_part5_18", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_19 {this, "fld_part5_19", FieldOptions().noEntry().calculated()};
    CFloatField fld_ErnSubjContri {
        this, "fld_ErnSubjContri", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_ExtraNeeded {
        this, "fld_part5_ExtraNeeded", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_ExtraHad {
        this, "fld_part5_ExtraHad", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_ExtraMissed {
        this, "fld_part5_ExtraMissed", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_ExtraAmount {
        this, "fld_part5_ExtraAmount", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_BasePaid {
        this, "fld_part5_BasePaid", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_BasePayable {
        this, "fld_part5_BasePayable", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_BaseExtra {
        this, "fld_part5_BaseExtra", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_F30800 {this, "fld_part5_F30800", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_EnhPaid {
        this, "fld_part5_EnhPaid", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_EnhPayable {
        this, "fld_part5_EnhPayable", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_EnhExtra {
        this, "fld_part5_EnhExtra", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_F22215 {this, "fld_part5_F22215", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_44800A {this, "fld_part5_44800A"};
    CFloatField fld_part5_44800 {this, "fld_part5_44800", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_temp36A {this, "fld_part5_temp36A"};
    CFloatField fld_part5_44800BasePcnt {
        this, "fld_part5_44800BasePcnt", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_44800EnhPcnt {
        this, "fld_part5_44800EnhPcnt", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_temp38 {this, "fld_part5_temp38", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_temp39 {this, "fld_part5_temp39", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_31000Extra {
        this, "fld_part5_31000Extra", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_temp41 {this, "fld_part5_temp41", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_temp42 {this, "fld_part5_temp42", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_22200Extra {
        this, "fld_part5_22200Extra", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_42100 {this, "fld_part5_42100", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_42100BasePcnt {
        this, "fld_part5_42100BasePcnt", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_42100EnhPcnt {
        this, "fld_part5_42100EnhPcnt", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_42100BasePcntHalf {
        this, "fld_part5_42100BasePcntHalf", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_42100Self {
        this, "fld_part5_42100Self", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_temp49 {this, "fld_part5_temp49", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_temp50 {this, "fld_part5_temp50", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_31000Need {
        this, "fld_part5_31000Need", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_temp52 {this, "fld_part5_temp52", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_temp53 {this, "fld_part5_temp53", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_22200Need {
        this, "fld_part5_22200Need", FieldOptions().noEntry().calculated()};

    // Set by the calculation before each pass; never stored.
    bool m_isDeceased = false;
    // Only a resident of Canada (a deemed resident is one) contributes on self-employed
    // earnings: a non-resident's earnings for CPP come in as 0.
    bool m_residentInCanada = true;
    double m_selfEmpEarningsForCPP = 0.0;
    double m_otherEarningsForCPP = 0.0;
    double m_cpt20EarningsNotOnT4 = 0.0;
    double m_cpt20EarningsOnT4 = 0.0;
    bool m_hasCppExemptT4 = false;
    int m_nonQppT4Count = 0;
    int m_qppT4Count = 0;
    bool m_hasEmploymentIncome = false;
    int m_cppMonths = 0;
    bool m_cpt30AnswerNeeded = false;
    bool m_line50372Allowed = false;
    bool m_line50374Allowed = false;
    bool m_firstYearRetirement = false;
    int m_monthsBeforePension = 0;
    int m_disabilityMonths = 0;
    double m_t4EmploymentIncome = 0.0;
    int m_monthsAfterRuleK = 0;
    int m_selfEmpMonths = 12;
    double m_maxPensionableEarnings = CurrentFederalYear.cpp.maximumPensionableEarnings;

private:
    CppElection::Facts electionFacts() const;
    // Line 4 in the year the retirement pension starts.
    double firstYearRetirementExemption() const;
    // Line 1 of Parts 4 and 5.
    double selfEmploymentEarnings() const;
    void calculatePart3();
    void calculatePart4();
    void calculatePart5();

    CppElection m_election {*this,
        fld_iCPT30Filed,
        fld_CPT30_Month,
        fld_CPT30_Month2,
        fld_iSch8Filed,
        fld_372,
        fld_374};
};
