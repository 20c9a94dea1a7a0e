#include "TaxData_T1ANew.h"

#include "NetfileLines.h"

#include <gtest/gtest.h>

#include <list>

namespace {

TEST(TaxData_T1ANew, the_non_capital_loss_is_the_loss_column_less_the_net_income_column)
{
    // Business loss 50000, interest 5000: a = 5000, c = 5000, b = 50000, d = 45000.
    TaxData_T1ANew form;
    form.fld_income_or_loss_rows.row(5).loss = 50000;
    form.fld_income_or_loss_rows.row(2).income = 5000;
    form.fld_6627 = 45000;
    form.Calculate01();
    EXPECT_DOUBLE_EQ(form.fld_a.value, 5000);
    EXPECT_DOUBLE_EQ(form.fld_c.value, 5000);
    EXPECT_DOUBLE_EQ(form.fld_b.value, 50000);
    EXPECT_DOUBLE_EQ(form.fld_d.value, 45000);
    EXPECT_DOUBLE_EQ(form.fld_e.value, 0);
    EXPECT_DOUBLE_EQ(form.fld_f.value, 45000);
    EXPECT_DOUBLE_EQ(form.fld_NonCapLossEnd.value, 0);

    // Farming loss 20000 less farming income 5000: 15000 of the 45000 goes to Part 3.
    form.fld_h1 = 20000;
    form.fld_h2 = 5000;
    form.fld_6627 = 0;
    form.fld_6630 = 4000;
    form.Calculate01();
    EXPECT_DOUBLE_EQ(form.fld_h.value, 15000);
    EXPECT_DOUBLE_EQ(form.fld_e.value, 15000);
    EXPECT_DOUBLE_EQ(form.fld_f.value, 30000);
    EXPECT_DOUBLE_EQ(form.fld_i.value, 15000);
    EXPECT_DOUBLE_EQ(form.fld_j1.value, 11000);

    // Deductions on a1 take income down first: a = 5000 - 8000 gives c = 0, d = 50000.
    form.fld_a1 = 8000;
    form.Calculate01();
    EXPECT_DOUBLE_EQ(form.fld_c.value, 0);
    EXPECT_DOUBLE_EQ(form.fld_d.value, 50000);
}

TEST(TaxData_T1ANew, the_net_capital_loss_is_applied_in_year_order_up_to_what_is_available)
{
    TaxData_T1ANew form;
    form.fld_k = 10000;
    form.fld_l = 4000;
    form.fld_m = 8000;
    form.fld_n = 3000;
    form.Calculate01();
    EXPECT_DOUBLE_EQ(form.fld_l.value, 4000);
    EXPECT_DOUBLE_EQ(form.fld_m.value, 6000);
    EXPECT_DOUBLE_EQ(form.fld_n.value, 0);
    EXPECT_DOUBLE_EQ(form.fld_o.value, 10000);
    EXPECT_DOUBLE_EQ(form.fld_p.value, 0);

    form.fld_k = 0; // a gain on Schedule 3: nothing to apply
    form.Calculate01();
    EXPECT_DOUBLE_EQ(form.fld_l.value, 0);
    EXPECT_DOUBLE_EQ(form.fld_m.value, 0);
}

TEST(TaxData_T1ANew, over_applied_losses_are_reported_and_stay_as_typed)
{
    TaxData_T1ANew form;
    form.fld_income_or_loss_rows.row(5).loss = 45000;
    form.fld_6625 = 50000;
    form.fld_area4_1 = 1000;
    form.fld_6642 = 1500;
    form.fld_area5_1 = 2000;
    form.fld_6650 = 2000; // exactly what is available
    form.Calculate01();
    EXPECT_DOUBLE_EQ(form.fld_6625.value, 50000);
    EXPECT_DOUBLE_EQ(form.fld_NonCapLossEnd.value, 0);
    EXPECT_DOUBLE_EQ(form.fld_area4_3.value, -500);
    std::list<CString> messages;
    EXPECT_EQ(form.Validate(0, messages), 2);
    EXPECT_EQ(messages.front(),
        CString("The non-capital loss applied on lines 66250 to 66270 cannot be greater than the "
                "non-capital loss available for carryback."));
    EXPECT_EQ(messages.back(),
        CString("The listed personal property loss applied on lines 66420 to 66440 cannot be "
                "greater than the listed personal property loss available for carryback."));

    form.fld_6625 = 45000;
    form.fld_6642 = 1000;
    form.Calculate01();
    messages.clear();
    EXPECT_EQ(form.Validate(0, messages), 0);
}

TEST(TaxData_T1ANew, the_barcode_carries_the_fifteen_applications)
{
    TaxData_T1ANew form;
    double amount = 100;
    for (CFloatField *applied : {&form.fld_6625,
             &form.fld_6626,
             &form.fld_6627,
             &form.fld_6630,
             &form.fld_6631,
             &form.fld_6632,
             &form.fld_6642,
             &form.fld_6643,
             &form.fld_6644,
             &form.fld_6648,
             &form.fld_6649,
             &form.fld_6650}) {
        *applied = amount;
        amount += 100;
    }
    form.fld_k = 3000;
    form.fld_l = 1;
    form.fld_m = 2;
    form.fld_n = 3;
    form.Calculate01();
    const std::map<int, double> expected = {{66250, 100},
        {66260, 200},
        {66270, 300},
        {66300, 400},
        {66310, 500},
        {66320, 600},
        {66360, 1},
        {66370, 2},
        {66380, 3},
        {66420, 700},
        {66430, 800},
        {66440, 900},
        {66480, 1000},
        {66490, 1100},
        {66500, 1200}};
    EXPECT_EQ(barcodeValuesOf(form), expected);
}

} // namespace
