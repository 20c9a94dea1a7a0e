// The Area A row rule every income statement uses, worked by hand from the schedule's columns.
#include "StatementCcaAreaA.h"

#include "TaxData_T1163New.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T776New.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

struct AreaA : ::testing::Test
{
    StatementCcaAreaA area;
    StatementCcaAreaA::Row &row = area.row(1);

    void classRow(double classNumber, double ucc, double additions, double dispositions)
    {
        row.classNumber = classNumber;
        row.uccStart = ucc;
        row.additions = additions;
        row.dispositions = dispositions;
    }
};

} // namespace

TEST_F(AreaA, a_class_8_row_takes_the_half_year_rule_and_the_table_rate)
{
    // 7 = 10000 + 5000 - 1000 = 14000; 10 = 5000; 12 = 14000; 13 = 1000 - 5000 -> 0;
    // 15 = (5000 - 1000) / 2 = 2000; 16 = 12000; 18 = 12000 x 20 % = 2400; 19 = 11600.
    classRow(8, 10000, 5000, 1000);
    EXPECT_DOUBLE_EQ(area.calculateCcaAreaA(), 0.0);
    EXPECT_DOUBLE_EQ(row.uccAfter.value, 14000);
    EXPECT_DOUBLE_EQ(row.remainingAdditions.value, 5000);
    EXPECT_DOUBLE_EQ(row.uccAfterDiep.value, 14000);
    EXPECT_DOUBLE_EQ(row.proceedsReducingAiip.value, 0);
    EXPECT_DOUBLE_EQ(row.halfYear.value, 2000);
    EXPECT_DOUBLE_EQ(row.base.value, 12000);
    EXPECT_DOUBLE_EQ(row.rate.value, 20);
    EXPECT_DOUBLE_EQ(row.claim.value, 2400);
    EXPECT_DOUBLE_EQ(row.uccEnd.value, 11600);
    EXPECT_DOUBLE_EQ(area.fld_a_cca.value, 2400);
    EXPECT_DOUBLE_EQ(area.fld_a_cca_forprint.value, 2400);
}

TEST_F(AreaA, a_typed_claim_is_held_to_the_maximum_and_kept_as_typed)
{
    // At most 2,400 (the row above); typed 5,000: 2,400 claimed, the 5,000 kept.
    classRow(8, 10000, 5000, 1000);
    row.claimOverride.value = 1;
    row.typedClaim = 5000;
    area.calculateCcaAreaA();
    EXPECT_DOUBLE_EQ(row.claim.value, 2400);
    EXPECT_DOUBLE_EQ(row.typedClaim.value, 5000);
    // UCC at start 30,000: 7 = 34,000; 16 = 34,000 - 2,000 = 32,000; at most 6,400, so the
    // typed 5,000 stands; 19 = 29,000.
    row.uccStart = 30000;
    area.calculateCcaAreaA();
    EXPECT_DOUBLE_EQ(row.claim.value, 5000);
    EXPECT_DOUBLE_EQ(row.uccEnd.value, 29000);
    // A typed 0 is a figure of the person's like any other.
    row.typedClaim = 0;
    area.calculateCcaAreaA();
    EXPECT_DOUBLE_EQ(row.claim.value, 0);
    EXPECT_DOUBLE_EQ(row.uccEnd.value, 34000);
    EXPECT_EQ(row.typedClaimFigure(), std::optional<double>(0.0));
    // Without the tick the row claims its maximum and holds no typed figure.
    row.claimOverride.value = 0;
    area.calculateCcaAreaA();
    EXPECT_DOUBLE_EQ(row.claim.value, 6400);
    EXPECT_FALSE(row.claimTyped());
    EXPECT_EQ(row.typedClaimFigure(), std::nullopt);
    EXPECT_DOUBLE_EQ(row.typedClaim.value, StatementCcaAreaA::notTyped);
}

// A record from before the typed claim was kept holds it in column 18.
TEST_F(AreaA, a_tick_without_a_typed_figure_takes_column_18_as_typed)
{
    classRow(8, 10000, 5000, 1000);
    row.claimOverride.value = 1;
    row.claim = 1000;
    area.calculateCcaAreaA();
    EXPECT_DOUBLE_EQ(row.typedClaim.value, 1000);
    EXPECT_DOUBLE_EQ(row.claim.value, 1000);
    EXPECT_DOUBLE_EQ(row.uccEnd.value, 13000);
    row.claim = 2000; // not the person's typing: the calculation writes column 18
    area.calculateCcaAreaA();
    EXPECT_DOUBLE_EQ(row.claim.value, 1000);
    row.typedClaim = StatementCcaAreaA::notTyped;
    row.claim = -5;
    area.calculateCcaAreaA();
    EXPECT_DOUBLE_EQ(row.claim.value, 0);
    EXPECT_DOUBLE_EQ(row.typedClaim.value, 0);
}

