// The employment expenses statement, worked by hand from the statement's lines.
#include "TaxData_T777New.h"

#include "NetfileGenObjParamStru.h"

#include <QDate>

#include <gtest/gtest.h>

#include <list>
#include <map>

namespace {

struct T777 : ::testing::Test
{
    TaxData_T777New statement;
};

} // namespace

TEST_F(T777, area_a_row_1_gives_the_musical_instrument_cca)
{
    // Class 8 with additions 1000: column 6 = 1000, half-year 500, base 500, 20 % = 100,
    // closing 1000 - 100 = 900; line 13 = 100.
    statement.fld_partA_rows.row(1).additions = 1000;
    statement.Calculate01();
    EXPECT_EQ(statement.fld_partA_rows.row(1).classNumber.value, CString("8"));
    EXPECT_DOUBLE_EQ(statement.fld_partA_rows.row(1).afterChanges.value, 1000);
    EXPECT_DOUBLE_EQ(statement.fld_partA_rows.row(1).halfYear.value, 500);
    EXPECT_DOUBLE_EQ(statement.fld_partA_rows.row(1).base.value, 500);
    EXPECT_DOUBLE_EQ(statement.fld_partA_rows.row(1).rate.value, 0.2);
    EXPECT_DOUBLE_EQ(statement.fld_partA_rows.row(1).claim.value, 100);
    EXPECT_DOUBLE_EQ(statement.fld_partA_rows.row(1).closing.value, 900);
    EXPECT_DOUBLE_EQ(statement.fld_1777.value, 100);
}

TEST_F(T777, area_a_rows_carry_their_fixed_classes_and_rates)
{
    statement.Calculate01();
    EXPECT_EQ(statement.fld_partA_rows.row(2).classNumber.value, CString("10"));
    EXPECT_EQ(statement.fld_partA_rows.row(3).classNumber.value, CString("54"));
    EXPECT_EQ(statement.fld_partA_rows.row(4).classNumber.value, CString("55"));
    EXPECT_DOUBLE_EQ(statement.fld_partA_rows.row(2).rate.value, 0.3);
    EXPECT_DOUBLE_EQ(statement.fld_partA_rows.row(3).rate.value, 0.3);
    EXPECT_DOUBLE_EQ(statement.fld_partA_rows.row(4).rate.value, 0.4);
}

TEST_F(T777, zero_emission_vehicles_take_the_first_year_write_off_of_their_relevant_factor)
{
    // 2023 T777 Area A, column 8: (column 4 - column 7) x the relevant factor, 2 1/3 for class 54
    // and 1.5 for class 55 (available for use before 2024); column 9 halves only what is not
    // zero-emission. A typed column 8 on these rows gives way to the calculation.
    const struct
    {
        const char *name;
        int row;
        double opening, additions, zeroEmission, proceeds, typedAdjustment;
        double column7, column8, column9, base, claim, closing;
    } cases[] = {
        // Column 6 45,000; column 8 45,000 x 7/3 = 105,000; base 150,000 x 30% = 45,000.
        {"class 54 vehicle of 45,000", 3, 0, 45000, 45000, 0, 0, 0, 105000, 0, 150000, 45000, 0},
        // Column 6 85,000; column 7 5,000 - 80,000 + 80,000 = 5,000; column 8 75,000 x 1.5 =
        // 112,500; column 9 1/2 x (80,000 - 80,000 - 5,000) < 0 so 0; base 197,500 x 40% =
        // 79,000; column 13 85,000 - 79,000 = 6,000.
        {"class 55 with a disposal",
            4,
            10000,
            80000,
            80000,
            5000,
            0,
            5000,
            112500,
            0,
            197500,
            79000,
            6000},
        // A typed 9,999 is replaced: 30,000 x 7/3 = 70,000, base 100,000, CCA 30,000.
        {"class 54 typed adjustment", 3, 0, 30000, 30000, 0, 9999, 0, 70000, 0, 100000, 30000, 0},
        // Column 4 empty: column 8 0, column 9 22,500, base 22,500 x 30% = 6,750.
        {"class 54 without column 4", 3, 0, 45000, 0, 0, 0, 0, 0, 22500, 22500, 6750, 38250},
    };
    for (const auto &c : cases) {
        TaxData_T777New t;
        auto &row = t.fld_partA_rows.row(c.row);
        row.opening = c.opening;
        row.additions = c.additions;
        row.additionsAiip = c.zeroEmission;
        row.proceeds = c.proceeds;
        row.adjustmentAiip = c.typedAdjustment;
        t.Calculate01();
        EXPECT_NEAR(row.proceedsReducingAiip.value, c.column7, 0.005) << c.name;
        EXPECT_NEAR(row.adjustmentAiip.value, c.column8, 0.005) << c.name;
        EXPECT_NEAR(row.halfYear.value, c.column9, 0.005) << c.name;
        EXPECT_NEAR(row.base.value, c.base, 0.005) << c.name;
        EXPECT_NEAR(row.claim.value, c.claim, 0.005) << c.name;
        EXPECT_NEAR(row.closing.value, c.closing, 0.005) << c.name;
        // Line 25 takes the CCA of classes 10, 54 and 55.
        EXPECT_NEAR(t.fld_motor_7.value, c.claim, 0.005) << c.name;
    }
}

