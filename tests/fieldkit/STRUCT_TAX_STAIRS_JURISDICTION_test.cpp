#include "STRUCT_TAX_STAIRS_JURISDICTION.h"

#include <gtest/gtest.h>

namespace {

// The 2023 federal brackets of the T1.
STRUCT_TAX_STAIRS_JURISDICTION federal2023()
{
    STRUCT_TAX_STAIRS_JURISDICTION stairs;
    stairs.addLevel(0, 0.15, 0);
    stairs.addLevel(53359, 0.205, 8003.85);
    stairs.addLevel(106717, 0.26, 18942.24);
    stairs.addLevel(165430, 0.29, 34207.62);
    stairs.addLevel(235675, 0.33, 54578.67);
    return stairs;
}

} // namespace

TEST(STRUCT_TAX_STAIRS_JURISDICTION, is_empty_until_levels_are_added)
{
    STRUCT_TAX_STAIRS_JURISDICTION stairs;
    EXPECT_EQ(stairs.LevelCount(), 0);
    double threshold = 1, rate = 1, taxBelow = 1;
    EXPECT_EQ(stairs.CalcAlgoForSetFieldsToCalcTax(50000, threshold, rate, taxBelow), -1);
    EXPECT_EQ(threshold + rate + taxBelow, 0.0);
    EXPECT_EQ(stairs.taxOn(50000), 0.0);
    double tax = 1;
    EXPECT_EQ(stairs.CalcAlgoForSpouseF260S2(50000, tax), 50000); // no brackets: the income
    EXPECT_EQ(tax, 0.0);
    std::list<double> thresholds;
    stairs.GetIncomeThresholds(thresholds);
    EXPECT_TRUE(thresholds.empty());
}

TEST(STRUCT_TAX_STAIRS_JURISDICTION, federal_tax_on_taxable_income_follows_the_schedule_1_chart)
{
    const STRUCT_TAX_STAIRS_JURISDICTION stairs = federal2023();
    ASSERT_EQ(stairs.LevelCount(), 5);
    struct Row
    {
        double income;
        double tax;
    };
    const Row rows[] = {
        {-100, 0}, // a loss pays no tax
        {0, 0}, //
        {30000, 4500}, // 30,000 x 15 %
        {53359, 8003.85}, // top of column 1: 53,359 x 15 %
        {60000, 9365.255}, // 8,003.85 + 6,641 x 20.5 % (1,361.405)
        {106717, 18942.24}, // 8,003.85 + 53,358 x 20.5 % (10,938.39)
        {120000, 22395.82}, // 18,942.24 + 13,283 x 26 % (3,453.58)
        {165430, 34207.62}, // 18,942.24 + 58,713 x 26 % (15,265.38)
        {200000, 44232.92}, // 34,207.62 + 34,570 x 29 % (10,025.30)
        {235675, 54578.67}, // 34,207.62 + 70,245 x 29 % (20,371.05)
        {300000, 75805.92}, // 54,578.67 + 64,325 x 33 % (21,227.25)
    };
    for (const Row &row : rows)
        EXPECT_NEAR(stairs.taxOn(row.income), row.tax, 0.0001) << "income " << row.income;
}

TEST(STRUCT_TAX_STAIRS_JURISDICTION, an_income_on_a_threshold_belongs_to_the_lower_bracket)
{
    const STRUCT_TAX_STAIRS_JURISDICTION stairs = federal2023();
    struct Row
    {
        double income;
        int level;
        double threshold, rate, taxBelow;
    };
    // The chart's column 1 reads "53,359 or less"; column 2 starts above it.
    const Row rows[] = {
        {-5, 0, 0, 0.15, 0},
        {53359, 0, 0, 0.15, 0},
        {53359.01, 1, 53359, 0.205, 8003.85},
        {106717, 1, 53359, 0.205, 8003.85},
        {150000, 2, 106717, 0.26, 18942.24},
        {500000, 4, 235675, 0.33, 54578.67},
    };
    for (const Row &row : rows) {
        double threshold = -1, rate = -1, taxBelow = -1;
        EXPECT_EQ(
            stairs.CalcAlgoForSetFieldsToCalcTax(row.income, threshold, rate, taxBelow), row.level)
            << row.income;
        EXPECT_EQ(threshold, row.threshold) << row.income;
        EXPECT_EQ(rate, row.rate) << row.income;
        EXPECT_EQ(taxBelow, row.taxBelow) << row.income;
    }
}

TEST(STRUCT_TAX_STAIRS_JURISDICTION, income_thresholds_are_appended_after_what_the_list_holds)
{
    std::list<double> thresholds {1.0};
    EXPECT_EQ(federal2023().GetIncomeThresholds(thresholds), 0);
    EXPECT_EQ(thresholds, (std::list<double> {1.0, 53359, 106717, 165430, 235675}));
}

TEST(STRUCT_TAX_STAIRS_JURISDICTION, spouse_rule_of_schedule_2_line_7)
{
    const STRUCT_TAX_STAIRS_JURISDICTION stairs = federal2023();
    struct Row
    {
        double spouseIncome;
        double line7;
        double tax;
    };
    const Row rows[] = {
        {40000, 40000, 6000}, // first bracket: the income itself; tax 40,000 x 15 %
        {53359, 53359, 8003.85}, // at the threshold: still the income
        // An excess below 0.009 is no excess; the tax adds 0.005 x 20.5 %.
        {53359.005, 53359.005, 8003.851025},
        {60000, 62435.033333, 9365.255}, // 9,365.255 / 15 %
        {120000, 149305.466667, 22395.82}, // 22,395.82 / 15 %
    };
    for (const Row &row : rows) {
        double tax = -1;
        EXPECT_NEAR(stairs.CalcAlgoForSpouseF260S2(row.spouseIncome, tax), row.line7, 0.0001)
            << row.spouseIncome;
        EXPECT_NEAR(tax, row.tax, 0.001) << row.spouseIncome;
    }
}

TEST(STRUCT_TAX_STAIRS_JURISDICTION, spouse_rule_divides_by_the_first_rate_of_a_provincial_table)
{
    // A two-bracket table: 9.8 % up to 31,984, 13.8 % above (tax at the threshold 3,134.43).
    STRUCT_TAX_STAIRS_JURISDICTION stairs;
    stairs.addLevel(0, 0.098, 0);
    stairs.addLevel(31984, 0.138, 3134.432);
    double tax = 0;
    // 3,134.432 + 8,016 x 13.8 % (1,106.208) = 4,240.64; / 9.8 % = 43,271.836...
    EXPECT_NEAR(stairs.CalcAlgoForSpouseF260S2(40000, tax), 43271.836735, 0.0001);
    EXPECT_NEAR(tax, 4240.64, 0.0001);
    EXPECT_NEAR(stairs.CalcAlgoForSpouseF260S2(31984, tax), 31984, 0.0001);
}
