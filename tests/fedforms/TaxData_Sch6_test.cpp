#include "TaxData_Sch6.h"

#include "FormRecord.h"
#include "NetfileLines.h"
#include "PageHarness.h"
#include "ReturnKind.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <list>
#include <utility>

namespace {

constexpr int yes = 0;
constexpr int no = 1;

// A person with the eligibility questions answered: no dependant, no spouse, basic claimed.
struct Sch6Case : TaxData_Sch6
{
    Sch6Case()
    {
        maritalStatus = MaritalStatus::Single;
        for (CIntField *answer : {&fld_38100,
                 &fld_38101,
                 &fld_38103,
                 &fld_38104,
                 &fld_38105,
                 &fld_student_13weeks,
                 &fld_inprison,
                 &fld_officer})
            *answer = no;
        fld_38102 = yes;
    }
};

// Validation gives the one message, or none when there is nothing to say.
void expectValidationSays(TaxData_Sch6 &form, const char *message)
{
    std::list<CString> messages;
    form.Validate(0, messages);
    if (message) {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages.front(), CString(message));
    } else {
        EXPECT_TRUE(messages.empty());
    }
}

TEST(TaxData_Sch6, the_basic_benefit_follows_the_parameter_set_of_the_province)
{
    struct Row
    {
        const char *why;
        int province;
        bool dependantUnanswered;
        double work, netIncome;
        double phaseOut, basic;
    };
    const Row rows[] = {
        // (10000 - 3000) x 27 % = 1890, capped at 1518; 20000 below 24975
        {"federal single", Province::ON, false, 10000, 20000, 0, 1518},
        // (30000 - 24975) x 15 % = 753.75; 1518 - 753.75
        {"federal single phased out", Province::ON, false, 10000, 30000, 753.75, 764.25},
        // an unanswered dependant question keeps the single figures: as the first row
        {"unanswered dependant is single", Province::ON, true, 10000, 30000, 753.75, 764.25},
        // (10000 - 2760) x 21 % = 1520.4 below 1627; 20000 below 24328
        {"Alberta single", Province::AB, false, 10000, 20000, 0, 1520.4},
        // (10000 - 6000) x 14 % = 560; (30000 - 24954) x 4 % = 201.84
        {"Nunavut single", Province::NU, false, 10000, 30000, 201.84, 358.16},
        // (10000 - 2400) x 37.3 % = 2834.80 below 3521.87; (20000 - 13294.87) x 20 % = 1341.03
        {"Quebec single", Province::QC, false, 10000, 20000, 1341.03, 1493.77},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.why);
        Sch6Case form;
        form.mainProvince = row.province;
        if (row.dependantUnanswered)
            form.fld_38100 = -1;
        form.fld_101and104 = row.work;
        form.fld_236 = row.netIncome;
        form.fld_38120 = 5000;
        form.Calculate01();
        EXPECT_NEAR(form.fld_temp27.value, row.phaseOut, 1e-9);
        EXPECT_NEAR(form.fld_basicWITB.value, row.basic, 1e-9);
        EXPECT_NEAR(form.fld_WITB.value, row.basic, 1e-9);
        EXPECT_NEAR(form.fld_41500.value, row.basic, 1e-9); // advances of 5000 cover it
    }
}

