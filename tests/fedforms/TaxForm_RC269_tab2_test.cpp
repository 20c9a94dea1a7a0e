#include "TaxForm_RC269_tab2.h"

#include "DoubleLineEdit.h"
#include "TaxData_RC269.h"

#include <gtest/gtest.h>

namespace {

TEST(TaxForm_RC269_tab2, part_b_repeats_part_a_lines_12_and_13)
{
    TaxData_RC269 rc269;
    rc269.fld_5118 = 5000;
    rc269.fld_5119 = 5000;
    rc269.fld_5122 = 50000;
    rc269.Calculate01();
    TaxForm_RC269_tab2 page(2, &rc269, nullptr);
    page.syncData();
    // line 13 = (5000 - 3500) x 5.95 %; line 4 = 5000 - 89.25
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_Line12PartA")->text(), "5000.00");
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_Line13PartA")->text(), "89.25");
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_partB_2_1")->text(), "4910.75");
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_5122_1")->text(), "50000.00");
}

} // namespace
