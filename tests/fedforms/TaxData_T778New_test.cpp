#include "TaxData_T778New.h"

#include "DependantInfoStruct.h"
#include "NetfileLines.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {
constexpr double cent = 0.005;
constexpr int ownChild = 0;
constexpr int parent = 2;

struct Child
{
    const char *first;
    int bornIn;
    int health;
    int relationship = ownChild;
};
} // namespace

// A T778 over its own dependant list.
class TaxData_T778NewCalc : public ::testing::Test
{
protected:
    struct Family
    {
        Family()
        {
            deps.AllocData(DependantInfoStruct::MaxDependants);
            form.SetDepInfo(&deps);
        }

        // Adds the child to the dependant list; returns its 1-based position.
        int addChild(const Child &child)
        {
            _OneDependantInfoStru *row = deps.GetAt(used++);
            row->setFirstName(child.first);
            row->setLastName("Lee");
            row->m_dob = QDate(child.bornIn, 6, 1);
            row->m_nInfirm = child.health;
            row->m_nRelationship = child.relationship;
            return used;
        }

        // A payment row for the dependant at the position.
        void pay(int row, int position, double amount)
        {
            *static_cast<CIntField *>(form.FindField("fld_idxDep_" + std::to_string(row)))
                = position;
            *static_cast<CFloatField *>(form.FindField("fld_kid_exp_" + std::to_string(row)))
                = amount;
        }

        void earn(double earnedIncome) { form.fld_ws_6_a.fld_ws_earnincome = earnedIncome; }

        DependantInfoStruct deps;
        TaxData_T778New form;
        int used = 0;
    };

    int addChild(const Child &child) { return family.addChild(child); }
    void pay(int row, int position, double amount) { family.pay(row, position, amount); }
    void earn(double earnedIncome) { family.earn(earnedIncome); }

    Family family;
    TaxData_T778New &form = family.form;
};

TEST_F(TaxData_T778NewCalc, each_child_counts_in_one_category_and_its_payments_follow)
{
    using H = _OneDependantInfoStru;
    struct Row
    {
        const char *what;
        Child child;
        double line1Count, line2Count, line3Count;
        double paidUnder7, paidDisabled, paidOlder, line67954;
    };
    const Row rows[] = {
        {"disabled, born 2012", {"Ava", 2012, H::HealthDisabled}, 0, 1, 0, 0, 1000, 0, 0},
        // also 6 or younger, so line 67954 takes the payments too
        {"disabled, born 2019", {"Ben", 2019, H::HealthDisabled}, 0, 1, 0, 0, 1000, 0, 1000},
        {"born 2019", {"Cal", 2019, H::HealthNone}, 1, 0, 0, 1000, 0, 0, 1000},
        {"born 2010", {"Dee", 2010, H::HealthNone}, 0, 0, 1, 0, 0, 1000, 0},
        {"infirm, aged 20", {"Eve", 2003, H::HealthInfirm}, 0, 0, 1, 0, 0, 1000, 0},
        {"aged 17, neither", {"Fay", 2006, H::HealthNone}, 0, 0, 0, 0, 0, 0, 0},
        {"a parent, not a child", {"Gus", 2019, H::HealthNone, parent}, 0, 0, 0, 1000, 0, 0, 1000},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        Family each;
        each.pay(1, each.addChild(row.child), 1000.0);
        TaxData_T778New &f = each.form;
        f.Calculate01();
        EXPECT_EQ(f.fld_1_a.value, row.line1Count);
        EXPECT_EQ(f.fld_2_a.value, row.line2Count);
        EXPECT_EQ(f.fld_3_a.value, row.line3Count);
        EXPECT_NEAR(f.m_dExpUnder7, row.paidUnder7, cent);
        EXPECT_NEAR(f.m_dExpDisabled, row.paidDisabled, cent);
        EXPECT_NEAR(f.m_dExp7To16, row.paidOlder, cent);
        EXPECT_NEAR(f.fld_6794.value, row.line67954, cent);
        // every payment counts on line 67950
        EXPECT_NEAR(f.fld_67950.value, 1000.0, cent);
        // line 4: 8000, 11000, 5000 per child
        EXPECT_NEAR(f.fld_4.value,
            8000 * row.line1Count + 11000 * row.line2Count + 5000 * row.line3Count,
            cent);
    }
}

