#include "TaxForm_SchA_B_tab1.h"

#include "PageHarness.h"
#include "StringLineEdit.h"
#include "TaxData_SchA_B.h"
#include "TaxForm_SchA_B_tab2.h"

#include <gtest/gtest.h>

namespace {

using WorldIncomePage = PageHarness<TaxForm_SchA_B_tab1, TaxData_SchA_B>;

} // namespace

TEST(TaxForm_SchA_B_tab1, the_form_offers_schedule_a_then_schedule_b)
{
    TaxData_SchA_B form;
    OfferedPages offered(form);
    ASSERT_EQ(offered.pages.size(), 2u);
    EXPECT_NE(dynamic_cast<TaxForm_SchA_B_tab1 *>(offered.pages.front()), nullptr);
    EXPECT_EQ(offered.pages.front()->getPageNumber(), 1);
    EXPECT_NE(dynamic_cast<TaxForm_SchA_B_tab2 *>(offered.pages.back()), nullptr);
    EXPECT_EQ(offered.pages.back()->getPageNumber(), 2);
}

TEST(TaxForm_SchA_B_tab1, an_income_typed_asks_for_one_calculation_and_the_totals_follow)
{
    WorldIncomePage p;
    p.form.fld_Line236 = 40000;
    p.type("fld_NetRental", "-5000");
    p.type("fld_OutNetPension", "12000");
    p.type("fld_B4F169", "50000");
    ASSERT_EQ(p.calcs.size(), 3u);
    EXPECT_EQ(p.calcs.front(), &p.form.fld_NetRental);
    p.recalculate([](TaxData_SchA_B &form) { form.CalculateSchA(); });

    // Line 5: 40,000 - 5,000 = 35,000; line 13: 12,000; line 14: 47,000; line 16: 47,000 less
    // 50,000 is negative, so 0.
    EXPECT_EQ(p.amount("fld_CanTotalInc")->text(), "35000.00");
    EXPECT_EQ(p.amount("fld_CanTotalInc_1")->text(), "35000.00");
    EXPECT_EQ(p.amount("fld_OutTotalInc_1")->text(), "12000.00");
    EXPECT_EQ(p.amount("fld_NetWorldInc")->text(), "47000.00");
    EXPECT_EQ(p.amount("fld_NetWorldAdjustedInc")->text(), "0.00");
}

TEST(TaxForm_SchA_B_tab1, line_1_and_the_totals_take_no_typing)
{
    // Line 1 is line 23600 of the return at every calculation.
    WorldIncomePage p;
    for (const char *key : {"fld_Line236",
             "fld_CanTotalInc",
             "fld_CanTotalInc_1",
             "fld_OutTotalInc",
             "fld_OutTotalInc_1",
             "fld_NetWorldInc",
             "fld_NetWorldAdjustedInc"})
        EXPECT_FALSE(takesTyping(p.amount(key))) << key;
    EXPECT_EQ(p.page.findChild<StringLineEdit *>("fld_CanOtherIncSpec")->maxLength(), 80);
}

// A return that leaves its rental statements to a section 216 return counts their net on line 3,
// which then takes no typing; once they are gone the line is empty and typed again. Rents the
// return reports itself leave the line as typed.
TEST(TaxForm_SchA_B_tab1, line_3_takes_no_typing_while_the_rental_statements_give_it)
{
    WorldIncomePage p;
    p.type("fld_NetRental", "1500");
    EXPECT_DOUBLE_EQ(p.form.fld_NetRental.value, 1500.0);

    // Gross rents 10,000 less expenses 6,000: net 4,000 (T776 line 9946).
    p.recalculate([](TaxData_SchA_B &form) {
        form.takeRentalStatements(RentalIncome(true, 10000.0, 4000.0, true));
        form.CalculateSchA();
    });
    EXPECT_TRUE(takesTyping(p.amount("fld_NetRental")));
    EXPECT_DOUBLE_EQ(p.form.fld_NetRental.value, 1500.0);

    p.recalculate([](TaxData_SchA_B &form) {
        form.takeRentalStatements(RentalIncome(true, 10000.0, 4000.0, false));
        form.CalculateSchA();
    });
    EXPECT_FALSE(takesTyping(p.amount("fld_NetRental")));
    EXPECT_EQ(p.amount("fld_NetRental")->text(), QStringLiteral("4000.00"));

    p.recalculate([](TaxData_SchA_B &form) {
        form.takeRentalStatements(RentalIncome());
        form.CalculateSchA();
    });
    EXPECT_TRUE(takesTyping(p.amount("fld_NetRental")));
    EXPECT_EQ(p.amount("fld_NetRental")->text(), QStringLiteral("0.00"));
}
