#include "TaxData_RC268New.h"

#include "NetfileLines.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

namespace {

struct PlanCase
{
    const char *what;
    int option;
    double line2, line3Compensation, line4, line5Compensation;
    double prescribed; // worked out by hand
};

class RC268Plan : public ::testing::TestWithParam<PlanCase>
{ };

TEST_P(RC268Plan, prescribed_amount_follows_the_plan_kind)
{
    const PlanCase &row = GetParam();
    TaxData_RC268New form;
    form.fld_option = row.option;
    form.fld_line2 = row.line2;
    form.fld_line3_a = row.line3Compensation;
    form.fld_line4 = row.line4;
    form.fld_line5_a = row.line5Compensation;
    form.Calculate();
    EXPECT_DOUBLE_EQ(form.fld_yearlimit.value, 31560);
    EXPECT_DOUBLE_EQ(form.fld_5123.value, row.prescribed);
}

INSTANTIATE_TEST_SUITE_P(TaxData_RC268New,
    RC268Plan,
    ::testing::Values(PlanCase {"none_chosen", -1, 5000, 0, 0, 0, 0},
        PlanCase {"money_purchase", 0, 5000, 0, 0, 0, 5000},
        PlanCase {"money_purchase_capped", 0, 40000, 0, 0, 0, 31560},
        // line 3 = 10 % x 100000
        PlanCase {"defined_benefit", 1, 0, 100000, 0, 0, 10000},
        // line 5 = 10 % x 100000 = 10000; line 6 the greater of 8000 and 10000
        PlanCase {"combined_keeps_the_greater", 2, 0, 0, 8000, 100000, 10000},
        PlanCase {"combined_money_purchase_greater", 2, 0, 0, 12000, 100000, 12000}),
    [](const auto &row) { return std::string(row.param.what); });

TEST(TaxData_RC268New, deduction_is_held_within_the_room_left_by_schedule_7)
{
    TaxData_RC268New form;
    form.fld_option = TaxData_RC268New::MoneyPurchasePlan;
    form.fld_1 = 3000;
    form.fld_2 = 2500;
    form.fld_RRSP_limit = 5000;
    form.fld_5 = 4000; // Schedule 7 line 18
    form.Calculate();
    EXPECT_DOUBLE_EQ(form.fld_5125.value, 2500); // line 3 = min(3000, 2500)
    EXPECT_DOUBLE_EQ(form.fld_6.value, 1000); // line 6 = 5000 - 4000
    EXPECT_DOUBLE_EQ(form.fld_F20700.value, 1000); // line 7 = min(2500, 1000)

    form.fld_5 = 0; // no Schedule 7: the whole limit is room
    form.Calculate();
    EXPECT_DOUBLE_EQ(form.fld_6.value, 5000);
    EXPECT_DOUBLE_EQ(form.fld_F20700.value, 2500);

    form.fld_5 = 9000; // more than the limit: no room, never negative
    form.Calculate();
    EXPECT_DOUBLE_EQ(form.fld_6.value, 0);
    EXPECT_DOUBLE_EQ(form.fld_F20700.value, 0);
}

TEST(TaxData_RC268New, validation_asks_for_a_plan_kind_and_a_deduction)
{
    TaxData_RC268New form;
    form.Calculate();
    std::list<CString> messages;
    EXPECT_EQ(form.Validate(0, messages), 1);
    EXPECT_EQ(
        messages.front(), "Please choose the benefit plan option in prescribed amount section.");

    form.fld_option = TaxData_RC268New::MoneyPurchasePlan;
    form.fld_line2 = 5000; // prescribed amount without contributions
    form.Calculate();
    messages.clear();
    EXPECT_EQ(form.Validate(0, messages), 1);
    EXPECT_EQ(messages.front(), "Field 51230 requires an amount in field 51205. ");
}

TEST(TaxData_RC268New, barcode_writes_the_prescribed_amount_as_line_51230)
{
    TaxData_RC268New form;
    form.fld_option = TaxData_RC268New::MoneyPurchasePlan;
    form.fld_1 = 3000;
    form.fld_2 = 3000;
    form.fld_line2 = 0;
    form.Calculate();
    // with contributions a zero prescribed amount is still written, as 1
    EXPECT_EQ(barcodeValuesOf(form), (std::map<int, double> {{51205, 3000}, {51230, 1}}));

    form.fld_line2 = 7000.6;
    form.Calculate();
    EXPECT_EQ(barcodeValuesOf(form), (std::map<int, double> {{51205, 3000}, {51230, 7000.6}}));
    EXPECT_EQ(barcodeLinesOf(form).count(5123), 0u);
}

} // namespace
