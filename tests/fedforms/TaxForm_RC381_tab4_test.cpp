#include "TaxForm_RC381_tab4.h"

#include "DoubleLineEdit.h"
#include "TaxData_RC381.h"

#include <gtest/gtest.h>

TEST(TaxForm_RC381_tab4, lines_25_to_27_show_the_exemption_the_earnings_and_their_difference)
{
    // Part 3 line 13 = 3500, line 5 = 1000: line 27 = 2500.
    TaxData_RC381 rc381;
    rc381.fld_BasicCPPExempt = 3500;
    rc381.fld_TotalPensionInc = 1000;
    rc381.fld_part4_25 = 2500;
    TaxForm_RC381_tab4 page(4, &rc381, nullptr);
    page.syncData();

    const auto shown = [&page](const char *key) {
        return page.findChild<DoubleLineEdit *>(key)->text();
    };
    EXPECT_EQ(shown("fld_NetPensionInc_1"), DoubleLineEdit::formatAmount(3500, 2)); // line 25
    EXPECT_EQ(shown("fld_part4_25"), DoubleLineEdit::formatAmount(1000, 2)); // line 26
    EXPECT_EQ(shown("fld_part4_27"), DoubleLineEdit::formatAmount(2500, 2)); // line 27
    EXPECT_FALSE(page.findChild<DoubleLineEdit *>("fld_part4_27")->isEnabled());
}
