/*
 * Checks what one person's 2023 tax return, and a family of two, answer when asked: file names,
 * status text, claimed amounts, pension months, the workers benefit reminder, kinds of income and
 * filing results. The fixture builds a fresh person for each case and keeps a pointer to that
 * person's T1. A case writes T1 fields through that pointer and then asks the person, so the
 * answers must come from the form as it stands at the time of the call. The family cases use no
 * fixture, because the family supplies its own filer and spouse. One further case compares the
 * table behind the reminder with what Schedule 6 itself calculates.
 */
#include "IndividualTaxData.h"

#include "CFamilyTaxData.h"
#include "DependantInfoStruct.h"
#include "RecordingMessageHandler.h"
#include "RentalStatements.h"
#include "ReturnKind.h"
#include "TaxData_Sch6.h"
#include "TaxData_T1135New.h"
#include "TaxData_T1159.h"
#include "TaxData_T1New.h"
#include "TaxData_T2125_New.h"
#include "WorkersBenefitIncome.h"
#include "_OneDependantInfoStru.h"

#include <gtest/gtest.h>

// A person's return with a T1. Built as a non-resident return, which loads no provincial library;
// the jurisdiction is then set to the one a case needs.
class IndividualTaxDataQueries : public ::testing::Test
{
protected:
    void SetUp() override
    {
        person.NewData(14,
            "Mary Ann",
            "Lee",
            "046454286",
            QDate(1990, 4, 2),
            MaritalStatus::Single,
            "",
            "",
            "",
            QDate());
        // NewData must already have made the T1, because false is passed here; the cases that add
        // a form of their own pass true. The fatal assertion in SetUp keeps a case body from
        // running with a null pointer.
        t1 = dynamic_cast<TaxData_T1New *>(person.GetFormData(1, false));
        ASSERT_NE(t1, nullptr);
    }

    RecordingMessageHandler messages;
    // Declared before the person, whose constructor takes its address: members are built in this
    // order and destroyed in reverse, so the list exists for as long as the person does.
    DependantInfoStruct dependants;
    IndividualTaxData person {MultiProvsTaxMgrMode_File, &dependants};
    // Borrowed from the person and not deleted here. It is set in SetUp, after NewData, since
    // there is no T1 to point at earlier.
    TaxData_T1New *t1 = nullptr;
};

TEST_F(IndividualTaxDataQueries, file_name_base_is_first_and_last_name_made_safe)
{
    // The blank inside the first name is kept; an underscore joins first and last name.
    EXPECT_EQ(person.GetReturnFileNameWithoutSuffix(), "Mary Ann_Lee");
    EXPECT_EQ(person.GetNetfileNameWithoutSuffix(), "Mary Ann_Lee");

    t1->fld_LastName = "";
    EXPECT_EQ(person.GetReturnFileNameWithoutSuffix(), "Mary Ann_unknown");

    // A downloaded or typed name never leads out of the return folder nor hides the file.
    t1->fld_FirstName = "../../etc/x";
    t1->fld_LastName = "Lee";
    // Each slash becomes an underscore, giving ".._.._etc_x_Lee", and the leading dots are
    // dropped, which leaves "_.._etc_x_Lee". Dots further inside the name may stay.
    EXPECT_EQ(person.GetReturnFileNameWithoutSuffix(), "_.._etc_x_Lee");
    t1->fld_FirstName = ".";
    t1->fld_LastName = "a\\b:c";
    // The first name's single dot disappears but the joining underscore remains, so the result
    // starts with it; backslash and colon are replaced just as the slash is.
    EXPECT_EQ(person.GetReturnFileNameWithoutSuffix(), "_a_b_c");
}

TEST_F(IndividualTaxDataQueries, a_section_216_return_is_named_after_its_own_form)
{
    IndividualTaxData rental(MultiProvsTaxMgrMode_File, &dependants);
    // The first argument selects the kind of return: 15 gives the section 216 form here, where the
    // fixture's 14 gives a T1.
    rental.NewData(15,
        "Jean",
        "Roy",
        "046454286",
        QDate(1970, 1, 1),
        MaritalStatus::Single,
        "",
        "",
        "",
        QDate());
    // Saved beside the same person's T1 ("Jean_Roy.r23"), under a name of its own.
    EXPECT_EQ(rental.GetReturnFileNameWithoutSuffix(), "Jean_Roy_s216");
    EXPECT_EQ(rental.GetNetfileNameWithoutSuffix(), "Jean_Roy");
    EXPECT_EQ(rental.GetFirstName(), "Jean");
    EXPECT_EQ(rental.GetLastName(), "Roy");
    // A number was passed to NewData, yet this kind of return reports none. Its status text is
    // empty too, unlike that of a person with no return at all, who gets a sentence.
    EXPECT_TRUE(rental.GetSIN().IsEmpty());
    EXPECT_TRUE(rental.GetReturnStatusString(0).IsEmpty());
}

