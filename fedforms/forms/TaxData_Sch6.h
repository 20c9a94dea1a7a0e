#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CTaxData_Form.h"
#include "OnceAFamilyClaim.h"
#include "RefundableCreditRules.h"

#include <QString>

// Schedule 6: Canada workers benefit.
class TaxData_Sch6 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_Sch6();
    ~TaxData_Sch6() override;

    // Page 2 states the figures of the main tax province's parameter set.
    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;
    void Warning(std::list<CString> &messages) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Whether the form takes part in the filing data: a benefit claimed, or advance payments to
    // account for.
    bool isInNetfile() const;
    // Whether anything on the form is the person's: an answer the program never gives itself, or
    // an amount typed or brought by a slip. A return file of an older version says no more of
    // who added its Schedule 6.
    bool holdsPersonsEntries() const;
    // Whether the family figures apply: an eligible spouse or an eligible dependant answered yes.
    bool hasEligibleSpouseOrDependant() const;
    // Whether the answers allow the benefit: resident in Canada, 19 or older or living with a
    // spouse or a child, and neither a full-time student without an eligible dependant, nor
    // confined to a prison, nor an officer of another country.
    bool canClaimTheBenefit() const;
    // Under 19 at the end of the year with neither a spouse nor a child living with the person.
    bool under19LivingAlone() const;
    // Why line 45300 gives nothing to one who claims the benefit, in the words of line 28, the
    // basic CWB; empty while the person may claim it or answers "No" to the basic CWB.
    CString benefitRefused() const;
    CString refusedLine() const override { return benefitRefused(); }
    // The refused line's note, and on page 1 the note that the spouse's claim of the basic CWB
    // takes this one's.
    QStringList printedNotes() const override;

    // Only one of a couple with an eligible spouse claims the basic CWB: on a coupled return
    // the other spouse's schedule tells whether they claim it, and of two claims the filer's
    // stands. A spouse who says the other is no eligible spouse leaves each claim its own.
    void familyClaims(OnceAFamilyClaim::Entries &claims);
    // The person answers Yes to claiming the basic CWB and the spouse's claim takes it.
    bool basicClaimGivesWay() const;
    // It gives way and would give something: validation and the paper say so.
    bool basicClaimGivenUp() const;

    // The advance payments of the RC210 slips: basic and disability supplement. The basic amount
    // is kept for the spouse's line 45, and each replaces the line entered when its question is
    // answered yes.
    void setACWBAmounts(double basic, double disability);
    // The basic benefit and the disability supplement with the parameter set of the main tax
    // province, and the advance payments to account for on line 41500.
    int Calculate01();

    // Eligibility: answers hold the chosen button, 0 yes, 1 no, -1 not answered.
    CIntField fld_38100 {this, "fld_38100", FieldOptions().code(38100).extra(1).defaultValue(-1)};
    CIntField fld_38101 {this, "fld_38101", FieldOptions().code(38101).extra(1).defaultValue(-1)};
    CBoolField fld_bEverMarriedAfterJune30 {this, "fld_bEverMarriedAfterJune30"};
    CIntField fld_38102 {this, "fld_38102", FieldOptions().code(38102).extra(1).defaultValue(-1)};
    CIntField fld_38103 {this, "fld_38103", FieldOptions().code(38103).extra(1).defaultValue(-1)};
    CIntField fld_38104 {this, "fld_38104", FieldOptions().code(38104).extra(1).defaultValue(-1)};
    CIntField fld_38105 {this, "fld_38105", FieldOptions().code(38105).extra(1).defaultValue(-1)};
    CIntField fld_student_13weeks {this, "fld_student_13weeks", FieldOptions().defaultValue(-1)};
    CIntField fld_inprison {this, "fld_inprison", FieldOptions().defaultValue(-1)};
    CIntField fld_officer {this, "fld_officer", FieldOptions().defaultValue(-1)};

    // Step 1: working income and adjusted family net income (column 1 you, column 2 spouse).
    CFloatField fld_101and104 {this, "fld_101and104"};
    CFloatField fld_spouse_101and104 {this, "fld_spouse_101and104"};
    CFloatField fld_383 {this, "fld_383", FieldOptions().code(383)};
    CFloatField fld_384 {this, "fld_384", FieldOptions().code(38106).extra(1)};
    CBoolField fld_overwrite5 {this, "fld_overwrite5"};
    CFloatField fld_selfemp_inc {this, "fld_selfemp_inc"};
    CFloatField fld_spouse_selfemp_inc {this, "fld_spouse_selfemp_inc"};
    CFloatField fld_385 {this, "fld_385", FieldOptions().code(385)};
    CFloatField fld_386 {this, "fld_386", FieldOptions().code(38107).extra(1)};
    CFloatField fld_after_385 {this, "fld_after_385", FieldOptions().noEntry().calculated()};
    CFloatField fld_38108 {this, "fld_38108", FieldOptions().code(38108).noEntry().calculated()};
    CFloatField fld_t1con_38108 {
        this, "fld_t1con_38108", FieldOptions().code(38108).noEntry().calculated().extra(1)};
    CFloatField fld_working_inc {this, "fld_working_inc", FieldOptions().noEntry().calculated()};
    CFloatField fld_236 {this, "fld_236", FieldOptions().code(236)};
    CFloatField fld_spouse_236 {this, "fld_spouse_236"};
    CFloatField fld_388 {this, "fld_388", FieldOptions().code(388)};
    CFloatField fld_389 {this, "fld_389", FieldOptions().code(38109).extra(1)};
    CFloatField fld_213 {this, "fld_213", FieldOptions().code(213)};
    CFloatField fld_spouse_213 {this, "fld_spouse_213"};
    CFloatField fld_after_213 {this, "fld_after_213", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_spouse_213 {
        this, "fld_after_spouse_213", FieldOptions().noEntry().calculated()};
    CFloatField fld_117 {this, "fld_117", FieldOptions().code(117)};
    CFloatField fld_spouse_117 {this, "fld_spouse_117"};
    CFloatField fld_after_117 {this, "fld_after_117", FieldOptions().noEntry().calculated()};
    CFloatField fld_38110 {
        this, "fld_38110", FieldOptions().code(38110).noEntry().calculated().extra(1)};
    CFloatField fld_total_family_inc {
        this, "fld_total_family_inc", FieldOptions().noEntry().calculated()};
    CFloatField fld_2nd_earner_exemp {this, "fld_2nd_earner_exemp"};
    CFloatField fld_adjfamily_inc {
        this, "fld_adjfamily_inc", FieldOptions().noEntry().calculated()};

    // Step 2: basic amount.
    CFloatField fld_temp16 {this, "fld_temp16"};
    CFloatField fld_baseamt_1 {this, "fld_baseamt_1"};
    CFloatField fld_after_baseamt_1 {
        this, "fld_after_baseamt_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_WITB_rate1 {this, "fld_WITB_rate1", FieldOptions().noEntry().calculated()};
    CFloatField fld_temp20 {this, "fld_temp20", FieldOptions().noEntry().calculated()};
    CFloatField fld_temp21 {this, "fld_temp21", FieldOptions().noEntry().calculated()};
    CFloatField fld_temp22 {this, "fld_temp22", FieldOptions().noEntry().calculated()};
    CFloatField fld_adjfamily_inc_1 {
        this, "fld_adjfamily_inc_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_baseamt_2 {this, "fld_baseamt_2", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_baseamt_2 {
        this, "fld_after_baseamt_2", FieldOptions().noEntry().calculated()};
    CFloatField fld_WITB_rate2 {this, "fld_WITB_rate2", FieldOptions().noEntry().calculated()};
    CFloatField fld_temp27 {this, "fld_temp27", FieldOptions().noEntry().calculated()};
    CFloatField fld_basicWITB {this, "fld_basicWITB", FieldOptions().noEntry().calculated()};

    // Step 3: disability supplement.
    CFloatField fld_after_385_1 {this, "fld_after_385_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_baseamt_3 {this, "fld_baseamt_3", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_baseamt_3 {
        this, "fld_after_baseamt_3", FieldOptions().noEntry().calculated()};
    CFloatField fld_dis_rate1 {this, "fld_dis_rate1", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_dis_rate1 {
        this, "fld_after_dis_rate1", FieldOptions().noEntry().calculated()};
    CFloatField fld_temp34 {this, "fld_temp34", FieldOptions().noEntry().calculated()};
    CFloatField fld_adjfamily_inc_2 {
        this, "fld_adjfamily_inc_2", FieldOptions().noEntry().calculated()};
    CFloatField fld_baseamt_4 {this, "fld_baseamt_4", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_baseamt_4 {
        this, "fld_after_baseamt_4", FieldOptions().noEntry().calculated()};
    CFloatField fld_dis_rate2 {this, "fld_dis_rate2", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_dis_rate2 {
        this, "fld_after_dis_rate2", FieldOptions().noEntry().calculated()};
    CFloatField fld_dis_WITB {this, "fld_dis_WITB", FieldOptions().noEntry().calculated()};

    // Step 4: the benefit and the advance payments.
    CFloatField fld_WITB {this, "fld_WITB", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line43 {this, "fld_Line43", FieldOptions().noEntry().calculated()};
    CFloatField fld_38120 {this, "fld_38120", FieldOptions().code(38120).extra(3)};
    CFloatField fld_38121 {this, "fld_38121", FieldOptions().code(38121).extra(3)};
    CFloatField fld_AfterF38121 {this, "fld_AfterF38121", FieldOptions().noEntry().calculated()};
    CFloatField fld_38122 {
        this, "fld_38122", FieldOptions().code(38122).noEntry().calculated().extra(3)};
    CFloatField fld_AfterF38122 {this, "fld_AfterF38122", FieldOptions().noEntry().calculated()};
    CFloatField fld_41500 {this, "fld_41500", FieldOptions().code(41500).noEntry().calculated()};

    // Inputs set before the calculation; not stored.
    int mainProvince = 0;
    int maritalStatus = -1;
    bool spouseNonResident = false;
    bool communalMember = false;
    // 19 or older at the end of the year, or living then with a spouse or common-law partner or
    // a child, as the dependants say; an eligible spouse or dependant answered says it too.
    bool oldEnough = true;
    // Who may claim the benefit at all is the rules' question.
    RefundableCreditRules::Claimant claimant;
    double taxExemptCapLine4 = 0.0;
    double taxExemptCapLine8 = 0.0;
    double acwbPaid = 0.0;
    // The T1 claims the disability amount for the person: the supplement's question matters.
    bool disabilityAmountClaimed = false;
    // Line 40 as it would be were the person eligible for the disability tax credit.
    double supplementIfEligible = 0.0;
    // The coupled exchange's view of the spouse's claim of the basic CWB (see familyClaims).
    OnceAFamilyClaim basicClaim;

private:
    // Line 22 minus line 27, what a claim of the basic CWB gives.
    double basicIfClaimed() const;
    // What an open question decides of the benefit, in words; empty where it changes nothing
    // the return can tell.
    QString whatTheAnswerDecides(const CIntField &answer) const;
    // By the return's marital status: single, divorced, separated, or widowed and not living with
    // anyone from July 1st.
    bool hasNoSpouse() const;
};