TEST_F(AreaA, immediate_expensing_is_bounded_and_added_to_the_claim)
{
    // 8 = 40000, 9 entered 60000 -> 40000; 10 = 50000 - 40000 + 40000 - 40000 = 10000;
    // 12 = 50000 - 40000 = 10000; 15 = 5000; 16 = 5000; 18 = 1000 + 40000; 19 = 9000.
    classRow(8, 0, 50000, 0);
    row.additionsDiep = 40000;
    row.immediateExpensing = 60000;
    area.calculateCcaAreaA();
    EXPECT_DOUBLE_EQ(row.immediateExpensing.value, 40000);
    EXPECT_DOUBLE_EQ(row.remainingAdditions.value, 10000);
    EXPECT_DOUBLE_EQ(row.halfYear.value, 5000);
    EXPECT_DOUBLE_EQ(row.claim.value, 41000);
    EXPECT_DOUBLE_EQ(row.uccEnd.value, 9000);
    row.additionsDiep = 70000;
    area.calculateCcaAreaA();
    EXPECT_DOUBLE_EQ(row.additionsDiep.value, 50000);
}

TEST_F(AreaA, class_52_is_claimed_whole_in_its_first_year)
{
    classRow(52, 0, 3000, 0);
    area.calculateCcaAreaA();
    EXPECT_DOUBLE_EQ(row.halfYear.value, 0);
    EXPECT_DOUBLE_EQ(row.claim.value, 3000);
    EXPECT_DOUBLE_EQ(row.uccEnd.value, 0);
}

TEST_F(AreaA, a_negative_balance_claims_nothing_and_reports_the_recapture)
{
    classRow(8, 1000, 0, 3000);
    row.claimOverride.value = 1;
    row.claim = 500;
    EXPECT_DOUBLE_EQ(area.calculateCcaAreaA(), 2000);
    EXPECT_DOUBLE_EQ(row.uccAfter.value, -2000);
    for (CFloatField *cleared : {&row.halfYear, &row.base, &row.claim, &row.uccEnd})
        EXPECT_DOUBLE_EQ(cleared->value, 0);
}

TEST_F(AreaA, rates_follow_the_table_unless_overridden_and_never_pass_100)
{
    classRow(8, 1000, 0, 0);
    row.rate = 150;
    area.calculateCcaAreaA();
    EXPECT_DOUBLE_EQ(row.rate.value, 20);
    row.rateOverride.value = 1;
    row.rate = 150;
    area.calculateCcaAreaA();
    EXPECT_DOUBLE_EQ(row.rate.value, 100);
    row.rate = 10;
    area.calculateCcaAreaA();
    EXPECT_DOUBLE_EQ(row.rate.value, 10);
    row.rateOverride.value = 0;
    row.classNumber = 13;
    row.rate = 12;
    area.calculateCcaAreaA();
    EXPECT_DOUBLE_EQ(row.rate.value, 12);
}

// A row emptied after a calculation (its class and balances cleared) is worked out to nothing in
// every column: what the last calculation left there does not stay, and a typed rate is still
// held to 100 %.
TEST_F(AreaA, an_emptied_row_claims_nothing_and_keeps_nothing_of_its_last_claim)
{
    classRow(8, 10000, 5000, 1000);
    row.claimOverride.value = 1;
    row.typedClaim = 1000;
    area.calculateCcaAreaA();
    ASSERT_DOUBLE_EQ(row.claim.value, 1000);

    classRow(0, 0, 0, 0);
    row.claimOverride.value = 0;
    row.rate = 150;
    EXPECT_DOUBLE_EQ(area.calculateCcaAreaA(), 0.0);
    for (const CFloatField *column : {&row.uccAfter,
             &row.uccDiep,
             &row.remainingAdditions,
             &row.uccAfterDiep,
             &row.proceedsReducingAiip,
             &row.halfYear,
             &row.base,
             &row.claim,
             &row.uccEnd})
        EXPECT_DOUBLE_EQ(column->value, 0.0);
    EXPECT_DOUBLE_EQ(row.typedClaim.value, StatementCcaAreaA::notTyped);
    EXPECT_DOUBLE_EQ(row.rate.value, 100);
    EXPECT_DOUBLE_EQ(area.fld_a_cca.value, 0.0);
}