// A resident of Quebec's benefit by Quebec's figures, household by household: the working
// income base 2400 alone, 3600 with an eligible spouse; the rates 37.3 % (20 % a single parent,
// 23.9 % a couple with a dependant); the maxima 3521.87, 1888.40, 5497.27 and 3522.38; the
// adjusted net income bases 13294.87, 13400.24, 20412.45 and 20563.57, reduced at 20 %. The
// supplement starts at 1200 of the person's own working income, at 40 % alone and 20 % with a
// spouse, up to 787.70, and falls at 20 % (10 % where both spouses are eligible for the
// disability tax credit) from where the household's basic amount ends: 30904.22 single, 47898.80
// a couple. Each line is in cents, as the form's.
TEST(TaxData_Sch6, a_resident_of_quebec_takes_the_figures_of_the_household)
{
    const struct
    {
        const char *why;
        bool dependant, spouse, disabled, spouseDisabled;
        double work, spouseWork, netIncome, spouseNetIncome;
        double basic, supplement;
    } rows[] = {
        // (15000 - 2400) x 20 % = 2520, capped at 1888.40; (15000 - 13400.24) x 20 % = 319.95
        {"single parent", true, false, false, false, 15000, 0, 15000, 0, 1568.45, 0},
        // (40000 - 3600) x 37.3 % capped at 5497.27; the spouse's 10000 of working income is
        // exempt: (40000 - 10000 - 20412.45) x 20 % = 1917.51
        {"couple", false, true, false, false, 30000, 10000, 30000, 10000, 3579.76, 0},
        // capped at 3522.38; (30000 - 20563.57) x 20 % = 1887.29
        {"couple with a dependant",
            true,
            true,
            false,
            false,
            30000,
            10000,
            30000,
            10000,
            1635.09,
            0},
        // no basic amount below 2400; (2000 - 1200) x 40 % = 320
        {"single, disabled", false, false, true, false, 2000, 0, 20000, 0, 0, 320},
        // 787.70 less (32000 - 30904.22) x 20 % = 219.16; the basic amount is reduced to nothing
        // by (32000 - 13294.87) x 20 % = 3741.03
        {"single, disabled, reduced", false, false, true, false, 25000, 0, 32000, 0, 0, 568.54},
        // (2000 - 1200) x 20 % = 160
        {"couple, disabled", false, true, true, false, 2000, 0, 20000, 0, 0, 160},
        // 787.70 less (49000 - 47898.80) x 10 % = 110.12
        {"couple, both disabled", false, true, true, true, 20000, 0, 49000, 0, 0, 677.58},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.why);
        Sch6Case form;
        form.mainProvince = Province::QC;
        if (row.spouse)
            form.maritalStatus = MaritalStatus::Married;
        form.fld_38100 = row.dependant ? yes : no;
        form.fld_38101 = row.spouse ? yes : no;
        form.fld_38103 = row.disabled ? yes : no;
        form.fld_38104 = row.spouseDisabled ? yes : no;
        form.fld_101and104 = row.work;
        form.fld_spouse_101and104 = row.spouseWork;
        form.fld_236 = row.netIncome;
        form.fld_spouse_236 = row.spouseNetIncome;
        form.Calculate01();
        EXPECT_NEAR(form.fld_basicWITB.value, row.basic, 1e-6);
        EXPECT_NEAR(form.fld_dis_WITB.value, row.supplement, 1e-6);
        EXPECT_NEAR(form.fld_WITB.value, row.basic + row.supplement, 1e-6);
        std::list<CString> notes;
        form.Warning(notes);
        EXPECT_TRUE(notes.empty());
    }
}

// Quebec's figures tell a single parent and a couple with a dependant apart, so an open question
// of a spouse or a dependant beside a Yes to the other decides the figures there, and nowhere
// else.
TEST(TaxData_Sch6, an_open_question_says_what_it_decides_where_the_household_matters)
{
    const struct
    {
        const char *why;
        int province;
        int dependant, spouse;
        const char *asked; // the question left open, by its line
        const char *says; // empty: the message adds nothing
    } rows[] = {
        {"Quebec, a dependant",
            Province::QC,
            yes,
            -1,
            "(line 38101)",
            "without an eligible spouse."},
        {"Quebec, a spouse",
            Province::QC,
            -1,
            yes,
            "(line 38100)",
            "without an eligible dependant."},
        {"Ontario, a dependant", Province::ON, yes, -1, "(line 38101)", ""},
        {"Ontario, a spouse", Province::ON, -1, yes, "(line 38100)", ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.why);
        Sch6Case form;
        form.mainProvince = row.province;
        form.maritalStatus = MaritalStatus::Married;
        form.fld_38100 = row.dependant;
        form.fld_38101 = row.spouse;
        form.fld_101and104 = 10000;
        form.Calculate01();
        std::list<CString> messages;
        form.Validate(0, messages);
        const auto asked = std::find_if(messages.begin(), messages.end(), [&row](const CString &m) {
            return m.toQString().contains(QLatin1String(row.asked));
        });
        ASSERT_NE(asked, messages.end());
        const QString text = asked->toQString();
        if (*row.says)
            EXPECT_TRUE(text.endsWith(QLatin1String(row.says))) << text.toStdString();
        else
            EXPECT_TRUE(text.endsWith(QLatin1String("of Schedule 6."))) << text.toStdString();
    }
}

