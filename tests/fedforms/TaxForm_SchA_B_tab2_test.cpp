#include "TaxForm_SchA_B_tab2.h"

#include "PageHarness.h"
#include "TaxData_SchA_B.h"

#include <gtest/gtest.h>

TEST(TaxForm_SchA_B_tab2, shows_the_ratio_and_the_allowed_credits)
{
    struct Case
    {
        const char *name;
        double worldIncome;
        const char *ratio, *line6, *line8;
    };
    // Net income 45,000, line 4 of 2,000 and line 7 of 300 on a non-resident return.
    const Case cases[] = {
        // 45,000 / 50,000 = 90 %: every credit is allowed, Part A stays 0.
        {"NinetyPercent", 50000, "90.00", "0.00", "0.00"},
        // 45,000 / 60,000 = 75 %: Part A, 15 % of 2,000 = 300, plus 300 = 600.
        {"SeventyFivePercent", 60000, "75.00", "300.00", "600.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PageHarness<TaxForm_SchA_B_tab2, TaxData_SchA_B> p(2);
        p.form.setMainTaxProvince(Province::NonResident);
        p.form.fld_PartALine236 = 45000;
        p.form.fld_NetWorldInc = c.worldIncome;
        p.form.fld_partA_amount4 = 2000;
        p.form.fld_partA_F34900 = 300;
        p.recalculate([](TaxData_SchA_B &form) { form.CalculateSchB(); });
        EXPECT_EQ(p.amount("fld_PartARateA")->text(), c.ratio);
        EXPECT_EQ(p.amount("fld_partA_amount6")->text(), c.line6);
        EXPECT_EQ(p.amount("fld_partA_amount8")->text(), c.line8);
    }
}

TEST(TaxForm_SchA_B_tab2, no_line_takes_typing_since_the_calculation_sets_them_all)
{
    PageHarness<TaxForm_SchA_B_tab2, TaxData_SchA_B> p(2);
    const auto editors = p.page.findChildren<DoubleLineEdit *>();
    EXPECT_EQ(editors.size(), 15);
    for (const DoubleLineEdit *edit : editors)
        EXPECT_FALSE(takesTyping(edit)) << edit->objectName().toStdString();
}
