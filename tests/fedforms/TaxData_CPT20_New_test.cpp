#include "TaxData_CPT20_New.h"

#include <gtest/gtest.h>

namespace {

// Two employers: row 1 of type A (T4 30000, CPP 500, other earnings 5000), row 2 of type P
// (T4 20000, CPP 300, QPP 64); 1000 earned on a reserve; Schedule 8's exemption 3500.
class TaxData_CPT20_NewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.setEntryN(1, 30000, 500, 0);
        form.setEntryN(2, 20000, 300, 64);
        form.fld_emp_rows.row(1).type = "a";
        form.fld_emp_rows.row(2).type = "P";
        form.fld_emp_rows.row(1).otherEarnings = 5000;
        form.fld_reserve_rows.row(1).earnings = 1000;
        form.m_basicExmp = 3500;
    }

    TaxData_CPT20_New form;
};

TEST_F(TaxData_CPT20_NewTest, part_a_leaves_the_earnings_not_yet_covered_by_contributions)
{
    form.fld_F50373 = 2000;
    form.Calculate();
    EXPECT_DOUBLE_EQ(form.fld_1.value, 50000);
    EXPECT_DOUBLE_EQ(form.fld_4.value, 6000); // 5000 + 1000 on the reserve
    EXPECT_DOUBLE_EQ(form.fld_5.value, 56000);
    EXPECT_DOUBLE_EQ(form.fld_6.value, 3500); // the lesser of line 1 and the exemption
    EXPECT_DOUBLE_EQ(form.fld_7.value, 52500);
    EXPECT_NEAR(form.fld_8.value, 800 / 0.0595, 1e-9); // 13445.38
    EXPECT_NEAR(form.fld_qpp_9.value, 1000, 1e-9); // 64 / 6.4 %
    const double line11 = 52500 - 800 / 0.0595 - 1000; // 38054.62
    EXPECT_NEAR(form.fld_max_earning.value, line11, 1e-9);
    EXPECT_DOUBLE_EQ(form.fld_LesserAmt.value, 6000);
    EXPECT_DOUBLE_EQ(form.fld_F50373.value, 2000);
    // Without an election in effect only the type A and O rows count: 30000.
    EXPECT_DOUBLE_EQ(form.fld_F50399.value, 30000);
}

TEST_F(TaxData_CPT20_NewTest, the_cpt30_answer_picks_the_rows_of_line_14)
{
    struct Row
    {
        const char *why;
        int cpt30;
        bool overwrite;
        double entered, line14;
    };
    const Row rows[] = {
        {"a revocation in the year counts type P", 1, false, 0, 20000},
        {"a stop in the year counts no row", 0, true, 5000, 0},
        {"an earlier election counts no row", 3, false, 0, 0},
        {"an own amount below the limit stays", 2, true, 12000, 12000},
        {"an own amount above the limit is lowered", 2, true, 45000, 30000},
        {"a negative own amount becomes 0", 2, true, -10, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.why);
        form.m_iCPT30Filed = row.cpt30;
        form.fld_ws_earning_elect_overwrite = row.overwrite;
        form.fld_F50399 = row.entered;
        form.Calculate();
        EXPECT_DOUBLE_EQ(form.fld_F50399.value, row.line14);
    }
}

TEST_F(TaxData_CPT20_NewTest, line_13_is_limited_by_line_11_and_its_rest_limits_line_14)
{
    form.clearEntry();
    form.setEntryN(1, 40000, 0, 0);
    form.fld_emp_rows.row(1).otherEarnings = 0;
    form.fld_reserve_rows.row(1).earnings = 0;
    form.fld_F50373 = 50000;
    form.Calculate();
    // line 11 = 40000 - 3500 = 36500; line 13 lowered to it, nothing left for line 14.
    EXPECT_DOUBLE_EQ(form.fld_F50373.value, 36500);
    EXPECT_DOUBLE_EQ(form.fld_F50399.value, 0);

    form.fld_F50373 = 30000;
    form.Calculate();
    EXPECT_DOUBLE_EQ(form.fld_F50399.value, 6500);
}

TEST_F(TaxData_CPT20_NewTest, line_5_stops_at_the_maximum_pensionable_earnings)
{
    form.clearEntry();
    form.fld_emp_rows.row(1).otherEarnings = 0;
    for (double reserve : {65600.0, 65600.01}) {
        form.setEntryN(1, 1000, 0, 0);
        form.fld_reserve_rows.row(1).earnings = reserve;
        form.Calculate();
        EXPECT_DOUBLE_EQ(form.fld_5.value, 66600);
    }
}

} // namespace
