#include "TaxData_T1279.h"

#include "NetfileLines.h"

#include <gtest/gtest.h>

namespace {

TEST(TaxData_T1279, claims_30_percent_against_the_tax_and_limits_the_carry_backs)
{
    const struct
    {
        const char *name;
        double back[3];
        double kept[3];
    } cases[] = {
        // 1,500 unused: 1,000, then the 500 left, then nothing
        {"entries above what is left", {1000.0, 800.0, 100.0}, {1000.0, 500.0, 0.0}},
        // a negative entry counts as none and makes no room for the later years
        {"a negative entry", {-200.0, 800.0, 100.0}, {0.0, 800.0, 100.0}},
    };
    for (const auto &c : cases) {
        TaxData_T1279 form;
        form.fld_ElgbleAmt = 10000.0;
        form.fld_unused_credit = 500.0;
        form.fld_TaxFromSK428 = 2000.0;
        form.fld_63601 = c.back[0];
        form.fld_63602 = c.back[1];
        form.fld_63603 = c.back[2];
        form.Calculate01();
        EXPECT_DOUBLE_EQ(form.fld_63600.value, 3000.0) << c.name;
        EXPECT_DOUBLE_EQ(form.fld_CreditAvail.value, 3500.0) << c.name;
        EXPECT_DOUBLE_EQ(form.fld_CurClaim.value, 2000.0) << c.name;
        EXPECT_DOUBLE_EQ(form.fld_total_unused_credit.value, 1500.0) << c.name;
        EXPECT_DOUBLE_EQ(form.fld_63601.value, c.kept[0]) << c.name;
        EXPECT_DOUBLE_EQ(form.fld_63602.value, c.kept[1]) << c.name;
        EXPECT_DOUBLE_EQ(form.fld_63603.value, c.kept[2]) << c.name;
        const std::map<int, double> values = barcodeValuesOf(form);
        EXPECT_EQ(values.at(63600), 3000.0) << c.name;
        for (const auto &[code, value] : values)
            EXPECT_GE(value, 0.0) << c.name << " " << code;
    }
}

TEST(TaxData_T1279, without_saskatchewan_tax_the_whole_credit_is_unused)
{
    TaxData_T1279 form;
    form.fld_ElgbleAmt = 1000.0;
    form.Calculate01();
    EXPECT_EQ(form.fld_CurClaim.value, 0.0);
    EXPECT_DOUBLE_EQ(form.fld_total_unused_credit.value, 300.0);
}

} // namespace