TEST_F(TaxData_T778NewCalc, chart_rows_are_copied_from_the_dependants)
{
    const int ava = addChild({"Ava", 2012, _OneDependantInfoStru::HealthDisabled});
    form.fld_child_rows.row(2).idxFullInfoDep = ava;
    form.fld_child_rows.row(3).fullname = "stale";
    form.fld_child_rows.row(3).kid_infirm = 1;
    pay(1, ava, 100.0);
    form.Calculate01();
    EXPECT_EQ(form.fld_child_rows.row(2).fullname.value.toStdString(), "Ava Lee");
    EXPECT_EQ(form.fld_child_rows.row(2).kid_bdate.value, QDate(2012, 6, 1));
    EXPECT_TRUE(form.fld_child_rows.row(2).kid_disabled.IsChecked());
    EXPECT_FALSE(form.fld_child_rows.row(2).kid_infirm.IsChecked());
    // an empty row is cleared
    EXPECT_TRUE(form.fld_child_rows.row(3).fullname.value.IsEmpty());
    EXPECT_FALSE(form.fld_child_rows.row(3).kid_infirm.IsChecked());
    EXPECT_EQ(form.fld_care_rows.row(1).kid_fn.value.toStdString(), "Ava");
    EXPECT_EQ(form.fld_care_rows.row(1).kid_ln.value.toStdString(), "Lee");
}

TEST_F(TaxData_T778NewCalc, an_overwritten_count_can_only_lower_the_dependants_count)
{
    addChild({"Ava", 2018, 0});
    addChild({"Ben", 2019, 0});
    form.fld_1_overwrite = 1;
    for (const auto &[entered, kept] : {std::pair {3.0, 2.0}, std::pair {1.0, 1.0}}) {
        form.fld_1_a = entered;
        form.Calculate01();
        EXPECT_EQ(form.fld_1_a.value, kept) << entered;
    }
    form.fld_1_overwrite = 0;
    form.Calculate01();
    EXPECT_EQ(form.fld_1_a.value, 2.0);
}

TEST_F(TaxData_T778NewCalc, basic_limit_and_two_thirds_of_earned_income)
{
    // three children under 7, 20000 paid, earned income 30000
    for (int row = 1; row <= 3; ++row)
        pay(row, addChild({"Kid", 2017 + row, 0}), row == 1 ? 10000.0 : 5000.0);
    earn(30000.0);
    form.Calculate01();
    // line 4 = 3 x 8000; line 6 = 30000 x 2 / 3; line 7 = least of 24000, 20000, 20000
    EXPECT_NEAR(form.fld_4.value, 24000.0, cent);
    EXPECT_NEAR(form.fld_4_1.value, 24000.0, cent);
    EXPECT_NEAR(form.fld_6.value, 20000.0, cent);
    EXPECT_NEAR(form.fld_7.value, 20000.0, cent);
    // lower-income route without a claim on line 8: line 9 = line 24 = the result
    EXPECT_NEAR(form.fld_9.value, 20000.0, cent);
    EXPECT_NEAR(form.fld_result.value, 20000.0, cent);

    // the higher-income spouse claimed 15000: 20000 - 15000
    form.fld_8 = 15000.0;
    form.Calculate01();
    EXPECT_NEAR(form.fld_result.value, 5000.0, cent);
}

