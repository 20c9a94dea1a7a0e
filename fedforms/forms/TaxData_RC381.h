#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CRateField.h"
#include "CTaxData_Form.h"
#include "CppElection.h"
#include "CppLines.h"

// RC381: inter-provincial calculation of CPP and QPP contributions.
class TaxData_RC381 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_RC381();
    ~TaxData_RC381() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;

    void Warning(std::list<CString> &messages) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Clamps the entered months and settles box A and the self-employment months.
    int mockCPPQPPMonthIfNeeded();
    int Calculate01();
    // The T1 lines 30800, 44800, 22200, 22215, 31000 and 42100, in this order.
    CppLines getCPPRelatedAmounts() const;
    // Required contributions minus those deducted, 0 when negative.
    double getUnderDeduction();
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
    CBoolField fld_overwrite_A {this, "fld_overwrite_A"};
    // Box A: the months of CPP contributions, at most those the return gives the person.
    CFloatField fld_A {this,
        "fld_A",
        TypedHold::upTo(Counted::Months, [this] { return double(m_cppMonths); }),
        FieldOptions().defaultValue(12.0)};
    CBoolField fld_overwrite_B {this, "fld_overwrite_B"};
    // Box B: the months of QPP contributions, at most those the return gives the person.
    CFloatField fld_B {this,
        "fld_B",
        TypedHold::upTo(Counted::Months, [this] { return double(m_qppMonths); }),
        FieldOptions().defaultValue(12.0)};
    CFloatField fld_MaxCppInc {this, "fld_MaxCppInc", FieldOptions().noEntry().calculated()};
    CFloatField fld_MaxQppInc {this, "fld_MaxQppInc", FieldOptions().noEntry().calculated()};
    CFloatField fld_50339 {
        this, "fld_50339", FieldOptions().code(50339).noEntry().calculated().extra(1)};
    CFloatField fld_50329 {
        this, "fld_50329", FieldOptions().code(50329).noEntry().calculated().extra(1)};
    CFloatField fld_TotalPensionInc {
        this, "fld_TotalPensionInc", FieldOptions().noEntry().calculated()};
    CRateField fld_CPPRate {this, "fld_CPPRate", FieldOptions().noEntry().calculated()};
    CFloatField fld_CPPIncPart {this, "fld_CPPIncPart", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line11 {this, "fld_Line11", FieldOptions().noEntry().calculated()};
    CFloatField fld_BasicExmp {this, "fld_BasicExmp", FieldOptions().noEntry().calculated()};
    CFloatField fld_CPPIncExmp {this, "fld_CPPIncExmp", FieldOptions().noEntry().calculated()};
    CFloatField fld_NetCPPInc {this, "fld_NetCPPInc", FieldOptions().noEntry().calculated()};
    CFloatField fld_CPPPaid {
        this, "fld_CPPPaid", FieldOptions().code(50340).noEntry().calculated().extra(3)};
    CFloatField fld_BaseCPPPaid {this, "fld_BaseCPPPaid", FieldOptions().noEntry().calculated()};
    CFloatField fld_EnhCPPPaid {this, "fld_EnhCPPPaid", FieldOptions().noEntry().calculated()};
    CFloatField fld_BaseCPPPayable {
        this, "fld_BaseCPPPayable", FieldOptions().noEntry().calculated()};
    CFloatField fld_EnhCPPPayable {
        this, "fld_EnhCPPPayable", FieldOptions().noEntry().calculated()};
    CFloatField fld_TotalCPPPayable {
        this, "fld_TotalCPPPayable", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line19 {this, "fld_Line19", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line20 {this, "fld_Line20", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line21 {this, "fld_Line21", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line22 {this, "fld_Line22", FieldOptions().noEntry().calculated()};
    CFloatField fld_BasicExmpQpp {this, "fld_BasicExmpQpp", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line24 {this, "fld_Line24", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line25 {this, "fld_Line25", FieldOptions().noEntry().calculated()};
    CFloatField fld_NetQPPInc {this, "fld_NetQPPInc", FieldOptions().noEntry().calculated()};
    CFloatField fld_QPPPaid {
        this, "fld_QPPPaid", FieldOptions().code(50330).noEntry().calculated().extra(3)};
    CFloatField fld_BaseQPPPaid {this, "fld_BaseQPPPaid", FieldOptions().noEntry().calculated()};
    CFloatField fld_EnhQPPPaid {this, "fld_EnhQPPPaid", FieldOptions().noEntry().calculated()};
    CFloatField fld_BaseQPPPayable {
        this, "fld_BaseQPPPayable", FieldOptions().noEntry().calculated()};
    CFloatField fld_EnhQPPPayable {
        this, "fld_EnhQPPPayable", FieldOptions().noEntry().calculated()};
    CFloatField fld_TotalQPPPayable {
        this, "fld_TotalQPPPayable", FieldOptions().noEntry().calculated()};
    CFloatField fld_BaseCPPPaid_1 {
        this, "fld_BaseCPPPaid_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_BaseQPPPaid_1 {
        this, "fld_BaseQPPPaid_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_TotalBasePaid {
        this, "fld_TotalBasePaid", FieldOptions().noEntry().calculated()};
    CFloatField fld_EnhCPPPaid_1 {this, "fld_EnhCPPPaid_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_EnhQPPPaid_1 {this, "fld_EnhQPPPaid_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_TotalEnhPaid {this, "fld_TotalEnhPaid", FieldOptions().noEntry().calculated()};
    CFloatField fld_TotalPaid {this, "fld_TotalPaid", FieldOptions().noEntry().calculated()};
    CFloatField fld_BaseCPPPayable_1 {
        this, "fld_BaseCPPPayable_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_BaseQPPPayable_1 {
        this, "fld_BaseQPPPayable_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_TotalBasePayable {
        this, "fld_TotalBasePayable", FieldOptions().noEntry().calculated()};
    CFloatField fld_EnhCPPPayable_1 {
        this, "fld_EnhCPPPayable_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_EnhQPPPayable_1 {
        this, "fld_EnhQPPPayable_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_TotalEnhPayable {
        this, "fld_TotalEnhPayable", FieldOptions().noEntry().calculated()};
    CFloatField fld_TotalPayable {this, "fld_TotalPayable", FieldOptions().noEntry().calculated()};
    CFloatField fld_from42 {this, "fld_from42", FieldOptions().noEntry().calculated()};
    CFloatField fld_from49 {this, "fld_from49", FieldOptions().noEntry().calculated()};
    CFloatField fld_EmpPaidExtra {this, "fld_EmpPaidExtra", FieldOptions().noEntry().calculated()};
    CBoolField fld_HasPlacementAgencyIncome {this, "fld_HasPlacementAgencyIncome"};
    CFloatField fld_PensionSelfInc {
        this, "fld_PensionSelfInc", FieldOptions().code(50371).extra(1)};
    CFloatField fld_373 {this, "fld_373", FieldOptions().code(50373).extra(1)};
    CFloatField fld_399 {this, "fld_399", FieldOptions().code(50399).extra(1)};
    CFloatField fld_part5_4 {this, "fld_part5_4", FieldOptions().noEntry().calculated()};
    CFloatField fld_CPPPaid_1 {this, "fld_CPPPaid_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_CPPPaid_2 {this, "fld_CPPPaid_2", FieldOptions().noEntry().calculated()};
    CFloatField fld_TotalCPPPayable_1 {
        this, "fld_TotalCPPPayable_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_part3_8 {this, "fld_part3_8", FieldOptions().noEntry().calculated()};
    CFloatField fld_part3_9 {this, "fld_part3_9", FieldOptions().noEntry().calculated()};
    CFloatField fld_part3_10 {this, "fld_part3_10", FieldOptions().noEntry().calculated()};
    CFloatField fld_QPPPaid_1 {this, "fld_QPPPaid_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_QPPPaid_2 {this, "fld_QPPPaid_2", FieldOptions().noEntry().calculated()};
    CFloatField fld_TotalQPPPayable_1 {
        this, "fld_TotalQPPPayable_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_part3_14 {this, "fld_part3_14", FieldOptions().noEntry().calculated()};
    CFloatField fld_part3_15 {this, "fld_part3_15", FieldOptions().noEntry().calculated()};
    CFloatField fld_part3_16 {this, "fld_part3_16", FieldOptions().noEntry().calculated()};
    CFloatField fld_fromLine10 {this, "fld_fromLine10", FieldOptions().noEntry().calculated()};
    CFloatField fld_PensionIncEmpInc {
        this, "fld_PensionIncEmpInc", FieldOptions().noEntry().calculated()};
    CFloatField fld_MaxCppInc_2 {this, "fld_MaxCppInc_2", FieldOptions().noEntry().calculated()};
    CFloatField fld_BasicCPPExempt {
        this, "fld_BasicCPPExempt", FieldOptions().noEntry().calculated()};
    CFloatField fld_MaxNetCPPInc {this, "fld_MaxNetCPPInc", FieldOptions().noEntry().calculated()};
    CFloatField fld_PensionIncEmpInc_1 {
        this, "fld_PensionIncEmpInc_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_PensionIncRoom {
        this, "fld_PensionIncRoom", FieldOptions().noEntry().calculated()};
    CFloatField fld_NetPensionInc {
        this, "fld_NetPensionInc", FieldOptions().noEntry().calculated()};
    CFloatField fld_NetPensionInc_1 {
        this, "fld_NetPensionInc_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_part4_25 {this, "fld_part4_25", FieldOptions().noEntry().calculated()};
    CFloatField fld_part4_27 {this, "fld_part4_27", FieldOptions().noEntry().calculated()};
    CFloatField fld_TotalSelfInc_1 {this, "fld_TotalSelfInc_1"};
    CFloatField fld_MaxNetCPPInc_1 {this, "fld_MaxNetCPPInc_1"};
    CFloatField fld_part4_28 {this, "fld_part4_28", FieldOptions().noEntry().calculated()};
    CFloatField fld_part4_29 {this, "fld_part4_29", FieldOptions().noEntry().calculated()};
    CFloatField fld_ErnSubjContri {
        this, "fld_ErnSubjContri", FieldOptions().noEntry().calculated()};
    CFloatField fld_part4_31 {this, "fld_part4_31", FieldOptions().noEntry().calculated()};
    CFloatField fld_part4_32 {this, "fld_part4_32", FieldOptions().noEntry().calculated()};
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
    CFloatField fld_part5_40 {this, "fld_part5_40", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_EnhPaid {
        this, "fld_part5_EnhPaid", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_EnhPayable {
        this, "fld_part5_EnhPayable", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_EnhExtra {
        this, "fld_part5_EnhExtra", FieldOptions().noEntry().calculated()};
    CFloatField fld_part5_44 {this, "fld_part5_44", FieldOptions().noEntry().calculated()};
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
    double m_selfEmpEarningsForCPP = 0.0;
    double m_otherEarningsForCPP = 0.0;
    double m_cpt20EarningsNotOnT4 = 0.0;
    double m_cpt20EarningsOnT4 = 0.0;
    int m_qppT4Count = 0;
    int m_nonQppT4Count = 0;
    bool m_hasCppExemptT4 = false;
    bool m_hasQppExemptT4 = false;
    bool m_hasEmploymentIncome = false;
    int m_cppMonths = 0;
    int m_qppMonths = 0;
    int m_selfEmpMonths = 12;
    bool m_cpt30AnswerNeeded = false;
    bool m_line50372Allowed = false;
    bool m_line50374Allowed = false;

private:
    CppElection::Facts electionFacts() const;
    void calculatePart3Cpp();
    void calculatePart3Qpp();
    void calculatePart3Totals();
    void calculatePart4();
    bool selfEmployedInQuebec() const { return getMainTaxProvince() == Province::QC; }
    // Part 4 lines 5 to 16: the earnings the deducted contributions already cover.
    void calculateCoveredEarnings();

    CppElection m_election {*this,
        fld_iCPT30Filed,
        fld_CPT30_Month,
        fld_CPT30_Month2,
        fld_iSch8Filed,
        fld_372,
        fld_374};
};