TEST_F(T777, classes_8_and_10_keep_their_typed_adjustment)
{
    // Class 10, additions 1,000 of which 1,000 AIIP, column 8 typed 500: column 9 0, base
    // 1,000 + 500 = 1,500 x 30% = 450.
    auto &row = statement.fld_partA_rows.row(2);
    row.additions = 1000;
    row.additionsAiip = 1000;
    row.adjustmentAiip = 500;
    statement.Calculate01();
    EXPECT_DOUBLE_EQ(row.adjustmentAiip.value, 500);
    EXPECT_DOUBLE_EQ(row.base.value, 1500);
    EXPECT_DOUBLE_EQ(row.claim.value, 450);
}

TEST_F(T777, an_entered_claim_stands_only_up_to_the_maximum)
{
    // Class 10 opening 10000: base 10000, maximum 3000.
    struct Case
    {
        double entered;
        double claim;
    };
    for (const Case &c : {Case {1000, 1000}, Case {5000, 3000}}) {
        TaxData_T777New t;
        t.fld_partA_rows.row(2).opening = 10000;
        t.fld_partA_rows.row(2).claimEntered.value = 1;
        t.fld_partA_rows.row(2).claim = c.entered;
        t.Calculate01();
        EXPECT_DOUBLE_EQ(t.fld_partA_rows.row(2).claim.value, c.claim) << c.entered;
        EXPECT_DOUBLE_EQ(t.fld_partA_rows.row(2).closing.value, 10000 - c.claim) << c.entered;
        EXPECT_DOUBLE_EQ(t.fld_motor_7.value, c.claim) << c.entered;
    }
}

TEST_F(T777, a_class_10_1_vehicle_bought_this_year_is_capped_on_half_its_cost)
{
    struct Case
    {
        bool aiip;
        double entered;
        double base;
        double claim;
    };
    // Cost 30000: base 15000 and cap 4500; with the AIIP box 45000 and 13500.
    const Case cases[]
        = {{false, 9999, 15000, 4500}, {true, 99999, 45000, 13500}, {false, 0, 15000, 0}};
    for (const Case &c : cases) {
        TaxData_T777New t;
        t.fld_partB_rows.row(1).acquired = QDate(2023, 3, 1);
        t.fld_partB_rows.row(1).addition = 30000;
        t.fld_partB_rows.row(1).aiip.value = c.aiip ? 1 : 0;
        t.fld_partB_rows.row(1).claim = c.entered;
        t.Calculate01();
        EXPECT_EQ(t.fld_partB_rows.row(1).vehicleClass.value, CString("10.1"));
        EXPECT_DOUBLE_EQ(t.fld_partB_rows.row(1).base.value, c.base) << c.entered;
        EXPECT_DOUBLE_EQ(t.fld_partB_rows.row(1).rate.value, 0.3);
        EXPECT_DOUBLE_EQ(t.fld_partB_rows.row(1).claim.value, c.claim) << c.entered;
        EXPECT_DOUBLE_EQ(t.fld_partB_rows.row(1).closing.value, 30000 - c.claim) << c.entered;
        EXPECT_DOUBLE_EQ(t.fld_partB_9_4.value, c.claim) << c.entered;
    }
}