// Step 4 of the 2023 Schedule 6: line 49 (line 41500) is the lesser of line 43, the benefit
// worked out, and line 48, the advance payments of box 10 (the spouse's too, line 45) and box
// 11. Payments beyond the benefit stay off the return: the CRA settles them on its own. Line 43
// is 0 for a person not claiming the benefit, as a non-resident cannot.
TEST(TaxData_Sch6, line_41500_takes_the_advance_payments_up_to_the_benefit)
{
    struct Row
    {
        const char *why;
        ReturnKind kind;
        double own, spouses;
        double basic, benefit, line43, line48, line41500;
    };
    using Kind = ReturnKind;
    // Alberta, single, working and net income 32,508: (32,508 - 2,760) x 21 % = 6,246.08, capped
    // at 1,627; less (32,508 - 24,328) x 15 % = 1,227: a basic benefit of 400 (line 28).
    const Row rows[] = {
        // box 10 of 600 against 400: line 41500 400, nothing to repay on the return
        {"paid more than the benefit", Kind::ResidentAllYear, 600, 0, 400, 400, 400, 600, 400},
        {"paid less than the benefit", Kind::ResidentAllYear, 150, 0, 400, 400, 400, 150, 150},
        {"with the spouse's box 10", Kind::ResidentAllYear, 350, 250, 400, 400, 400, 600, 400},
        // no benefit on line 45300, the basic benefit shows the 0 it gives, and line 43 is 0:
        // the lesser of 0 and 600 is 0
        {"non-resident", Kind::NonResident, 600, 0, 0, 0, 0, 600, 0},
        {"immigrant", Kind::Immigrant, 600, 0, 0, 0, 0, 600, 0},
        {"emigrant", Kind::Emigrant, 600, 0, 0, 0, 0, 600, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.why);
        Sch6Case form;
        form.mainProvince = Province::AB;
        form.claimant.kind = row.kind;
        form.fld_101and104 = 32508;
        form.fld_236 = 32508;
        form.setACWBAmounts(row.own, 0); // the basic CWB is claimed: line 44 is the slips'
        form.fld_38121 = row.spouses;
        form.Calculate01();
        EXPECT_NEAR(form.fld_basicWITB.value, row.basic, 1e-9);
        EXPECT_NEAR(form.fld_WITB.value, row.benefit, 1e-9);
        EXPECT_NEAR(form.fld_Line43.value, row.line43, 1e-9);
        EXPECT_NEAR(form.fld_AfterF38122.value, row.line48, 1e-9);
        EXPECT_NEAR(form.fld_41500.value, row.line41500, 1e-9);
        // A person refused the benefit is told why in a note, never asked to remove a schedule
        // the advance payments keep: line 28 already gives 0, so nothing is wrong.
        std::list<CString> notes;
        form.Warning(notes);
        const bool refused = row.kind != Kind::ResidentAllYear;
        EXPECT_EQ(notes.size(), refused ? 1u : 0u);
        if (refused) {
            EXPECT_TRUE(notes.front().toQString().startsWith(
                "You cannot claim the basic Canada workers benefit (line 28 of Schedule 6)"))
                << notes.front().toQString().toStdString();
        }
        expectValidationSays(form, nullptr);
    }
}

