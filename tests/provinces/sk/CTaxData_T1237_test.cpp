#include "CTaxData_T1237.h"

#include <gtest/gtest.h>

namespace {

constexpr double tiny = 1e-6;

TEST(CTaxData_T1237, taxes_the_eligible_gains_at_the_lowest_rate)
{
    CTaxData_T1237 form;
    form.fld_t1_260 = 100000.0;
    form.fld_2 = 80000.0;
    form.fld_t1_127 = 40000.0;
    form.fld_30 = 11505.6; // SK428 line 8 on 100,000
    form.Calculate();
    EXPECT_EQ(form.fld_6.value, 40000.0);
    EXPECT_EQ(form.fld_eligible.value, 40000.0);
    EXPECT_EQ(form.fld_taxinc_ex_capgain.value, 60000.0);
    // 5,220.60 + (60,000 - 49,720) x 12.5 %
    EXPECT_NEAR(form.fld_tax_ex_capgain.value, 6505.6, tiny);
    // + 40,000 x 10.5 %
    EXPECT_NEAR(form.fld_adjustedtax.value, 10705.6, tiny);
    EXPECT_NEAR(form.fld_taxcredit.value, 800.0, tiny);
}

TEST(CTaxData_T1237, a_bracket_edge_stays_in_the_lower_bracket)
{
    const struct
    {
        double income, threshold, rate;
    } cases[] = {{49720.0, 0.0, 0.105},
        {142058.0, 49720.0, 0.125},
        {142059.0, 142058.0, 0.145},
        {-1000.0, 0.0, 0.105}};
    for (const auto &c : cases) {
        CTaxData_T1237 form;
        form.fld_t1_260 = c.income;
        form.Calculate();
        EXPECT_EQ(form.fld_baseamt.value, c.threshold) << c.income;
        EXPECT_EQ(form.fld_rate.value, c.rate) << c.income;
    }
}

} // namespace
