#include "TaxData_RC267New.h"

#include "NetfileLines.h"

#include <gtest/gtest.h>

#include <list>

namespace {

TEST(TaxData_RC267New, deduction_is_the_qualifying_part_and_the_adjustment_is_capped)
{
    TaxData_RC267New form;
    form.fld_contribution = 5000;
    form.fld_exclusion = 4000;
    form.fld_5122 = 200000;
    form.Calculate();
    EXPECT_DOUBLE_EQ(form.fld_5124.value, 4000); // line 3 = min(5000, 4000)
    EXPECT_DOUBLE_EQ(form.fld_part2_1.value, 36000); // line 6 = 18 % x 200000
    EXPECT_DOUBLE_EQ(form.fld_PurchaseLimit.value, 31560);
    EXPECT_DOUBLE_EQ(form.fld_5123.value, 31560); // min(36000, 31560)

    form.fld_5122 = 100000; // 18 % = 18000, under the limit
    form.fld_exclusion = -10;
    form.Calculate();
    EXPECT_DOUBLE_EQ(form.fld_5123.value, 18000);
    EXPECT_DOUBLE_EQ(form.fld_5124.value, 0); // never negative
}

TEST(TaxData_RC267New, validation_pairs_the_deduction_with_the_compensation)
{
    TaxData_RC267New form;
    form.fld_contribution = 1000;
    form.fld_exclusion = 1000;
    form.Calculate();
    std::list<CString> messages;
    EXPECT_EQ(form.Validate(0, messages), 1);
    EXPECT_EQ(messages.front(), "Field 51204 requires an amount in field 51220, and vice versa.");

    TaxData_RC267New adjustmentOnly;
    adjustmentOnly.fld_5122 = 50000; // line 51230 = 9000 but no deduction
    adjustmentOnly.Calculate();
    messages.clear();
    EXPECT_EQ(adjustmentOnly.Validate(0, messages), 2);
    EXPECT_EQ(messages.back(), "Field 51230 requires an amount in field 51204.");
}

TEST(TaxData_RC267New, barcode_writes_the_compensation_even_when_zero_beside_a_deduction)
{
    TaxData_RC267New form;
    form.fld_contribution = 5000;
    form.fld_exclusion = 4000;
    form.fld_5122 = 200000;
    form.Calculate();
    EXPECT_EQ(barcodeValuesOf(form),
        (std::map<int, double> {{51204, 4000}, {51220, 200000}, {51230, 31560}}));

    form.fld_5122 = 0;
    form.Calculate();
    EXPECT_EQ(barcodeValuesOf(form), (std::map<int, double> {{51204, 4000}, {51220, 1}}));

    form.fld_contribution = 0; // no deduction: a zero compensation stays out
    form.Calculate();
    EXPECT_TRUE(barcodeValuesOf(form).empty());
}

} // namespace