TEST_F(TaxData_T778NewCalc, higher_income_route_limits_the_claim_by_weeks_and_months)
{
    // one child under 7 (line 4 = 8000) with 6000 paid, earned income 30000 (line 7 = 6000)
    pay(1, addChild({"Ava", 2019, 0}), 6000.0);
    earn(30000.0);
    form.fld_bIsHigherIncome = 1;
    form.fld_8 = 999.0;
    form.fld_week1 = 10.0;
    form.fld_month1 = 14.0;
    form.fld_week2 = 60.0;
    form.Calculate01();
    // 14 months are kept as 12 and 60 weeks as 52
    EXPECT_EQ(form.fld_month1.value, 12.0);
    EXPECT_EQ(form.fld_week2.value, 52.0);
    // line 10 = 8000 x 2.5 % = 200; 11: 10 x 200 = 2000; 12: 12 x 200 = 2400; 13 = 4400
    EXPECT_NEAR(form.fld_10.value, 200.0, cent);
    EXPECT_NEAR(form.fld_12.value, 2000.0, cent);
    EXPECT_NEAR(form.fld_11.value, 2400.0, cent);
    EXPECT_NEAR(form.fld_67980.value, 4400.0, cent);
    // line 14 = min(6000, 4400); lines 8 and 9 are 0 on this route
    EXPECT_NEAR(form.fld_14.value, 4400.0, cent);
    EXPECT_EQ(form.fld_8.value, 0.0);
    EXPECT_EQ(form.fld_9.value, 0.0);
    // Part D: 52 x 200 = 10400; 19 = 8000 - 4400; 20 = 6000 - 4400; 22 = max(0, 4400 - 20000)
    EXPECT_NEAR(form.fld_67990.value, 10400.0, cent);
    EXPECT_NEAR(form.fld_19.value, 3600.0, cent);
    EXPECT_NEAR(form.fld_20.value, 1600.0, cent);
    EXPECT_EQ(form.fld_22.value, 0.0);
    EXPECT_EQ(form.fld_23.value, 0.0);
    EXPECT_NEAR(form.fld_result.value, 4400.0, cent);

    // a sole supporting person takes lines 8 and 9 whatever the tick, which stays as set
    form.fld_bOnlySupportPerson = 1;
    form.fld_8 = 1000.0;
    form.Calculate01();
    EXPECT_TRUE(form.fld_bIsHigherIncome.IsChecked());
    EXPECT_FALSE(form.takesHigherIncomeRoute());
    EXPECT_NEAR(form.fld_9.value, 5000.0, cent);
    // that answer withdrawn, the tick takes the higher-income route again
    form.fld_bOnlySupportPerson = 0;
    form.Calculate01();
    EXPECT_EQ(form.fld_9.value, 0.0);
    EXPECT_NEAR(form.fld_result.value, 4400.0, cent);
}