TEST_F(T777, an_older_vehicle_starts_from_its_ucc_halved_in_a_year_of_disposal)
{
    // Bought 2021, opening UCC 20000: base 20000, cap 6000, closing 14000. Sold: base 10000,
    // closing 0.
    statement.fld_partB_rows.row(2).acquired = QDate(2021, 6, 1);
    statement.fld_partB_rows.row(2).opening = 20000;
    statement.fld_partB_rows.row(2).claim = 8000;
    statement.Calculate01();
    EXPECT_DOUBLE_EQ(statement.fld_partB_rows.row(2).base.value, 20000);
    EXPECT_DOUBLE_EQ(statement.fld_partB_rows.row(2).claim.value, 6000);
    EXPECT_DOUBLE_EQ(statement.fld_partB_rows.row(2).closing.value, 14000);
    statement.fld_partB_rows.row(2).proceeds = 5000;
    statement.Calculate01();
    EXPECT_DOUBLE_EQ(statement.fld_partB_rows.row(2).base.value, 10000);
    EXPECT_DOUBLE_EQ(statement.fld_partB_rows.row(2).claim.value, 3000);
    EXPECT_DOUBLE_EQ(statement.fld_partB_rows.row(2).closing.value, 0);
}

TEST_F(T777, the_vehicle_chart_takes_the_employment_share_of_its_costs)
{
    // 8000 of 10000 km: 0.8 of fuel 2000 + insurance 3000 = 4000, less 500 received: 3500.
    statement.fld_motor_1 = 8000;
    statement.fld_motor_2 = 10000;
    statement.fld_motor_3 = 2000;
    statement.fld_motor_5 = 3000;
    statement.fld_motor_13 = 500;
    statement.Calculate01();
    EXPECT_DOUBLE_EQ(statement.fld_mileageRatio.value, 0.8);
    EXPECT_DOUBLE_EQ(statement.fld_motor_11.value, 5000);
    EXPECT_DOUBLE_EQ(statement.fld_MotorEmpPortion.value, 4000);
    EXPECT_DOUBLE_EQ(statement.fld_AllowableMotorExp.value, 3500);
    EXPECT_DOUBLE_EQ(statement.fld_3.value, 3500);
    // Total km below the employment km is raised to it: ratio 1.
    statement.fld_motor_2 = 4000;
    statement.Calculate01();
    EXPECT_DOUBLE_EQ(statement.fld_motor_2.value, 8000);
    EXPECT_DOUBLE_EQ(statement.fld_mileageRatio.value, 1);
}

TEST_F(T777, labour_mobility_is_limited_by_half_the_income_and_4000)
{
    // Eligible 10000, income 12000: line 38 6000, line 39 6000, line 40 4000, line 41 4000.
    statement.fld_labour_trans = 10000;
    statement.fld_labour_EmpInc = 12000;
    statement.fld_1770 = 1500;
    statement.fld_4a = 300;
    statement.Calculate01();
    EXPECT_DOUBLE_EQ(statement.fld_labour_elgbexp.value, 10000);
    EXPECT_DOUBLE_EQ(statement.fld_labour_HalfInc.value, 6000);
    EXPECT_DOUBLE_EQ(statement.fld_labour_Deduction.value, 6000);
    EXPECT_DOUBLE_EQ(statement.fld_labour_unused.value, 4000);
    EXPECT_DOUBLE_EQ(statement.fld_labour_claim.value, 4000);
    EXPECT_DOUBLE_EQ(statement.fld_1771.value, 4000);
    // Tools of 1500 become 1000; meals 300 at 50 % = 150. Line 15 = 4000 + 1000 + 150.
    EXPECT_DOUBLE_EQ(statement.fld_1770.value, 1000);
    EXPECT_DOUBLE_EQ(statement.fld_4.value, 150);
    EXPECT_DOUBLE_EQ(statement.fld_after_9973.value, 5150);
    EXPECT_DOUBLE_EQ(statement.fld_9368.value, 5150);
}

