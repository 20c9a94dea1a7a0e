#include "CTaxData_T1223.h"

#include <gtest/gtest.h>

#include <string>

namespace {
constexpr double cent = 0.01;
}

struct ClergyCase
{
    const char *what;
    int method;
    double partA, income, months, rent, claimedByOthers;
    double line2, line4, line5, line8, line11, deduction;
};

class CTaxData_T1223Lines : public ::testing::TestWithParam<ClergyCase>
{ };

TEST_P(CTaxData_T1223Lines, follow_the_chain_of_lesser_and_greater_amounts)
{
    const ClergyCase &c = GetParam();
    CTaxData_T1223 form;
    form.fld_iMethodAorB = c.method;
    form.m_dPartAAmount = c.partA;
    form.fld_income = c.income;
    form.fld_month_qualified = c.months;
    form.fld_actualrent = c.rent;
    form.fld_claimedbyyou = c.claimedByOthers;
    form.m_dDeduction = 12345; // a stale result never survives
    form.Calculate01();
    EXPECT_NEAR(form.fld_income_1third.value, c.line2, cent);
    EXPECT_NEAR(form.fld_line4.value, c.line4, cent);
    EXPECT_NEAR(form.fld_line5.value, c.line5, cent);
    EXPECT_NEAR(form.fld_line8.value, c.line8, cent);
    EXPECT_NEAR(form.fld_line11.value, c.line11, cent);
    EXPECT_NEAR(form.m_dDeduction, c.deduction, cent);
    EXPECT_EQ(form.fld_taxyear.value.toStdString(), "2023");
}

// Option ids: 0 (A/B), 1 (A), 2 (B), -1 nothing chosen.
INSTANTIATE_TEST_SUITE_P(Cases,
    CTaxData_T1223Lines,
    ::testing::Values(
        // 60000 / 3 = 20000; 12 x 1000 = 12000 capped at 10000; line 5 = 20000; rent 20000.
        ClergyCase {"full_year_option_b",
            2,
            0,
            60000,
            12,
            20000,
            0,
            20000,
            10000,
            20000,
            20000,
            20000,
            20000},
        // 24000 / 3 = 8000; 6 x 1000 = 6000; line 5 = 8000; line 8 = 9000; line 9..11 = 8000.
        ClergyCase {
            "half_year_option_b", 2, 0, 24000, 6, 9000, 0, 8000, 6000, 8000, 9000, 8000, 8000},
        // 10 months: exactly 10000, no cap needed; 10.5 months: 10500 capped at 10000.
        ClergyCase {"ten_months", 2, 0, 0, 10, 0, 0, 0, 10000, 10000, 0, 0, 0},
        ClergyCase {"ten_and_a_half_months", 2, 0, 0, 10.5, 0, 0, 0, 10000, 10000, 0, 0, 0},
        // Rent 5000, others claimed 6000: line 8 is 0, not -1000.
        ClergyCase {"claims_by_others_above_the_rent",
            2,
            0,
            30000,
            12,
            5000,
            6000,
            10000,
            10000,
            10000,
            0,
            0,
            0},
        ClergyCase {"no_option_chosen",
            -1,
            9000,
            60000,
            12,
            20000,
            0,
            20000,
            10000,
            20000,
            20000,
            20000,
            0},
        // Option (A): the T4 box 30 amount alone.
        ClergyCase {
            "option_a", 1, 9000, 60000, 12, 20000, 0, 20000, 10000, 20000, 20000, 20000, 9000},
        // Option (A/B): 9000 + line 11 of 4000 (rent 4000 below line 5 = 10000).
        ClergyCase {
            "option_a_and_b", 0, 9000, 30000, 12, 4000, 0, 10000, 10000, 10000, 4000, 4000, 13000},
        // (A/B) above the income is capped at it: 9000 + 2000 > 10000.
        ClergyCase {"capped_at_income",
            0,
            9000,
            10000,
            2,
            2000,
            0,
            3333.33,
            2000,
            3333.33,
            2000,
            2000,
            10000},
        // A negative income caps the deduction below 0, and the floor then gives 0.
        ClergyCase {"negative_income",
            1,
            9000,
            -5000,
            12,
            20000,
            0,
            -1666.67,
            10000,
            10000,
            20000,
            -5000,
            0}),
    [](const ::testing::TestParamInfo<ClergyCase> &row) { return std::string(row.param.what); });

TEST(CTaxData_T1223, asks_for_a_method_until_one_is_chosen)
{
    CTaxData_T1223 form;
    for (int method : {-1, 3}) {
        form.fld_iMethodAorB = method;
        std::list<CString> messages;
        EXPECT_EQ(form.Validate(0, messages), 1);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages.front().toStdString(),
            "Please choose the method to calculate clergy residence deduction on page 2 of T1223 "
            ".");
    }
    for (int method : {0, 1, 2}) {
        form.fld_iMethodAorB = method;
        std::list<CString> messages;
        EXPECT_EQ(form.Validate(0, messages), 0);
        EXPECT_TRUE(messages.empty());
    }
}
