#include "TaxForm_SchC_tab1.h"

#include "PageHarness.h"
#include "TaxData_SchC.h"
#include "TaxForm_SchC_tab2.h"

#include <gtest/gtest.h>

TEST(TaxForm_SchC_tab1, the_form_offers_part_1_then_the_tax_adjustment)
{
    TaxData_SchC form;
    OfferedPages offered(form);
    ASSERT_EQ(offered.pages.size(), 2u);
    EXPECT_NE(dynamic_cast<TaxForm_SchC_tab1 *>(offered.pages.front()), nullptr);
    EXPECT_NE(dynamic_cast<TaxForm_SchC_tab2 *>(offered.pages.back()), nullptr);
    EXPECT_EQ(offered.pages.back()->getPageNumber(), 2);
}

TEST(TaxForm_SchC_tab1, an_amount_and_its_rate_give_the_lines_tax_and_the_totals)
{
    PageHarness<TaxForm_SchC_tab1, TaxData_SchC> p;
    p.type("fld_RRIFPayment", "1000");
    p.type("fld_RRIFPaymentRate", "25");
    p.type("fld_DeathBenefit", "400");
    EXPECT_EQ(p.calcs.size(), 3u);
    p.recalculate([](TaxData_SchC &form) { form.CalculatePart1(); });

    // 1,000 x 25 % = 250; the death benefit has no rate, so no tax: totals 1,400 and 250.
    EXPECT_EQ(p.amount("fld_RRIFPaymentTax")->text(), "250.00");
    EXPECT_EQ(p.amount("fld_DeathBenefitTax")->text(), "0.00");
    EXPECT_EQ(p.amount("fld_13300")->text(), "1400.00");
    EXPECT_EQ(p.amount("fld_44300")->text(), "250.00");
    for (const char *key : {"fld_RRIFPaymentTax", "fld_13300", "fld_44300"})
        EXPECT_FALSE(takesTyping(p.amount(key))) << key;
}