TEST(TaxData_Sch6, the_disability_supplement_is_phased_in_on_own_working_income)
{
    Sch6Case form;
    form.fld_38102 = no;
    form.fld_38103 = yes;
    form.fld_101and104 = 5000;
    form.fld_236 = 40000;
    form.Calculate01();
    EXPECT_NEAR(form.fld_after_dis_rate1.value, 1039.5, 1e-9); // (5000 - 1150) x 27 %
    EXPECT_NEAR(form.fld_temp34.value, 784, 1e-9);
    EXPECT_NEAR(form.fld_after_dis_rate2.value, 735.3, 1e-9); // (40000 - 35098) x 15 %
    EXPECT_NEAR(form.fld_dis_WITB.value, 48.7, 1e-9);
    EXPECT_NEAR(form.fld_WITB.value, 48.7, 1e-9);
    EXPECT_DOUBLE_EQ(form.fld_basicWITB.value, 0);
}

TEST(TaxData_Sch6, a_spouse_adds_income_and_the_secondary_earner_exemption)
{
    Sch6Case form;
    form.maritalStatus = MaritalStatus::Married;
    form.fld_38101 = yes;
    form.fld_38104 = yes;
    form.fld_101and104 = 20000;
    form.fld_236 = 40000;
    form.fld_spouse_101and104 = 5000;
    form.fld_spouse_236 = 5000;
    form.Calculate01();
    EXPECT_DOUBLE_EQ(form.fld_working_inc.value, 25000);
    EXPECT_DOUBLE_EQ(form.fld_2nd_earner_exemp.value, 5000); // the spouse earns less
    EXPECT_DOUBLE_EQ(form.fld_adjfamily_inc.value, 40000); // 45000 - 5000
    // family: (25000 - 3000) x 27 % = 5940, cap 2616; (40000 - 28494) x 15 % = 1725.9
    EXPECT_NEAR(form.fld_basicWITB.value, 890.1, 1e-9);
    EXPECT_DOUBLE_EQ(form.fld_dis_rate2.value, 0.075); // both eligible for the DTC

    // Saved with its decimals, so 0.075 does not come back as 0.08.
    TaxData_Sch6 read;
    readFormRecord(read, writeFormRecord(form, FileVersion::Current), FileVersion::Current);
    EXPECT_DOUBLE_EQ(read.fld_dis_rate2.value, 0.075);
}

TEST(TaxData_Sch6, without_a_spouse_column_2_is_cleared)
{
    Sch6Case form;
    form.maritalStatus = MaritalStatus::Divorced;
    form.fld_38101 = yes;
    form.fld_38104 = yes;
    form.fld_spouse_101and104 = 9000;
    form.fld_386 = 300;
    form.Calculate01();
    EXPECT_EQ(form.fld_38101.value, no);
    EXPECT_EQ(form.fld_38104.value, no);
    EXPECT_DOUBLE_EQ(form.fld_spouse_101and104.value, 0);
    EXPECT_DOUBLE_EQ(form.fld_386.value, 0);
    std::list<CString> messages;
    EXPECT_EQ(form.Validate(0, messages), 0);
}