TEST_F(IndividualTaxDataQueries, status_text_shows_the_balance_due_or_the_refund)
{
    t1->fld_150 = 50000.5;
    t1->fld_236 = 45000.0;
    t1->fld_260 = 44000.0;
    t1->fld_484 = 300.0;
    t1->fld_485 = 1234.56;
    // Both a refund of 300.00 and a balance of 1234.56 are on the form. The balance takes
    // precedence, and just one of the two is shown.
    EXPECT_EQ(person.GetReturnStatusString(0),
        "[Total Income]=50000.50 [Net Income]=45000.00 [Taxable Income]=44000.00 "
        "[Balance Due]=1234.56");

    // Below a cent nothing is owed.
    t1->fld_485.value = 0.005;
    // The refund field has held 300.00 since the first check; it shows now because the balance no
    // longer counts.
    EXPECT_EQ(person.GetReturnStatusString(0),
        "[Total Income]=50000.50 [Net Income]=45000.00 [Taxable Income]=44000.00 "
        "[Refund]=300.00");

    // NewData is not called for this person, so there is no form to take figures from and a fixed
    // sentence is returned.
    IndividualTaxData empty(MultiProvsTaxMgrMode_File, &dependants);
    EXPECT_EQ(empty.GetReturnStatusString(0), "No tax return is opened.");
}

TEST_F(IndividualTaxDataQueries, claimed_values_by_code)
{
    t1->fld_150 = 60000.0;
    t1->fld_236 = 55000.0;
    t1->fld_260 = 54000.0;
    t1->fld_483 = -120.0;
    t1->fld_484 = 120.0;
    const struct
    {
        int code;
        double expected;
    } amounts[] = {{150, 60000.0}, {236, 55000.0}, {260, 54000.0}, {483, -120.0}, {484, 120.0}};
    for (const auto &c : amounts) {
        // Reset for each code to an amount that no row expects, so a value left over from the row
        // before cannot pass for a delivered one.
        double value = -1.0;
        EXPECT_TRUE(person.getFedAmountClaimed(c.code, value)) << c.code;
        EXPECT_EQ(value, c.expected) << c.code;
    }

    // Line 30500 counts only from a cent up, but the amount is delivered either way.
    double value = -1.0;
    t1->fld_30500.value = 0.005;
    EXPECT_FALSE(person.getFedAmountClaimed(367, value));
    EXPECT_EQ(value, 0.005);
    t1->fld_30500 = 2350.0;
    EXPECT_TRUE(person.getFedAmountClaimed(367, value));

    value = 7.0;
    // For an unknown code the caller's variable must stay untouched, in contrast to the sub-cent
    // case above, which does write it.
    EXPECT_FALSE(person.getFedAmountClaimed(999, value));
    EXPECT_EQ(value, 7.0);
    int whole = 3;
    // The overload is chosen by the variable's type. Code 150 is known for amounts but not for
    // whole numbers, so the same code fails here and leaves the 3 in place.
    EXPECT_FALSE(person.getFedAmountClaimed(150, whole));
    EXPECT_EQ(whole, 3);

    CString text;
    // Code 17 joins first and last name with a blank; code 1 gives the social insurance number as
    // it was passed to NewData.
    EXPECT_TRUE(person.getFedStringClaimed(17, text));
    EXPECT_EQ(text, "Mary Ann Lee");
    EXPECT_TRUE(person.getFedStringClaimed(1, text));
    EXPECT_EQ(text, "046454286");
    text = "unchanged";
    EXPECT_FALSE(person.getFedStringClaimed(2, text));
    EXPECT_EQ(text, "unchanged");
}

