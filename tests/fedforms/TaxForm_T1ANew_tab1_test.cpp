#include "TaxForm_T1ANew_tab1.h"

#include "PageHarness.h"
#include "StringLineEdit.h"
#include "TaxData_T1ANew.h"

#include <gtest/gtest.h>

namespace {

TEST(TaxForm_T1ANew_tab1, subtotals_show_in_both_columns_and_a_typed_a1_holds_only_with_overwrite)
{
    PageHarness<TaxForm_T1ANew_tab1, TaxData_T1ANew> p;
    for (const char *key : {"fld_fullname", "fld_SIN"})
        EXPECT_FALSE(p.page.findChild<StringLineEdit *>(key)->isEnabled()) << key;
    for (const char *key : {"fld_a", "fld_c", "fld_c_1", "fld_d", "fld_g", "fld_g_1"})
        EXPECT_FALSE(p.amount(key)->isEnabled()) << key;

    p.check("fld_a1_overwrite")->click();
    EXPECT_TRUE(p.form.fld_a1_overwrite.value);
    p.type("fld_a1", "2000");
    // Income 5000 less 2000 on line C, shown in both columns.
    p.recalculate([](TaxData_T1ANew &form) {
        form.fld_income_or_loss_rows.row(2).income = 5000;
        form.Calculate01();
    });
    EXPECT_DOUBLE_EQ(p.amount("fld_c")->text().toDouble(), 3000);
    EXPECT_DOUBLE_EQ(p.amount("fld_c_1")->text().toDouble(), 3000);
}

} // namespace
