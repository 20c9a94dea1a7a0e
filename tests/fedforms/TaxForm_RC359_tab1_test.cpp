#include "TaxForm_RC359_tab1.h"

#include "DoubleLineEdit.h"
#include "TaxData_RC359.h"

#include <gtest/gtest.h>

namespace {

TEST(TaxForm_RC359_tab1, shows_the_rate_with_4_decimals_and_line_6_in_both_columns)
{
    TaxData_RC359 rc359;
    rc359.m_provinceCode = Province::ON;
    rc359.fld_1 = 30000;
    rc359.fld_2 = 100000;
    rc359.Calculate01();
    TaxForm_RC359_tab1 page(1, &rc359, nullptr);
    page.syncData();
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_9")->text(), "0.5353");
    // line 6 = 20 % x 100000; line 10 = 10000 x 0.5353
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_6_1")->text(), "20000.00");
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_10")->text(), "5353.00");
}

} // namespace
