#include "DataWST1F31600.h"

#include <gtest/gtest.h>

namespace {

struct DisabilityCase
{
    const char *what;
    bool claimed;
    bool under18;
    double careExpenses; // "fld_ws316_2"
    int numerator;
    int denominator;
    double overThreshold; // "fld_ws316_4"
    double supplement; // "fld_ws316_5"
    double amount; // line 31600
};

class DataWST1F31600Amount : public ::testing::TestWithParam<DisabilityCase>
{ };

// Base 9428; supplement 5500 less care expenses over 3221; at most 14928.
const DisabilityCase kCases[] = {
    // 4000 - 3221 = 779; 5500 - 779 = 4721; 9428 + 4721 = 14149
    {"child_with_some_care_expenses", true, true, 4000, 365, 365, 779, 4721, 14149},
    // 9000 - 3221 = 5779 > 5500: supplement 0
    {"care_expenses_use_up_the_supplement", true, true, 9000, 365, 365, 5779, 0, 9428},
    // 3221 - 3221 = 0: full supplement, 9428 + 5500 = 14928
    {"care_expenses_at_the_threshold", true, true, 3221, 365, 365, 0, 5500, 14928},
    // a negative entry counts as no expenses: full supplement
    {"negative_care_expenses", true, true, -100, 365, 365, 0, 5500, 14928},
    {"adult_gets_the_base_amount", true, false, 4000, 365, 365, 0, 0, 9428},
    {"not_claimed", false, true, 4000, 365, 365, 0, 0, 0},
    // 9428 x 100 / 365 = 2583.0137
    {"prorated_by_the_days_covered", true, false, 0, 100, 365, 0, 0, 942800.0 / 365},
};

} // namespace

TEST_P(DataWST1F31600Amount, computes_line_31600)
{
    const DisabilityCase &c = GetParam();
    DataWST1F31600 ws;
    ws.fld_ws316_claim = c.claimed ? 1 : 0;
    ws.fld_ws316_2 = c.careExpenses;

    EXPECT_NEAR(ws.Calculate(c.under18, c.numerator, c.denominator), c.amount, 1e-9);
    EXPECT_DOUBLE_EQ(ws.fld_ws316_4.value, c.overThreshold);
    EXPECT_DOUBLE_EQ(ws.fld_ws316_5.value, c.supplement);
    EXPECT_DOUBLE_EQ(ws.fld_ws316_1.value, 5500);
    EXPECT_DOUBLE_EQ(ws.fld_ws316_3.value, 3221);
    EXPECT_GE(ws.fld_ws316_2.value, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases,
    DataWST1F31600Amount,
    ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<DisabilityCase> &row) {
        return std::string(row.param.what);
    });

TEST(DataWST1F31600, the_plain_calculate_slot_changes_nothing)
{
    DataWST1F31600 ws;
    ws.fld_ws316_claim = 1;
    ws.fld_ws316_2 = 4000;
    CWSBaseData &base = ws;
    EXPECT_EQ(base.Calculate(), 0);
    EXPECT_DOUBLE_EQ(ws.fld_ws316_1.value, 0);
    EXPECT_DOUBLE_EQ(ws.fld_ws316_5.value, 0);
}