// Line 43 of the 2023 Schedule 6 is 0 for one who cannot claim the CWB, so line 49 (line 41500),
// the lesser of lines 43 and 48, repays none of the RC210 advance payments; the schedule stays
// for that Step 4 and validation asks to answer "No" to claiming. Employment and net income
// 10,000, box 10 of 600, basic CWB claimed: line 28 is (10,000 - 3,000) x 27 % = 1,890, capped
// at 1,518 single; with an eligible dependant the family cap 2,616 leaves 1,890.
TEST(TaxData_Sch6, one_who_cannot_claim_the_benefit_has_0_on_line_43_and_on_line_41500)
{
    struct Row
    {
        const char *why;
        int student, dependant, prison, officer;
        double line28, line43, line41500;
        const char *message;
    };
    const Row rows[] = {
        {"full-time student without a dependant",
            yes,
            no,
            no,
            no,
            1518,
            0,
            0,
            "You cannot claim the CWB because you were a full-time student for more than 13 "
            "weeks without an eligible dependant: answer \"No\" to \"Are you claiming the "
            "basic CWB?\" (line 38102)."},
        {"confined to a prison",
            no,
            no,
            yes,
            no,
            1518,
            0,
            0,
            "You cannot claim the CWB because you were confined to a prison or similar "
            "institution for 90 days or more: answer \"No\" to \"Are you claiming the basic "
            "CWB?\" (line 38102)."},
        {"officer of another country",
            no,
            no,
            no,
            yes,
            1518,
            0,
            0,
            "You cannot claim the CWB because you were an officer or servant of another "
            "country, or a member of such a person's family or staff: answer \"No\" to \"Are "
            "you claiming the basic CWB?\" (line 38102)."},
        // the lesser of 1,890 and 600
        {"full-time student with a dependant", yes, yes, no, no, 1890, 1890, 600, nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.why);
        Sch6Case form;
        form.fld_student_13weeks = row.student;
        form.fld_38100 = row.dependant;
        form.fld_inprison = row.prison;
        form.fld_officer = row.officer;
        form.fld_101and104 = 10000;
        form.fld_236 = 10000;
        form.setACWBAmounts(600, 0); // RC210 box 10
        form.Calculate01();
        EXPECT_NEAR(form.fld_basicWITB.value, row.line28, 1e-9);
        EXPECT_NEAR(form.fld_WITB.value, row.line43, 1e-9); // line 42, to line 45300
        EXPECT_NEAR(form.fld_Line43.value, row.line43, 1e-9);
        EXPECT_NEAR(form.fld_AfterF38122.value, 600, 1e-9); // line 48
        EXPECT_NEAR(form.fld_41500.value, row.line41500, 1e-9);
        expectValidationSays(form, row.message);

        // Answered "No", as asked: nothing to claim and nothing more to say.
        form.fld_38102 = no;
        form.Calculate01();
        expectValidationSays(form, nullptr);
    }
}

// Only one of a couple with an eligible spouse claims the basic CWB; of two claims the filer's
// stands. Working and net income 10,000 with an eligible spouse of no income: (10,000 - 3,000)
// x 27 % = 1,890, below the family 2,616; 10,000 below 28,494.
TEST(TaxData_Sch6, of_a_couples_two_claims_of_the_basic_benefit_one_gives_way)
{
    struct Row
    {
        const char *why;
        bool spouseSchedule;
        int spouseClaims, spouseSaysEligible;
        bool spouseStands;
        double line28;
        const char *message;
    };
    const char *givesWay = "Your spouse or common-law partner claims the basic CWB on their "
                           "Schedule 6, and only one of you can claim it: this return's claim "
                           "gives nothing. Answer \"No\" to \"Are you claiming the basic CWB?\" "
                           "(line 38102).";
    const char *stands = "Your spouse or common-law partner also claims the basic CWB on their "
                         "Schedule 6, and only one of you can claim it: the claim on this return "
                         "stands and theirs gives nothing. They answer \"No\" to \"Are you "
                         "claiming the basic CWB?\" (line 38102) on their Schedule 6.";
    const Row rows[] = {
        {"the spouse's return, the filer claims", true, yes, yes, true, 0, givesWay},
        {"the filer's return, the spouse claims", true, yes, yes, false, 1890, stands},
        {"the spouse does not claim", true, no, yes, true, 1890, nullptr},
        // the spouse says this person is no eligible spouse: each claim is its own
        {"not an eligible couple", true, yes, no, true, 1890, nullptr},
        {"no spouse's schedule", false, yes, yes, true, 1890, nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.why);
        Sch6Case form;
        form.maritalStatus = MaritalStatus::Married;
        form.fld_38101 = yes;
        form.fld_101and104 = 10000;
        form.fld_236 = 10000;
        Sch6Case spouse;
        spouse.maritalStatus = MaritalStatus::Married;
        spouse.fld_38101 = row.spouseSaysEligible;
        spouse.fld_38102 = row.spouseClaims;
        OnceAFamilyClaim::Entries own, theirs;
        form.familyClaims(own);
        if (row.spouseSchedule)
            spouse.familyClaims(theirs);
        OnceAFamilyClaim::exchange(
            own, theirs, row.spouseStands ? WhoFiles::Spouse : WhoFiles::ThisReturn);
        form.Calculate01();
        EXPECT_NEAR(form.fld_basicWITB.value, row.line28, 1e-9);
        EXPECT_NEAR(form.fld_WITB.value, row.line28, 1e-9); // line 42, to line 45300
        expectValidationSays(form, row.message);
    }
}