TEST_F(IndividualTaxDataQueries, cpp_and_qpp_months)
{
    const struct
    {
        QDate birth;
        QDate death;
        // Months to leave out, taken from the year's total: 4 gives 12 - 4 = 8. With 14 the result
        // is 12 - 14 = -2, which the CPP answer raises to 0 and the QPP answer passes on.
        int excluded;
        // The month of the 18th birthday does not count, even when the birthday is its first day:
        // October 1 leaves November and December, so 2. The months of the 70th birthday and of
        // death do count: March gives 3, May gives 5.
        int cpp;
        int qpp;
    } cases[] = {
        {QDate(2005, 10, 1), QDate(), 0, 2, 2}, // turns 18 in October
        {QDate(1953, 3, 10), QDate(), 0, 3, 12}, // turns 70 in March; QPP has no upper age
        {QDate(1983, 6, 1), QDate(2023, 5, 20), 0, 5, 5}, // died in May
        {QDate(1983, 6, 1), QDate(2022, 3, 1), 0, 12, 12}, // death outside the year
        {QDate(1983, 6, 1), QDate(), -3, 12, 12}, // a negative exclusion still ends in December
        {QDate(1983, 6, 1), QDate(), 4, 8, 8},
        {QDate(1983, 6, 1), QDate(), 14, 0, -2}, // QPP is not floored at 0
        {QDate(2006, 1, 1), QDate(), 0, 0, 0}, // 17
        {QDate(1952, 1, 1), QDate(), 0, 0, 12}, // 71
    };
    for (const auto &c : cases) {
        t1->fld_DOB = c.birth;
        // Written in every row, so a null date clears the death date left by an earlier row.
        t1->fld_DOD = c.death;
        EXPECT_EQ(person.GetCPPMonths(0, c.excluded), c.cpp) << c.birth.toString().toStdString();
        EXPECT_EQ(person.GetQPPMonths(0, c.excluded), c.qpp) << c.birth.toString().toStdString();
    }
}