TEST_F(T777, the_work_space_claim_is_limited_by_the_income_left_after_other_expenses)
{
    // Home 2000 + 8000 = 10000 at 20 % = 2000, plus 500 carried = 2500. Line 15 = 1000.
    struct Case
    {
        double income;
        double claim; // line 54
        double unused; // line 55
    };
    // Income 50000: line 53 = 49000, all 2500 claimed. Income 1800: line 53 = 800.
    for (const Case &c : {Case {50000, 2500, 0}, Case {1800, 800, 1700}}) {
        TaxData_T777New t;
        t.fld_1 = 1000;
        t.fld_home_1 = 2000;
        t.fld_home_5 = 8000;
        t.fld_ws_busi_pcnt = 20;
        t.fld_home_9 = 500;
        t.m_dEmploymentIncome = c.income;
        t.Calculate01();
        EXPECT_DOUBLE_EQ(t.fld_home_10.value, 2500);
        EXPECT_DOUBLE_EQ(t.fld_home_11.value, c.income);
        EXPECT_DOUBLE_EQ(t.fld_home_12.value, 1000);
        EXPECT_DOUBLE_EQ(t.fld_homeExpense.value, c.claim) << c.income;
        EXPECT_DOUBLE_EQ(t.fld_homeUnused.value, c.unused) << c.income;
        EXPECT_DOUBLE_EQ(t.fld_9368.value, 1000 + c.claim) << c.income;
    }
}

TEST_F(T777, the_roll_over_carries_all_four_classes_and_each_vehicle)
{
    statement.fld_partA_rows.row(1).closing = 100;
    statement.fld_partA_rows.row(2).closing = 200;
    statement.fld_partA_rows.row(3).closing = 300;
    statement.fld_partA_rows.row(4).closing = 400;
    statement.fld_partB_rows.row(2).cost = 30000;
    statement.fld_partB_rows.row(2).closing = 21000;
    statement.ChangeToNewYearData(false);
    EXPECT_DOUBLE_EQ(statement.fld_partA_rows.row(1).opening.value, 100);
    EXPECT_DOUBLE_EQ(statement.fld_partA_rows.row(2).opening.value, 200);
    EXPECT_DOUBLE_EQ(statement.fld_partA_rows.row(3).opening.value, 300);
    EXPECT_DOUBLE_EQ(statement.fld_partA_rows.row(4).opening.value, 400);
    EXPECT_DOUBLE_EQ(statement.fld_partB_rows.row(2).cost.value, 30000);
    EXPECT_DOUBLE_EQ(statement.fld_partB_rows.row(2).opening.value, 21000);
    EXPECT_TRUE(statement.ShouldBeImported(Purpose::Netfile, Province::ON));
}

TEST_F(T777, nothing_claimed_brings_the_message)
{
    std::list<CString> found;
    EXPECT_EQ(statement.Validate(0, found), 1);
    EXPECT_EQ(found,
        std::list<CString> {
            "Total claimable expense is 0, please remove this form from tax return."});
    statement.fld_9368 = 0.009;
    found.clear();
    EXPECT_EQ(statement.Validate(0, found), 0);
}

TEST_F(T777, a_zero_emission_row_with_additions_and_no_column_4_is_noted)
{
    statement.fld_1 = 100;
    statement.fld_partA_rows.row(3).additions = 45000;
    statement.fld_partA_rows.row(4).additions = 20000;
    statement.fld_partA_rows.row(4).additionsAiip = 20000;
    // Class 10 is no zero-emission class: its half-year rule is the form's.
    statement.fld_partA_rows.row(2).additions = 5000;
    statement.Calculate01();
    std::list<CString> found;
    EXPECT_EQ(statement.Validate(0, found), 1);
    EXPECT_EQ(found,
        std::list<CString> {"Area A, row 3 (class 54): column 4 is empty, so the half-year rule "
                            "applies to the additions of column 3. Enter the cost of the "
                            "zero-emission vehicles in column 4 to claim their first-year "
                            "allowance."});
    // The typed figures stay as typed.
    EXPECT_DOUBLE_EQ(statement.fld_partA_rows.row(3).additionsAiip.value, 0);
}

