#include "TaxData_ON479_A.h"

#include <gtest/gtest.h>

namespace {

TEST(ON479A, care_rate_falls_by_two_points_per_income_step)
{
    struct Case
    {
        double income;
        double rate;
    };
    const Case cases[] = {{-5000.0, 75},
        {20000.0, 75},
        {20000.01, 73},
        {22500.01, 71},
        {40000.0, 59},
        {40000.01, 57},
        {60000.0, 51},
        {60000.01, 49},
        {100000.0, 27},
        {146400.0, 3},
        {150000.0, 1},
        {150000.01, 0}};
    for (const Case &c : cases) {
        TaxData_ON479_A form;
        form.fld_23600 = c.income;
        form.Calculate01();
        EXPECT_EQ(form.fld_pcnt.value, c.rate) << c.income;
    }
}

TEST(ON479A, the_credit_is_the_rate_of_the_child_care_deduction)
{
    TaxData_ON479_A form;
    // own 41,000.01 (37,000.01 + 4,000) and the spouse's 4,000: 45,000.01 gives 55 %
    form.fld_23600 = 37000.01;
    form.fld_21400 = 4000.0;
    form.fld_23600_2 = 4000.0;
    form.Calculate01();
    EXPECT_DOUBLE_EQ(form.fld_FamAdjInc.value, 45000.01);
    EXPECT_EQ(form.fld_pcnt.value, 55.0);
    EXPECT_NEAR(form.fld_result.value, 2200.0, 1e-9);

    // a loss of one spouse lowers the family income: -10,000 + 30,000 gives 75 %
    form.fld_23600 = -14000.0;
    form.fld_23600_2 = 30000.0;
    form.Calculate01();
    EXPECT_EQ(form.fld_pcnt.value, 75.0);
}

} // namespace
