#include "TaxForm_RC269_tab1.h"

#include "DoubleLineEdit.h"
#include "TaxData_RC269.h"

#include <gtest/gtest.h>

namespace {

TEST(TaxForm_RC269_tab1, shows_whole_months_brought_into_range)
{
    TaxData_RC269 rc269;
    rc269.fld_cpp_months = 15;
    rc269.fld_cpp_earning = 80000;
    rc269.Calculate01();
    TaxForm_RC269_tab1 page(1, &rc269, nullptr);
    page.syncData();
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_cpp_months")->text(), "12");
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_total_earning")->text(), "66600.00");
}

} // namespace