TEST_F(IndividualTaxDataQueries, workers_benefit_prefiling_test_ends_where_the_2023_benefit_ends)
{
    // The 2023 Schedule 6: working income must pass the base by a cent; the adjusted net income
    // must stay a cent below the end of the basic amount, threshold + maximum / reduction rate.
    // Most provinces: 24975 + 1518 / 15 % = 35095 single, 28494 + 2616 / 15 % = 45934 with a
    // spouse or child; with the disability supplement 35098 + 784 / 15 % = 40324.67 and
    // 45932 + 784 / 15 % = 51158.67, from working income 1150.
    // Alberta: 24328 + 1627 / 15 % = 35174.67, 30478 + 2436 / 15 % = 46718, from 2760 (910
    // disabled); its supplement 35175 + 784 / 15 % = 40401.67 single.
    // Nunavut: 24954 + 1508 / 4 % = 62654, 34343 + 2264 / 8 % = 62643, from 6000 (4800
    // disabled); its supplement 62654 + 871 / 12 % = 69912.33 single.
    enum Family { Alone, WithChild, WithSpouse };
    const struct
    {
        const char *name;
        ENUMTYPE_PROVINCE province;
        Family family;
        bool disabled;
        // Zero in most of the couple rows, so there the spouse's income alone has to pass the
        // base: 15933.99 against 3000 in Ontario.
        double working; // line 10100
        // The third-of-a-cent ends explain the odd steps. The disabled Ontario end is
        // 40324.666..., so 40324.66 would be less than a cent below it and the row uses 40324.65.
        // Nunavut's is 69912.333..., so 69912.32 is far enough below.
        double netIncome; // line 23600
        // Added to the person's own net income before the comparison: 30000 + 15933.99 = 45933.99
        // is a cent below the family end of 45934, and 15934 reaches it.
        double spouseNetIncome;
        bool expected;
        // Rows that leave out the last two dates get null ones, which stand for no arrival and no
        // departure.
        QDate entry; // into Canada
        QDate departure;
    } cases[] = {
        {"single below end", Province::ON, Alone, false, 3000.01, 35094.99, 0, true},
        {"single at end", Province::ON, Alone, false, 3000.01, 35095, 0, false},
        {"single at base", Province::ON, Alone, false, 3000, 20000, 0, false},
        {"parent below end", Province::ON, WithChild, false, 3000.01, 45933.99, 0, true},
        {"parent at end", Province::ON, WithChild, false, 3000.01, 45934, 0, false},
        // The spouse's net income counts as working income and as family income.
        {"couple below end", Province::ON, WithSpouse, false, 0, 30000, 15933.99, true},
        {"couple at end", Province::ON, WithSpouse, false, 0, 30000, 15934, false},
        {"disabled below end", Province::ON, Alone, true, 1150.01, 40324.65, 0, true},
        {"disabled at end", Province::ON, Alone, true, 1150.01, 40324.67, 0, false},
        {"disabled at base", Province::ON, Alone, true, 1150, 20000, 0, false},
        {"disabled parent below end", Province::ON, WithChild, true, 1150.01, 51158.65, 0, true},
        {"disabled parent at end", Province::ON, WithChild, true, 1150.01, 51158.67, 0, false},
        {"AB half a cent over base", Province::AB, Alone, false, 2760.005, 20000, 0, false},
        {"AB a cent over base", Province::AB, Alone, false, 2760.01, 20000, 0, true},
        {"AB single below end", Province::AB, Alone, false, 2760.01, 35174.65, 0, true},
        {"AB single at end", Province::AB, Alone, false, 2760.01, 35174.67, 0, false},
        {"AB couple below end", Province::AB, WithSpouse, false, 0, 30000, 16717.99, true},
        {"AB couple at end", Province::AB, WithSpouse, false, 0, 30000, 16718, false},
        {"AB disabled below end", Province::AB, Alone, true, 910.01, 40401.65, 0, true},
        {"AB disabled at end", Province::AB, Alone, true, 910.01, 40401.67, 0, false},
        {"NU single below end", Province::NU, Alone, false, 6000.01, 62653.99, 0, true},
        {"NU single at end", Province::NU, Alone, false, 6000.01, 62654, 0, false},
        {"NU at base", Province::NU, Alone, false, 6000, 20000, 0, false},
        {"NU parent below end", Province::NU, WithChild, false, 6000.01, 62642.99, 0, true},
        {"NU parent at end", Province::NU, WithChild, false, 6000.01, 62643, 0, false},
        {"NU disabled below end", Province::NU, Alone, true, 4800.01, 69912.32, 0, true},
        {"NU disabled at end", Province::NU, Alone, true, 4800.01, 69912.33, 0, false},
        // Quebec: 13294.87 + 3521.87 / 20 % = 30904.22 single from 2400, 13400.24 + 1888.40 /
        // 20 % = 22842.24 with a child, 20412.45 + 5497.27 / 20 % = 47898.80 a couple from 3600;
        // the supplement from 1200 to 30904.22 + 787.70 / 20 % = 34842.72 single.
        {"QC single below end", Province::QC, Alone, false, 2400.01, 30904.21, 0, true},
        {"QC single at end", Province::QC, Alone, false, 2400.01, 30904.22, 0, false},
        {"QC single at base", Province::QC, Alone, false, 2400, 20000, 0, false},
        {"QC parent below end", Province::QC, WithChild, false, 2400.01, 22842.23, 0, true},
        {"QC parent at end", Province::QC, WithChild, false, 2400.01, 22842.24, 0, false},
        {"QC couple at base", Province::QC, WithSpouse, false, 0, 10000, 3600, false},
        {"QC couple below end", Province::QC, WithSpouse, false, 0, 30000, 17898.79, true},
        {"QC couple at end", Province::QC, WithSpouse, false, 0, 30000, 17898.80, false},
        {"QC disabled below end", Province::QC, Alone, true, 1200.01, 34842.71, 0, true},
        {"QC disabled at end", Province::QC, Alone, true, 1200.01, 34842.72, 0, false},
        // Returns of non-residents claim no benefit.
        {"non-resident", Province::NonResident, Alone, false, 10000, 15000, 0, false},
        {"section 217", Province::Section217, Alone, false, 10000, 15000, 0, false},
        // Who arrived on 1 January was resident all of the year; a later arrival or a
        // departure was not.
        {"arrived on 1 January",
            Province::ON,
            Alone,
            false,
            15000,
            15000,
            0,
            true,
            QDate(2023, 1, 1)},
        {"arrived on 2 January",
            Province::ON,
            Alone,
            false,
            15000,
            15000,
            0,
            false,
            QDate(2023, 1, 2)},
        {"arrived in 2022", Province::ON, Alone, false, 15000, 15000, 0, true, QDate(2022, 6, 1)},
        {"left on 31 December",
            Province::ON,
            Alone,
            false,
            15000,
            15000,
            0,
            false,
            QDate(),
            QDate(2023, 12, 31)},
    };
    // One person serves all rows, so each pass sets every input again. A field set just for the
    // rows that need it would carry over into the next ones.
    for (const auto &c : cases) {
        person.setProvince(c.province);
        t1->fld_DOEntry = c.entry;
        t1->fld_DODepart = c.departure;
        // The person was given this list's address at construction, so a child entered here
        // reaches the household test without any further call.
        dependants.AllocData(c.family == WithChild ? 1 : 0);
        if (c.family == WithChild) {
            _OneDependantInfoStru *child = dependants.GetAt(0);
            child->setFirstName("Cleo");
            child->setLastName("Lee");
            // Turns 8 in 2023, and so is a young child throughout the year.
            child->m_dob = QDate(2015, 6, 1);
            child->m_nRelationship = 0;
        }
        // A spouse exists for the test through the marital status and the income field below; no
        // second person is built.
        t1->fld_nMaritalStatus
            = c.family == WithSpouse ? MaritalStatus::Married : MaritalStatus::Single;
        t1->fld_ws_31600.fld_ws316_claim = c.disabled ? 1 : 0;
        t1->fld_101.value = c.working;
        t1->fld_236 = c.netIncome;
        t1->fld_ws_spouseinc.fld_SpouseIncomeLine236 = c.spouseNetIncome;
        EXPECT_EQ(person.MaySchedule6Needed(), c.expected) << c.name;
    }
}