// The family figures (2,616, 28,494, 45,932) are for an eligible spouse or an eligible dependant
// answered Yes. Ontario, single, employment income 20,000, net income 19,835 (line 22215 takes
// the enhanced CPP 165): (20,000 - 3,000) x 27 % = 4,590, capped at 1,518 single or 2,616 for a
// family; 19,835 is below both thresholds.
TEST(TaxData_Sch6, the_family_figures_wait_for_a_yes_and_an_open_question_is_asked)
{
    const QString dependantAsked = QStringLiteral(
        "Answer the question \"Do you have an eligible dependant?\" (line 38100) on page 1 of "
        "Schedule 6. Until it is answered, "
        "the Canada workers benefit is worked out with the figures of a person without an "
        "eligible spouse or eligible dependant.");
    const struct
    {
        const char *why;
        int dependant;
        double maximum, threshold, disabilityThreshold, basic;
        bool asked;
    } rows[] = {
        {"unanswered", -1, 1518, 24975, 35098, 1518, true},
        {"answered no", no, 1518, 24975, 35098, 1518, false},
        {"answered yes", yes, 2616, 28494, 45932, 2616, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.why);
        Sch6Case form;
        form.mainProvince = Province::ON;
        form.fld_38100 = row.dependant;
        form.fld_101and104 = 20000;
        form.fld_236 = 19835;
        form.Calculate01();
        EXPECT_DOUBLE_EQ(form.fld_temp21.value, row.maximum); // line 21
        EXPECT_DOUBLE_EQ(form.fld_baseamt_2.value, row.threshold); // line 24
        EXPECT_DOUBLE_EQ(form.fld_baseamt_4.value, row.disabilityThreshold); // line 36
        EXPECT_NEAR(form.fld_WITB.value, row.basic, 1e-9); // line 42
        std::list<CString> messages;
        form.Validate(0, messages);
        int asked = 0;
        for (const CString &message : messages)
            asked += message.toQString() == dependantAsked ? 1 : 0;
        EXPECT_EQ(asked, row.asked ? 1 : 0);
    }
}