TEST_F(AreaA, the_personal_part_is_held_to_the_total_claim)
{
    // Rows 1 and 2 claim 1000 and 2000 (class 12 at 100 %, no half-year on UCC at start).
    classRow(12, 1000, 0, 0);
    StatementCcaAreaA::Row &second = area.row(2);
    second.classNumber = 12;
    second.uccStart = 2000;
    area.fld_cca_usehome = 500;
    area.calculateCcaAreaA();
    EXPECT_DOUBLE_EQ(area.fld_a_cca.value, 2500);
    area.fld_cca_usehome = 4000;
    area.calculateCcaAreaA();
    EXPECT_DOUBLE_EQ(area.fld_cca_usehome.value, 3000);
    EXPECT_DOUBLE_EQ(area.fld_a_cca.value, 0);
}

// T2125 Area A, 2023: a zero-emission vehicle available for use before 2024 is written off in
// full in its first year through column 14's relevant factor (2 1/3 for classes 54 and 56 at
// 30 %, 1.5 for class 55 at 40 %); an addition left out of column 11 takes the half-year rule.
TEST_F(AreaA, zero_emission_classes_take_their_rate_and_the_first_year_write_off)
{
    struct Entered
    {
        double classNumber, ucc, additions, zeroEmission, dispositions;
        double typedAdjustment; // column 14 as typed before the calculation
    };
    struct Columns // 13 to 19
    {
        double proceeds, adjustment, halfYear, base, rate, claim, uccEnd;
    };
    const struct
    {
        const char *name;
        Entered entered;
        Columns expected;
    } cases[] = {
        // 7 = 20,000 + 45,000 - 5,000 = 60,000; 13 = 5,000 - 45,000 + 45,000 = 5,000;
        // 14 = (45,000 - 5,000) x 7/3 = 93,333.33; 15 = 1/2 (45,000 - 45,000 - 5,000) -> 0;
        // 16 = 153,333.33; 18 = 30 % = 45,999.999 -> 46,000.00 (40,000 in full, 30 % of
        // 20,000); 19 = 14,000.
        {"class 54 with a disposition",
            {54, 20000, 45000, 45000, 5000, 5000},
            {5000, 93333.33, 0, 153333.33, 30, 46000, 14000}},
        // 7 = 90,000; 13 = 0; 14 = 80,000 x 1.5 = 120,000; 16 = 210,000;
        // 18 = 40 % = 84,000 (80,000 in full, 40 % of 10,000); 19 = 6,000.
        {"class 55", {55, 10000, 80000, 80000, 0, 0}, {0, 120000, 0, 210000, 40, 84000, 6000}},
        // 14 = 30,000 x 7/3 = 70,000; 16 = 100,000; 18 = 30 % = 30,000; 19 = 0.
        {"class 56", {56, 0, 30000, 30000, 0, 0}, {0, 70000, 0, 100000, 30, 30000, 0}},
        // Nothing in column 11: 14 = 0; 15 = 15,000; 16 = 15,000; 18 = 4,500; 19 = 25,500.
        {"class 56 outside column 11",
            {56, 0, 30000, 0, 0, 2000},
            {0, 0, 15000, 15000, 30, 4500, 25500}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Entered &in = c.entered;
        classRow(in.classNumber, in.ucc, in.additions, in.dispositions);
        row.additionsAiip = in.zeroEmission;
        row.adjustmentAiip = in.typedAdjustment;
        row.rate = 0;
        area.calculateCcaAreaA();
        const Columns &out = c.expected;
        EXPECT_NEAR(row.proceedsReducingAiip.value, out.proceeds, 0.001);
        EXPECT_NEAR(row.adjustmentAiip.value, out.adjustment, 0.001);
        EXPECT_NEAR(row.halfYear.value, out.halfYear, 0.001);
        EXPECT_NEAR(row.base.value, out.base, 0.001);
        EXPECT_DOUBLE_EQ(row.rate.value, out.rate);
        EXPECT_NEAR(row.claim.value, out.claim, 0.001);
        EXPECT_NEAR(row.uccEnd.value, out.uccEnd, 0.001);
        EXPECT_NEAR(area.fld_a_cca.value, out.claim, 0.001);
    }
}

TEST_F(AreaA, an_accelerated_class_keeps_its_typed_adjustment)
{
    // Class 43.1's relevant factor is the user's: 14 stays 1,000; 15 = 0; 16 = 11,000;
    // 18 = 30 % = 3,300.
    classRow(43.1, 0, 10000, 0);
    row.additionsAiip = 10000;
    row.adjustmentAiip = 1000;
    area.calculateCcaAreaA();
    EXPECT_DOUBLE_EQ(row.adjustmentAiip.value, 1000);
    EXPECT_NEAR(row.claim.value, 3300, 0.001);
}

TEST_F(AreaA, rows_with_a_class_are_found_from_a_given_row_on)
{
    EXPECT_FALSE(area.hasClassFromRow(5));
    area.row(4).classNumber = 8;
    EXPECT_FALSE(area.hasClassFromRow(5));
    area.row(18).classNumber = 0.004; // entered as 0.00: no class
    EXPECT_FALSE(area.hasClassFromRow(5));
    area.row(18).classNumber = 10;
    EXPECT_TRUE(area.hasClassFromRow(5));
}

// A zero-emission row whose additions are not in column 11 takes the half-year rule: 50,000 of
// class 54 gives 1/2 x 50,000 = 25,000 x 30% = 7,500 where column 11 would give 50,000. Every
// statement's validation names that row and column 11, and leaves the typed figures alone.
TEST(StatementValidation, a_zero_emission_row_without_column_11_is_noted_by_row_and_column)
{
    auto business = std::make_unique<TaxData_T2125_New>(Form::T2125);
    auto rental = std::make_unique<TaxData_T776New>();
    auto farming = std::make_unique<TaxData_T2042New>();
    auto fishing = std::make_unique<TaxData_T2121New>();
    auto agriStability = std::make_unique<TaxData_T1163New>();
    const std::vector<std::pair<CTaxData_Form *, StatementCcaAreaA *>> statements
        = {{business.get(), business.get()},
            {rental.get(), rental.get()},
            {farming.get(), farming.get()},
            {fishing.get(), fishing.get()},
            {agriStability.get(), agriStability.get()}};
    const CString note("Area A, row 2 (class 54): column 11 is empty, so the half-year rule "
                       "applies to the additions of column 3. Enter the cost of the "
                       "zero-emission vehicles in column 11 to claim their first-year "
                       "allowance.");
    for (const auto &[form, area] : statements) {
        SCOPED_TRACE(form->formId());
        StatementCcaAreaA::Row &noted = area->row(2);
        noted.classNumber = 54;
        noted.additions = 50000;
        // Class 56 with its additions in column 11, and class 8 without any: no note.
        area->row(5).classNumber = 56;
        area->row(5).additions = 10000;
        area->row(5).additionsAiip = 10000;
        area->row(7).classNumber = 8;
        area->row(7).additions = 3000;
        area->calculateCcaAreaA();
        EXPECT_NEAR(noted.halfYear.value, 25000, 0.001);
        EXPECT_NEAR(noted.claim.value, 7500, 0.001);

        std::list<CString> messages;
        form->Validate(2, messages);
        EXPECT_EQ(std::count(messages.begin(), messages.end(), note), 1);
        EXPECT_EQ(std::count_if(messages.begin(),
                      messages.end(),
                      [](const CString &m) { return m.toQString().startsWith("Area A, row"); }),
            1);
        EXPECT_DOUBLE_EQ(noted.additionsAiip.value, 0);
        EXPECT_DOUBLE_EQ(noted.additions.value, 50000);
    }
}

// The 2023 class 54 limit: each zero-emission passenger vehicle's capital cost counts up to
// $61,000 plus the sales tax on it. A class 54 row whose additions pass 61,000 (one vehicle of
// 75,000 before tax is past it; two vehicles, or one of 61,000 plus 15 % HST = 70,150, may be
// right) is told the per-vehicle limit to check; 61,000 itself, class 55 and class 10.1 are not.
TEST(StatementValidation, a_class_54_row_past_one_vehicles_limit_is_told_the_limit)
{
    const struct
    {
        double classNumber, additions;
        bool noted;
    } cases[] = {
        {54, 75000, true},
        {54, 61000, false},
        {54, 61000.01, true},
        {55, 90000, false},
        {10.1, 90000, false},
    };
    for (const auto &c : cases) {
        auto business = std::make_unique<TaxData_T2125_New>(Form::T2125);
        StatementCcaAreaA::Row &row = business->row(3);
        row.classNumber = c.classNumber;
        row.additions = c.additions;
        row.additionsAiip = c.additions;
        business->calculateCcaAreaA();
        std::list<CString> messages;
        business->Validate(2, messages);
        const auto noted = std::count_if(messages.begin(), messages.end(), [](const CString &m) {
            return m.toQString().contains("each zero-emission passenger vehicle");
        });
        EXPECT_EQ(noted, c.noted ? 1 : 0) << c.classNumber << " " << c.additions;
    }
    auto rental = std::make_unique<TaxData_T776New>();
    rental->row(3).classNumber = 54;
    rental->row(3).additions = 75000;
    rental->row(3).additionsAiip = 75000;
    rental->calculateCcaAreaA();
    std::list<CString> messages;
    rental->Validate(2, messages);
    EXPECT_EQ(std::count(messages.begin(),
                  messages.end(),
                  CString("Area A, row 3 (class 54): its additions of 75,000.00 are more than "
                          "$61,000. The capital cost of each zero-emission passenger vehicle "
                          "counts only up to $61,000 plus the GST/HST and PST on it: enter each "
                          "vehicle at no more than that.")),
        1);
}