TEST_F(IndividualTaxDataQueries, workers_benefit_tests_give_a_deemed_resident_the_general_figures)
{
    // A deemed resident was resident in Canada throughout 2023 (line 17700 answers 3 and 4) and
    // takes the 2023 Schedule 6 general figures: working income from 3000 (1150 disabled), the
    // basic amount ending at 24975 + 1518 / 15 % = 35095 single, the supplement at 35098 + 784 /
    // 15 % = 40324.67. A non-resident or deemed non-resident (answers 1 and 2) claims nothing.
    enum Residence { NonResident = 0, DeemedNonResident = 1, DeemedBy183Days = 2, Deemed = 3 };
    const struct
    {
        const char *name;
        // All rows but the last use the non-resident province, so the residence answer decides.
        // The section 217 row pairs its province with a deemed resident's answer and still gets
        // false: there the province rules.
        ENUMTYPE_PROVINCE province;
        Residence residence;
        bool disabled;
        double working; // line 10100
        double netIncome; // line 23600
        bool expected; // the ends are a cent inside
    } cases[] = {
        {"deemed, below the end", Province::NonResident, Deemed, false, 3000.01, 35094.99, true},
        {"deemed, at the end", Province::NonResident, Deemed, false, 3000.01, 35095, false},
        {"deemed, past the end", Province::NonResident, Deemed, false, 3000.01, 35095.01, false},
        {"deemed, at the base", Province::NonResident, Deemed, false, 3000, 20000, false},
        {"deemed, below the base", Province::NonResident, Deemed, false, 2999.99, 20000, false},
        {"183 days, below the end",
            Province::NonResident,
            DeemedBy183Days,
            false,
            20000,
            19835,
            true},
        {"deemed, disabled", Province::NonResident, Deemed, true, 1150.01, 40324.65, true},
        {"deemed, disabled past the end",
            Province::NonResident,
            Deemed,
            true,
            1150.01,
            40324.68,
            false},
        {"non-resident", Province::NonResident, NonResident, false, 20000, 19835, false},
        {"deemed non-resident",
            Province::NonResident,
            DeemedNonResident,
            false,
            20000,
            19835,
            false},
        {"section 217", Province::Section217, Deemed, false, 20000, 19835, false},
    };
    for (const auto &c : cases) {
        person.setProvince(c.province);
        // The stored value is one less than the number of the answer on the form: answers 3 and 4
        // are stored as 2 and 3, and 0 is the plain non-resident.
        t1->fld_177 = int(c.residence);
        t1->fld_nMaritalStatus = MaritalStatus::Single;
        t1->fld_ws_31600.fld_ws316_claim = c.disabled ? 1 : 0;
        t1->fld_101.value = c.working;
        t1->fld_236 = c.netIncome;
        EXPECT_EQ(person.MaySchedule6Needed(), c.expected) << c.name;
    }
}