// Each count is held between 0 and its most, as line 30499 is: a negative one would turn the
// amount it multiplies, and line 21400, negative and raise net income. One child under 7 with
// 6,000 paid: line 4 = 8,000, lines 10 and 15 = 8,000 x 2.5 % = 200. Part D (a student, no
// earned income, line 9 = 0) with net income 30,000: line 19 = 8,000, 20 = 6,000, 21 = 20,000.
// Part C (the higher income, earned income 30,000): line 7 = least of 8,000, 6,000, 20,000 =
// 6,000.
TEST_F(TaxData_T778NewCalc, counts_are_held_between_0_and_their_most)
{
    const struct
    {
        const char *what;
        CFloatField TaxData_T778New::*count;
        double typed, held;
        bool higherIncome;
        double line21400;
    } rows[] = {
        // Before: line 16 = -10 x 200 = -2,000, line 23 = least of -2,000, 8,000, 6,000, 20,000.
        {"student weeks -10", &TaxData_T778New::fld_week2, -10, 0, false, 0},
        // line 16 = 10 x 200 = 2,000, line 23 = 2,000
        {"student weeks 10", &TaxData_T778New::fld_week2, 10, 10, false, 2000},
        // line 16 = 52 x 200 = 10,400, line 23 = least of 10,400, 8,000, 6,000, 20,000
        {"student weeks 52", &TaxData_T778New::fld_week2, 52, 52, false, 6000},
        {"student months -1", &TaxData_T778New::fld_month2, -1, 0, false, 0},
        // line 17 = 12 x 200 = 2,400
        {"student months 12", &TaxData_T778New::fld_month2, 12, 12, false, 2400},
        // Before: line 11 = -10 x 200 = -2,000, line 14 = least of 6,000 and -2,000.
        {"situation weeks -10", &TaxData_T778New::fld_week1, -10, 0, true, 0},
        // line 11 = 10 x 200 = 2,000 = line 14; line 22 = 2,000 - 20,000 below 0: line 23 = 0
        {"situation weeks 10", &TaxData_T778New::fld_week1, 10, 10, true, 2000},
        {"situation months -1", &TaxData_T778New::fld_month1, -1, 0, true, 0},
        // line 12 = 12 x 200 = 2,400 = line 14
        {"situation months 12", &TaxData_T778New::fld_month1, 12, 12, true, 2400},
        // Before: line 1 = -1 x 8,000, line 4 = -8,000, line 19 = -8,000 - 0 = line 23.
        {"children under 7: -1", &TaxData_T778New::fld_1_a, -1, 0, false, 0},
        {"children under 7: 0", &TaxData_T778New::fld_1_a, 0, 0, false, 0},
        // The dependant list's one child is the most: line 23 = least of 0, 8,000, 6,000, 20,000
        {"children under 7: 1", &TaxData_T778New::fld_1_a, 1, 1, false, 0},
        {"children under 7: 2", &TaxData_T778New::fld_1_a, 2, 1, false, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        Family one;
        one.pay(1, one.addChild({"Ava", 2019, 0}), 6000.0);
        TaxData_T778New &t778 = one.form;
        if (row.higherIncome) {
            one.earn(30000.0);
            t778.fld_bIsHigherIncome = 1;
        } else {
            t778.fld_21_a = 30000.0;
        }
        t778.fld_1_overwrite = row.count == &TaxData_T778New::fld_1_a;
        t778.*row.count = row.typed;
        t778.Calculate01();
        EXPECT_EQ((t778.*row.count).value, row.held);
        EXPECT_NEAR(t778.fld_result.value, row.line21400, cent);
    }

    // The weeks of a boarding school or camp, at most the year's 52.
    for (const auto &[typed, held] : {std::pair {-1.0, 0.0}, std::pair {53.0, 52.0}}) {
        form.fld_care_rows.row(1).kid_weeks = typed;
        form.Calculate01();
        EXPECT_EQ(form.fld_care_rows.row(1).kid_weeks.value, held) << typed;
    }
}

TEST_F(TaxData_T778NewCalc, student_net_income_line_21_is_two_thirds)
{
    pay(1, addChild({"Ava", 2019, 0}), 6000.0);
    form.fld_21_a = 900.0;
    form.fld_week2 = 52.0;
    form.Calculate01();
    // no earned income: line 7 = 0, line 9 = 0; Part D: 19 = 8000, 20 = 6000, 21 = 600
    EXPECT_NEAR(form.fld_21.value, 600.0, cent);
    EXPECT_NEAR(form.fld_23.value, 600.0, cent);
    EXPECT_NEAR(form.fld_result.value, 600.0, cent);
}

TEST_F(TaxData_T778NewCalc, messages_for_no_expense_and_for_spouses_who_both_or_neither_tick)
{
    const std::string noExpense = "No child care expense is entered on page 1.";
    const std::string oneSpouse = "Only one spouse can be the one with the higher net income on "
                                  "form T778; tick the box on exactly one return.";
    using S = TaxData_T778New;
    struct Row
    {
        const char *what;
        double paid;
        bool coupled;
        bool ticked;
        S::SpouseTick spouse;
        std::list<std::string> messages;
    };
    const std::list<Row> rows = {
        {"nothing paid", 0, false, false, S::NoSpouseT778, {noExpense}},
        {"paid, single", 100, false, false, S::NoSpouseT778, {}},
        {"both ticked", 100, true, true, S::SpouseTicked, {oneSpouse}},
        {"neither ticked", 100, true, false, S::SpouseNotTicked, {oneSpouse}},
        {"only this one ticked", 100, true, true, S::SpouseNotTicked, {}},
        {"only the spouse ticked", 100, true, false, S::SpouseTicked, {}},
        {"spouse without a T778", 100, true, false, S::NoSpouseT778, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        TaxData_T778New t778;
        t778.fld_care_rows.row(1).kid_exp = row.paid;
        t778.Calculate01();
        t778.setCoupledReturn(row.coupled);
        t778.fld_bIsHigherIncome = row.ticked;
        t778.setSpouseHigherIncomeTick(row.spouse);
        std::list<CString> messages;
        EXPECT_EQ(t778.Validate(0, messages), int(row.messages.size()));
        std::list<std::string> texts;
        for (const CString &m : messages)
            texts.push_back(m.toStdString());
        EXPECT_EQ(texts, row.messages);
    }
}

TEST_F(TaxData_T778NewCalc, barcode_lines_are_written_only_for_a_deduction)
{
    form.fld_result = 0.004; // entered as 0.00
    EXPECT_TRUE(barcodeLinesOf(form).empty());

    // one disabled child born 2019 with 3000 paid, earned income 30000:
    // line 7 = min(11000, 3000, 20000) = 3000
    pay(1, addChild({"Ben", 2019, _OneDependantInfoStru::HealthDisabled}), 3000.0);
    earn(30000.0);
    form.Calculate01();
    ASSERT_NEAR(form.fld_result.value, 3000.0, cent);
    const std::map<int, double> expected {{9902, 0.0},
        {9921, 1.0},
        {9972, 3000.0},
        {9904, 0.0},
        {67954, 3000.0},
        {67950, 3000.0},
        {67960, 11000.0}};
    EXPECT_EQ(barcodeValuesOf(form), expected);

    // the higher-income person also writes line 67980 (8 weeks x 275 = 2200)
    form.fld_bIsHigherIncome = 1;
    form.fld_week1 = 8.0;
    form.Calculate01();
    EXPECT_EQ(barcodeValuesOf(form).at(67980), 2200.0);
}