// Row 3 holds class 54, whose 2023 capital cost counts up to $61,000 per vehicle before the sales
// tax: additions of 75,000 in columns 3 and 4 are told the limit; row 4's class 55 has none.
TEST_F(T777, a_class_54_row_past_one_vehicles_limit_is_told_the_limit)
{
    statement.fld_1 = 100;
    statement.fld_partA_rows.row(3).additions = 75000;
    statement.fld_partA_rows.row(3).additionsAiip = 75000;
    statement.fld_partA_rows.row(4).additions = 90000;
    statement.fld_partA_rows.row(4).additionsAiip = 90000;
    statement.Calculate01();
    std::list<CString> found;
    EXPECT_EQ(statement.Validate(0, found), 1);
    EXPECT_EQ(found,
        std::list<CString> {"Area A, row 3 (class 54): its additions of 75,000.00 are more than "
                            "$61,000. The capital cost of each zero-emission passenger vehicle "
                            "counts only up to $61,000 plus the GST/HST and PST on it: enter each "
                            "vehicle at no more than that."});
}

TEST_F(T777, accelerated_additions_of_classes_8_and_10_without_column_8_are_noted)
{
    // 2023 T777 Area A, column 8: (column 4 - column 7) x the relevant factor, 0.5 for
    // accelerated investment incentive property available for use before 2024; typed on classes
    // 8 and 10. Column 7 = proceeds - additions + column 4, not below 0.
    const struct
    {
        const char *name;
        int row = 1;
        double additions = 0, accelerated = 0, proceeds = 0, typedAdjustment = 0;
        const char *note = nullptr;
    } cases[] = {
        // (10,000 - 0) x 0.5 = 5,000.00.
        {.name = "class 8",
            .additions = 10000,
            .accelerated = 10000,
            .note = "Area A, row 1 (class 8): column 4 holds accelerated investment incentive "
                    "property and column 8 is empty, so its first-year CCA is not increased. Enter "
                    "5,000.00 in column 8 (column 4 minus column 7, times 0.5) to claim the "
                    "accelerated first-year CCA."},
        // Column 7 = 2,000 - 8,000 + 8,000 = 2,000: (8,000 - 2,000) x 0.5 = 3,000.00.
        {.name = "class 10 with a disposal",
            .row = 2,
            .additions = 8000,
            .accelerated = 8000,
            .proceeds = 2000,
            .note = "Area A, row 2 (class 10): column 4 holds accelerated investment incentive "
                    "property and column 8 is empty, so its first-year CCA is not increased. Enter "
                    "3,000.00 in column 8 (column 4 minus column 7, times 0.5) to claim the "
                    "accelerated first-year CCA."},
        {.name = "column 8 typed",
            .row = 2,
            .additions = 8000,
            .accelerated = 8000,
            .typedAdjustment = 4000},
        // Column 7 = 5,000 - 3,000 + 3,000 = 5,000 covers the 3,000: nothing to adjust.
        {.name = "proceeds covering the additions",
            .additions = 3000,
            .accelerated = 3000,
            .proceeds = 5000},
        // Nothing said to be accelerated: the half-year rule is the form's.
        {.name = "no column 4", .additions = 10000},
        // Class 54's column 8 is the calculation's.
        {.name = "a zero-emission class", .row = 3, .additions = 10000, .accelerated = 10000},
    };
    for (const auto &c : cases) {
        TaxData_T777New t;
        t.fld_1 = 100;
        auto &row = t.fld_partA_rows.row(c.row);
        row.additions = c.additions;
        row.additionsAiip = c.accelerated;
        row.proceeds = c.proceeds;
        row.adjustmentAiip = c.typedAdjustment;
        t.Calculate01();
        std::list<CString> found;
        t.Validate(0, found);
        EXPECT_EQ(found, c.note ? std::list<CString> {c.note} : std::list<CString> {}) << c.name;
    }
}

TEST_F(T777, a_filled_statement_writes_its_16_barcode_lines)
{
    statement.FillTestPrintData();
    std::map<int, STRUCT_NETFILE_TIA_FIELD_TYPE> lines;
    NetfileGenObjParamStru param;
    param.m_pFieldMap = &lines;
    statement.WriteFreeData(Purpose::Netfile, param);
    EXPECT_EQ(lines.size(), 16u);
    EXPECT_DOUBLE_EQ(lines[1777].m_dValue, statement.fld_1777.value);
    EXPECT_DOUBLE_EQ(lines[9368].m_dValue, statement.fld_9368.value);
}