TEST(CFamilyTaxDataWorkersBenefit, the_family_asks_the_persons_own_question)
{
    RecordingMessageHandler messages;
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    IndividualTaxData *spouse = family._getIndvTaxData(CFamilyTaxData::SpouseIndex);
    // Both persons need a return of their own before the family counts as a couple, which the
    // assertion below makes sure of; otherwise the couple figures would not be under test.
    for (IndividualTaxData *person : {filer, spouse})
        person->NewData(
            14, "A", "B", "", QDate(1980, 1, 1), MaritalStatus::Married, "", "", "", QDate());
    filer->setProvince(Province::ON);
    spouse->setProvince(Province::ON);
    ASSERT_TRUE(family.IsCoupledReturn());
    auto *filerT1 = dynamic_cast<TaxData_T1New *>(filer->GetFormData(Form::T1, false));
    ASSERT_NE(filerT1, nullptr);

    // An Ontario couple, as the coupled exchange leaves the filer's T1: the spouse's net income
    // counts as working income and as family income; the 2023 basic amount of a family ends at
    // 28494 + 2616 / 15 % = 45934.
    filerT1->fld_101 = 2000.0;
    // The filer's 2000 of working income is below the 3000 base by itself, so the spouse's amount
    // must be counted to pass it. The family net income is then 30000 + 15933.99 = 45933.99.
    filerT1->fld_236 = 30000.0;
    filerT1->fld_ws_spouseinc.fld_SpouseIncomeLine236 = 15933.99;
    EXPECT_TRUE(family.MaySchedule6Needed());
    filerT1->fld_ws_spouseinc.fld_SpouseIncomeLine236 = 15934.0;
    EXPECT_FALSE(family.MaySchedule6Needed());
    filerT1->fld_ws_spouseinc.fld_SpouseIncomeLine236 = 13000.0;

    // A Quebec couple's basic amount ends at 20412.45 + 5497.27 / 20 % = 47898.80.
    filer->setProvince(Province::QC);
    filerT1->fld_ws_spouseinc.fld_SpouseIncomeLine236 = 17898.79;
    // The family net income of 47898.79 is past the general end of 45934, so a yes can come only
    // from the Quebec figures.
    EXPECT_TRUE(family.MaySchedule6Needed());
    filerT1->fld_ws_spouseinc.fld_SpouseIncomeLine236 = 17898.80;
    EXPECT_FALSE(family.MaySchedule6Needed());
    // Asked directly, the filer must give the same answer as the family does.
    EXPECT_FALSE(filer->MaySchedule6Needed());
    // Gives a family net income of 43000, inside the general end of 45934. The remaining answers
    // therefore turn on residence and on the schedule, not on the amounts.
    filerT1->fld_ws_spouseinc.fld_SpouseIncomeLine236 = 13000.0;

    // A deemed resident filer (line 17700, answer 4) takes the general figures; a non-resident
    // claims nothing.
    filer->setProvince(Province::NonResident);
    EXPECT_FALSE(family.MaySchedule6Needed());
    filerT1->fld_177 = 3;
    EXPECT_TRUE(family.MaySchedule6Needed());
    // Put back before the Ontario checks, so that they do not rest on the deemed resident's
    // answer.
    filerT1->fld_177 = 0;

    // Whoever already holds the schedule needs no reminder.
    filer->setProvince(Province::ON);
    // Shows that the figures still qualify, so the change to false below is due to the added
    // schedule alone.
    EXPECT_TRUE(family.MaySchedule6Needed());
    // Passing true adds the schedule to the filer's return; it is not filled in, as its presence
    // is enough to end the reminder.
    ASSERT_NE(filer->GetFormData(Form::SCH6, true), nullptr);
    EXPECT_FALSE(family.MaySchedule6Needed());
}