// An unanswered claim names what it waits for. The basic amount as above, 1,518; the disability
// supplement of one whose T1 claims the disability amount, with working income 5,000 and net
// income 40,000: (5,000 - 1,150) x 27 % = 1,039.50, capped at 784, less (40,000 - 35,098) x 15 %
// = 735.30: 48.70.
TEST(TaxData_Sch6, validation_names_the_benefit_an_unanswered_claim_waits_for)
{
    Sch6Case basic;
    basic.fld_38102 = -1;
    basic.fld_101and104 = 20000;
    basic.fld_236 = 19835;
    basic.Calculate01();
    EXPECT_DOUBLE_EQ(basic.fld_WITB.value, 0);
    std::list<CString> messages;
    basic.Validate(0, messages);
    EXPECT_NE(std::find(messages.begin(),
                  messages.end(),
                  CString("Answer the question \"Are you claiming the basic CWB?\" (line 38102) on "
                          "page 1 of Schedule 6. Answered Yes, it gives a basic Canada workers "
                          "benefit of 1,518.00 on line 45300.")),
        messages.end());
    // A married person is asked with the spouse in mind; a single one has none.
    Sch6Case married;
    married.maritalStatus = MaritalStatus::Married;
    married.fld_38102 = -1;
    married.fld_101and104 = 20000;
    married.fld_236 = 19835;
    married.Calculate01();
    messages.clear();
    married.Validate(0, messages);
    EXPECT_NE(std::find(messages.begin(),
                  messages.end(),
                  CString("Answer the question \"Are you claiming the basic CWB?\" (line 38102) on "
                          "page 1 of Schedule 6. Answered Yes, it gives a basic Canada workers "
                          "benefit of 1,518.00 on line 45300 (with an eligible spouse, only one of "
                          "you claims it).")),
        messages.end());

    Sch6Case supplement;
    supplement.fld_38102 = no;
    supplement.fld_38103 = -1;
    supplement.disabilityAmountClaimed = true;
    supplement.fld_101and104 = 5000;
    supplement.fld_236 = 40000;
    supplement.Calculate01();
    EXPECT_DOUBLE_EQ(supplement.fld_WITB.value, 0);
    messages.clear();
    supplement.Validate(0, messages);
    EXPECT_NE(std::find(messages.begin(),
                  messages.end(),
                  CString("Answer the question \"Are you eligible for the disability tax credit?\" "
                          "(line 38103) on page 1 of Schedule 6. Answered Yes, it adds a "
                          "disability supplement of 48.70 to the Canada workers benefit.")),
        messages.end());

    // One who cannot claim is not told of an amount.
    basic.fld_inprison = yes;
    basic.Calculate01();
    messages.clear();
    basic.Validate(0, messages);
    for (const CString &message : messages)
        EXPECT_FALSE(message.toQString().contains(QStringLiteral("Answered Yes")));
}

TEST(TaxData_Sch6, tax_exempt_income_counts_only_when_chosen_and_up_to_its_cap)
{
    Sch6Case form;
    form.fld_385 = 4000;
    form.fld_388 = 4000;
    form.Calculate01();
    EXPECT_DOUBLE_EQ(form.fld_385.value, 0);
    EXPECT_DOUBLE_EQ(form.fld_388.value, 0);

    form.fld_38105 = yes;
    form.taxExemptCapLine4 = 2500;
    form.taxExemptCapLine8 = 3000;
    form.fld_385 = 4000;
    form.fld_388 = 4000;
    form.Calculate01();
    EXPECT_DOUBLE_EQ(form.fld_after_385.value, 2500);
    EXPECT_DOUBLE_EQ(form.fld_after_117.value, 3000);
}

TEST(TaxData_Sch6, validation_asks_for_every_unanswered_question)
{
    // Each question named in the schedule's own words, in page order; one answered is not asked.
    TaxData_Sch6 fresh;
    fresh.fld_38103 = no;
    std::list<CString> messages;
    EXPECT_EQ(fresh.Validate(0, messages), 4);
    const std::list<CString> asked = {
        "Answer the question \"Do you have an eligible dependant?\" (line 38100) on page 1 of "
        "Schedule 6. Until it is answered, the Canada workers benefit is worked out with the "
        "figures of a person without an eligible spouse or eligible dependant.",
        "Answer the question \"Do you have an eligible spouse?\" (line 38101) on page 1 of "
        "Schedule 6. Until it is answered, the Canada workers benefit is worked out with the "
        "figures of a person without an eligible spouse or eligible dependant.",
        "Answer the question \"Are you claiming the basic CWB?\" (line 38102) on page 1 of "
        "Schedule 6.",
        "Answer the question \"Is your eligible spouse eligible for the disability tax credit for "
        "themselves?\" (line 38104) on page 1 of Schedule 6."};
    EXPECT_EQ(messages, asked);

    Sch6Case claimed;
    claimed.fld_inprison = -1;
    claimed.fld_officer = yes;
    claimed.maritalStatus = MaritalStatus::Widowed;
    claimed.fld_38101 = yes;
    messages.clear();
    EXPECT_EQ(claimed.Validate(0, messages), 3);
    auto it = messages.begin();
    EXPECT_TRUE(it->toQString().startsWith("To claim spousal credit at field 38101"));
    EXPECT_EQ(*++it,
        CString("Answer the question \"Confined to a prison\" at the end of Step 1 on page 1 of "
                "Schedule 6."));
    EXPECT_TRUE((++it)->toQString().startsWith(
        "You cannot claim the CWB because you were an officer or servant of another country"));
}

