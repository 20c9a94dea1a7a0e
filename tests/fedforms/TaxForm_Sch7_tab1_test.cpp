#include "TaxForm_Sch7_tab1.h"

#include "DoubleLineEdit.h"
#include "TaxData_RC359.h"
#include "TaxData_Sch7.h"

#include <gtest/gtest.h>

namespace {

QString shown(const QWidget &page, const char *key)
{
    return page.findChild<DoubleLineEdit *>(key)->text();
}

TEST(TaxForm_Sch7_tab1, shows_the_totals_of_part_a_in_both_columns_after_a_calculation)
{
    TaxData_Sch7 sch7;
    sch7.fld_1 = 1000;
    sch7.fld_2 = 2000;
    sch7.fld_spouse_2 = 500;
    sch7.fld_3 = 300;
    sch7.Calculate01();
    TaxForm_Sch7_tab1 page(1, &sch7, nullptr);
    page.syncData();
    // line 4 = 2000 + 500 + 300; line 5 = 1000 + 2800
    EXPECT_EQ(shown(page, "fld_245"), "2800.00");
    EXPECT_EQ(shown(page, "fld_245_1"), "2800.00");
    EXPECT_FALSE(page.findChild<DoubleLineEdit *>("fld_245_1")->isEnabled());
    EXPECT_EQ(shown(page, "fld_5"), "3800.00");
}

TEST(TaxForm_Sch7_tab1, binds_nothing_on_a_form_of_another_kind)
{
    TaxData_RC359 other;
    TaxForm_Sch7_tab1 page(1, &other, nullptr);
    page.syncData();
    EXPECT_TRUE(page.bindings().empty());
}

} // namespace
