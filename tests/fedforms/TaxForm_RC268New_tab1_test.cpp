#include "TaxForm_RC268New_tab1.h"

#include "DoubleLineEdit.h"
#include "TaxData_RC268New.h"

#include <QButtonGroup>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

TEST(TaxForm_RC268New_tab1, plan_buttons_start_unchosen_and_store_their_kind)
{
    TaxData_RC268New rc268;
    TaxForm_RC268New_tab1 page(1, &rc268, nullptr);
    page.syncData();
    for (const char *button : {"fld_option_0", "fld_option_1", "fld_option_2"})
        EXPECT_FALSE(page.findChild<QRadioButton *>(button)->isChecked()) << button;

    page.findChild<QRadioButton *>("fld_option_1")->click();
    EXPECT_EQ(rc268.fld_option.value, TaxData_RC268New::DefinedBenefitPlan);
    page.findChild<QRadioButton *>("fld_option_2")->click();
    EXPECT_EQ(rc268.fld_option.value, TaxData_RC268New::CombinedPlan);
    EXPECT_FALSE(page.findChild<QRadioButton *>("fld_option_1")->isChecked());
}

TEST(TaxForm_RC268New_tab1, line_6_shows_in_both_columns)
{
    TaxData_RC268New rc268;
    rc268.fld_option = TaxData_RC268New::CombinedPlan;
    rc268.fld_line4 = 8000;
    rc268.fld_line5_a = 100000;
    rc268.Calculate();
    TaxForm_RC268New_tab1 page(1, &rc268, nullptr);
    page.syncData();
    // the greater of 8000 and 10 % x 100000
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_line6")->text(), "10000.00");
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_line6_1")->text(), "10000.00");
}

} // namespace