TEST(CFamilyTaxDataWorkersBenefit, a_single_quebec_return_is_asked_by_quebec_figures)
{
    // Working income 10000 and net income 31000: inside the 2023 general figures (from 3000,
    // ending at 35095 single), past Quebec's (13294.87 + 3521.87 / 20 % = 30904.22).
    RecordingMessageHandler messages;
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    filer->NewData(14, "A", "B", "", QDate(1980, 1, 1), MaritalStatus::Single, "", "", "", QDate());
    auto *t1 = dynamic_cast<TaxData_T1New *>(filer->GetFormData(Form::T1, false));
    ASSERT_NE(t1, nullptr);
    t1->fld_101 = 10000.0;
    t1->fld_236 = 31000.0;
    // Only the province changes between the first two checks: 31000 lies between Quebec's end of
    // 30904.22 and the general 35095.
    filer->setProvince(Province::ON);
    EXPECT_TRUE(family.MaySchedule6Needed());
    filer->setProvince(Province::QC);
    EXPECT_FALSE(family.MaySchedule6Needed());
    // Below Quebec's end as well, which shows that the refusal above came from the amount and not
    // from the province.
    t1->fld_236 = 30000.0;
    EXPECT_TRUE(family.MaySchedule6Needed());
}

TEST(WorkersBenefitFigures, schedule_6_and_the_may_apply_test_take_one_set_per_household)
{
    // The least working income the test asks is Schedule 6's line 17 base (its line 30 base for
    // the supplement), and the net income where it stops is where line 28 falls to nothing:
    // line 24 + line 21 / line 26.
    using Cwb = FederalYear::WorkersBenefit;
    // The four households cover each combination of spouse and dependant, the two facts that are
    // put on the form below.
    const Cwb::Household households[]
        = {Cwb::Single, Cwb::SingleParent, Cwb::Couple, Cwb::CoupleWithDependant};
    for (ENUMTYPE_PROVINCE province = Province::First; province <= Province::Last; ++province) {
        for (const Cwb::Household household : households) {
            SCOPED_TRACE(
                testing::Message() << "province " << province << ", household " << household);
            const bool spouse = household == Cwb::Couple || household == Cwb::CoupleWithDependant;
            const bool dependant
                = household == Cwb::SingleParent || household == Cwb::CoupleWithDependant;
            // A new form for every pass, so no amount calculated for one province or household is
            // left for the next.
            TaxData_Sch6 form;
            form.mainProvince = province;
            // These answers are stored the other way round from a flag: 0 is yes and 1 is no.
            form.fld_38100 = dependant ? 0 : 1;
            form.fld_38101 = spouse ? 0 : 1;
            form.fld_38102 = 0; // claims the basic benefit
            form.fld_101and104 = 10000.0;
            // Must come after the inputs and before any read below, since it fills in the base
            // amounts, the maximum and the rates being compared.
            form.Calculate01();
            const std::optional<WorkersBenefitThresholds> row
                = workersBenefitThresholds(ReturnKind::ResidentAllYear, province, household);
            // A fatal assertion, because the lines below dereference the row.
            ASSERT_TRUE(row.has_value());
            EXPECT_DOUBLE_EQ(row->minimumWorkingIncome, form.fld_baseamt_1.value);
            EXPECT_DOUBLE_EQ(row->disabledMinimumWorkingIncome, form.fld_baseamt_3.value);
            // For a single person in Nunavut this is 24954 + 1508 / 0.04 = 62654. The division may
            // leave a rounding remainder, hence a tolerance where the two bases are compared more
            // tightly.
            EXPECT_NEAR(row->maximumNetIncome,
                form.fld_baseamt_2.value + form.fld_temp21.value / form.fld_WITB_rate2.value,
                1e-6);
            // Confirms that 10000 of working income earns a basic benefit in each province and
            // household, so the end above belongs to a benefit that is really paid.
            EXPECT_GT(form.fld_basicWITB.value, 0.0);
        }
    }
    using Kind = ReturnKind;
    // The loop only compares two sources with each other and would accept the same wrong figure in
    // both. These checks tie some of the figures to fixed amounts.
    EXPECT_DOUBLE_EQ(workersBenefitThresholds(Kind::ResidentAllYear, Province::AB, Cwb::Single)
                         ->minimumWorkingIncome,
        2760.0);
    EXPECT_DOUBLE_EQ(workersBenefitThresholds(Kind::ResidentAllYear, Province::QC, Cwb::Couple)
                         ->minimumWorkingIncome,
        3600.0);
    // The kind decides who may claim: an immigrant none, a deemed resident the general figures.
    EXPECT_FALSE(workersBenefitThresholds(Kind::Immigrant, Province::AB, Cwb::Single).has_value());
    ASSERT_TRUE(workersBenefitThresholds(Kind::DeemedResident, Province::NonResident, Cwb::Single)
                    .has_value());
    EXPECT_DOUBLE_EQ(
        workersBenefitThresholds(Kind::DeemedResident, Province::NonResident, Cwb::Single)
            ->minimumWorkingIncome,
        3000.0);
}

