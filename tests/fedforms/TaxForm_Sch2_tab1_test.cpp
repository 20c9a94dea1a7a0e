#include "TaxForm_Sch2_tab1.h"

#include "PageHarness.h"
#include "TaxData_Sch2.h"

#include <gtest/gtest.h>

namespace {

using Sch2Page = PageHarness<TaxForm_Sch2_tab1, TaxData_Sch2>;

} // namespace

TEST(TaxForm_Sch2_tab1, the_form_offers_its_one_page)
{
    TaxData_Sch2 form;
    OfferedPages offered(form);
    EXPECT_EQ(offered.count, 1);
    ASSERT_EQ(offered.pages.size(), 1u);
    EXPECT_NE(dynamic_cast<TaxForm_Sch2_tab1 *>(offered.pages.front()), nullptr);
}

TEST(TaxForm_Sch2_tab1, a_reload_asks_for_nothing_and_each_edit_for_one_calculation)
{
    Sch2Page p;
    p.form.fld_overwrite_353 = 1;
    p.form.fld_before_351 = 700;
    p.form.fld_351 = 1200;
    p.page.GetDataFromDoc();
    EXPECT_TRUE(p.calcs.empty());
    EXPECT_TRUE(p.check("fld_overwrite_353")->isChecked());
    // The copies show their lines where they are subtracted.
    EXPECT_EQ(p.amount("fld_before_351_1")->text(), "700.00");
    EXPECT_EQ(p.amount("fld_351_1")->text(), "1200.00");

    p.type("fld_355", "1500");
    ASSERT_EQ(p.calcs.size(), 1u);
    EXPECT_EQ(p.calcs.back(), &p.form.fld_355);
    EXPECT_DOUBLE_EQ(p.form.fld_355.value, 1500);
    p.check("fld_bSpouseHasT2201")->click();
    ASSERT_EQ(p.calcs.size(), 2u);
    EXPECT_TRUE(p.form.fld_bSpouseHasT2201.IsChecked());
}

TEST(TaxForm_Sch2_tab1, calculated_lines_and_copies_take_no_typing)
{
    Sch2Page p;
    for (const char *key : {"fld_5",
             "fld_tax_inc",
             "fld_before_351",
             "fld_before_351_1",
             "fld_351",
             "fld_351_1",
             "fld_after_351"})
        EXPECT_FALSE(takesTyping(p.amount(key))) << key;
    EXPECT_FALSE(p.amount("fld_351_1")->isEnabled());
}