// The three questions at the end of Step 1 carry no line number: the message names those left
// open by the captions of their answers on the page.
TEST(TaxData_Sch6, validation_names_each_open_question_at_the_end_of_step_1)
{
    const struct
    {
        bool student, prison, officer;
        const char *named;
    } rows[] = {
        {true, false, false, "question \"Full-time student\""},
        {false, false, true, "question \"Officer of another country\""},
        {true, false, true, "questions \"Full-time student\" and \"Officer of another country\""},
        {true,
            true,
            true,
            "questions \"Full-time student\", \"Confined to a prison\" and \"Officer of another "
            "country\""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.named);
        Sch6Case form;
        for (const auto &[open, answer] : {std::pair {row.student, &form.fld_student_13weeks},
                 std::pair {row.prison, &form.fld_inprison},
                 std::pair {row.officer, &form.fld_officer}}) {
            if (open)
                *answer = -1;
        }
        std::list<CString> messages;
        EXPECT_EQ(form.Validate(0, messages), 1);
        EXPECT_EQ(messages,
            std::list<CString> {CString(QStringLiteral("Answer the %1 at the end of Step 1 on "
                                                       "page 1 of Schedule 6.")
                                            .arg(QLatin1String(row.named)))});
    }
}

TEST(TaxData_Sch6, the_barcode_carries_the_answers_only_when_the_form_is_filed)
{
    Sch6Case form;
    form.fld_38102 = no;
    form.Calculate01();
    EXPECT_FALSE(form.isInNetfile());
    EXPECT_TRUE(barcodeLinesOf(form).empty());

    form.fld_38102 = yes;
    form.Calculate01();
    ASSERT_TRUE(form.isInNetfile());
    // 38104 and the spouse's lines only with a spouse; 38105 answered no.
    std::map<int, double> expected = {{38100, 2}, {38101, 2}, {38102, 1}, {38103, 2}, {38105, 2}};
    EXPECT_EQ(barcodeValuesOf(form), expected);

    form.maritalStatus = MaritalStatus::Married;
    form.fld_38101 = yes;
    form.fld_38105 = 2; // "No Answer" leaves the line out
    form.fld_38120 = 120.55;
    form.Calculate01();
    expected = {{38100, 2},
        {38101, 1},
        {38102, 1},
        {38103, 2},
        {38104, 2},
        {38108, 1}, // a spouse without working income files 1
        {38120, 120.55}};
    EXPECT_EQ(barcodeValuesOf(form), expected);
}

TEST(TaxData_Sch6, page_2_states_the_figures_of_the_main_tax_province)
{
    const struct
    {
        ENUMTYPE_PROVINCE province;
        const char *page2;
    } rows[] = {{Province::AB, "TaxForm_Sch6_AB_tab2"},
        {Province::NU, "TaxForm_Sch6_NU_tab2"},
        {Province::ON, "TaxForm_Sch6_tab2"},
        {Province::QC, "TaxForm_Sch6_QC_tab2"}};
    for (const auto &row : rows) {
        TaxData_Sch6 form;
        form.setMainTaxProvince(row.province);
        OfferedPages offered(form);
        ASSERT_EQ(offered.pages.size(), 3u);
        auto page = offered.pages.begin();
        EXPECT_STREQ((*page)->metaObject()->className(), "TaxForm_Sch6_tab1");
        EXPECT_STREQ((*++page)->metaObject()->className(), row.page2);
        EXPECT_EQ((*page)->getPageNumber(), 2);
        EXPECT_STREQ((*++page)->metaObject()->className(), "TaxForm_Sch6_tab3");
    }
}

} // namespace
