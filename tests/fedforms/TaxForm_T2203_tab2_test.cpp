#include "TaxForm_T2203_tab2.h"

#include "PageHarness.h"
#include "TaxData_T2203.h"

#include <gtest/gtest.h>

namespace {

using SurtaxPage = PageHarness<TaxForm_T2203_tab2, TaxData_T2203>;

} // namespace

TEST(TaxForm_T2203_tab2, shows_the_surtax_and_the_quebec_abatement_of_the_allocation)
{
    struct Case
    {
        const char *name;
        double basicTax, otherPercent, quebecPercent;
        const char *line7, *line10, *line12, *line15;
    };
    const Case cases[] = {
        // 5,000 x 10 % = 500; 48 % of 500 = 240.
        {"TenPercentOutsideCanada", 5000, 10, 0, "0.1000", "240.00", "0.0000", "0.00"},
        // 8,000 x 25 % = 2,000; 16.5 % of 2,000 = 330.
        {"QuarterInQuebec", 8000, 0, 25, "0.0000", "0.00", "0.2500", "330.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SurtaxPage p;
        p.form.fld_BasicFedTax = c.basicTax;
        p.form.fld_AlocIncPercent_OT = c.otherPercent;
        p.form.fld_AlocIncPercent_QC = c.quebecPercent;
        p.recalculate([](TaxData_T2203 &form) { form.CalculatePage2(); });
        EXPECT_EQ(p.amount("fld_part2_7")->text(), c.line7);
        EXPECT_EQ(p.amount("fld_SurTaxOutCAN")->text(), c.line10);
        EXPECT_EQ(p.amount("fld_pcnt_QC")->text(), c.line12);
        EXPECT_EQ(p.amount("fld_RefQCAbate")->text(), c.line15);
    }
}

TEST(TaxForm_T2203_tab2, lines_the_calculation_rewrites_take_no_typing)
{
    // Lines 4 and 5 come from the return and line 11 is the greater of them at every calculation
    // of a return with income in Quebec.
    SurtaxPage p;
    p.form.fld_BasicFedTax = 5000;
    p.form.fld_AlocIncPercent_QC = 10;
    p.form.fld_part2_11 = 1000;
    p.recalculate([](TaxData_T2203 &form) { form.CalculatePage2(); });
    EXPECT_EQ(p.amount("fld_part2_11")->text(), "5000.00");
    for (const char *key : {"fld_BasicFedTax",
             "fld_SplitIncTax",
             "fld_part2_6",
             "fld_part2_7",
             "fld_part2_8",
             "fld_SurTaxOutCAN",
             "fld_part2_11",
             "fld_pcnt_QC",
             "fld_part2_13",
             "fld_RefQCAbate"})
        EXPECT_FALSE(takesTyping(p.amount(key))) << key;
    EXPECT_TRUE(p.calcs.empty());
}