TEST_F(IndividualTaxDataQueries, kinds_of_self_employment_income)
{
    EXPECT_FALSE(person.HaveBusinessIncome());
    EXPECT_FALSE(person.HaveSelfBusiness());
    EXPECT_EQ(person.GetCountOfSFDForms(), 0);

    auto *business = dynamic_cast<TaxData_T2125_New *>(person.GetFormData(125, true));
    ASSERT_NE(business, nullptr);
    // One field sorts the statement: 1 makes it professional income and 0 business income, so the
    // same form changes kind without being replaced.
    business->fld_IsBusiOrProf = 1;
    EXPECT_TRUE(person.HaveProfessionalIncome());
    EXPECT_FALSE(person.HaveBusinessIncome());
    business->fld_IsBusiOrProf = 0;
    EXPECT_TRUE(person.HaveBusinessIncome());
    EXPECT_TRUE(person.HaveSelfBusiness());
    EXPECT_FALSE(person.HaveCommissionIncome());
    EXPECT_FALSE(RentalStatements::anyRents(person));

    // Neither commission nor rent was present before these two forms were added.
    ASSERT_NE(person.GetFormData(131, true), nullptr);
    ASSERT_NE(person.GetFormData(12, true), nullptr);
    EXPECT_TRUE(person.HaveCommissionIncome());
    EXPECT_TRUE(RentalStatements::anyRents(person));
    // A non-resident's T1 does not report the rents, so its statements are the other two; a
    // resident's are all three.
    EXPECT_EQ(person.GetCountOfSFDForms(), 2);
    // No form is added here; the count rises from 2 to 3 through the province alone.
    person.setProvince(Province::ON);
    EXPECT_EQ(person.GetCountOfSFDForms(), 3);
}

TEST_F(IndividualTaxDataQueries, a_t1135_filing_result_is_recorded)
{
    auto *t1135 = dynamic_cast<TaxData_T1135New *>(person.GetFormData(101, true));
    ASSERT_NE(t1135, nullptr);
    // A result of 1 is recorded as status 1 on a return that is not amended, with the confirmation
    // number and the time stored in the same call.
    person.updateFilingStatus(101, 1, "CONF123");
    EXPECT_EQ(t1135->fld_iFilingStatus.value, 1);
    EXPECT_EQ(t1135->fld_Confirmation.value, "CONF123");
    EXPECT_FALSE(t1135->fld_FilingTime.value.IsEmpty());

    t1135->fld_bAmended = 1;
    person.updateFilingStatus(101, 1, "CONF456");
    // The same successful result becomes 3 once the form is marked as amended.
    EXPECT_EQ(t1135->fld_iFilingStatus.value, 3);
    person.updateFilingStatus(101, -1, "");
    // The amended mark is still set, yet a result of -1 gives 2: success alone is split into first
    // and amended filings.
    EXPECT_EQ(t1135->fld_iFilingStatus.value, 2);

    IndividualTaxData without(MultiProvsTaxMgrMode_File, &dependants);
    // With no such form to update, the call must pass without effect and must not add one, as the
    // count of 0 confirms.
    without.updateFilingStatus(101, 1, "CONF789");
    EXPECT_EQ(without.GetCountOfForm(101), 0);
}

TEST_F(IndividualTaxDataQueries, first_name_splits_at_its_last_blank)
{
    CString first;
    CString second;
    person.GetFirstName(first, second);
    EXPECT_EQ(first, "Mary");
    EXPECT_EQ(second, "Ann");
    t1->fld_FirstName = "Mary";
    // Without a blank the whole name is the first part. The second string still holds "Ann" from
    // the call above, so the check below shows that it is emptied and not just left alone.
    person.GetFirstName(first, second);
    EXPECT_EQ(first, "Mary");
    EXPECT_TRUE(second.IsEmpty());
}
