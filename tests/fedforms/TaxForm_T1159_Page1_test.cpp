#include "TaxForm_T1159_Page1.h"

#include "PageHarness.h"
#include "PersonTyping.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include "TaxData_T1159.h"
#include "TaxForm_T1159_Page2.h"

#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using IncomePage = PageHarness<TaxForm_T1159_Page1, TaxData_T1159>;

} // namespace

TEST(TaxForm_T1159_Page1, the_form_offers_its_two_pages_in_order)
{
    TaxData_T1159 form;
    OfferedPages offered(form);
    ASSERT_EQ(offered.pages.size(), 2u);
    EXPECT_NE(dynamic_cast<TaxForm_T1159_Page1 *>(offered.pages.front()), nullptr);
    EXPECT_NE(dynamic_cast<TaxForm_T1159_Page2 *>(offered.pages.back()), nullptr);
    EXPECT_EQ(offered.pages.back()->getPageNumber(), 2);
}

TEST(TaxForm_T1159_Page1, the_bracket_column_holding_taxable_income_is_the_one_filled)
{
    struct Case
    {
        const char *name;
        double taxable;
        const char *filled;
        const char *empty;
        const char *tax;
    };
    const Case cases[] = {
        // Exactly the first threshold stays in column 1: 15 % of 53,359 = 8,003.85.
        {"AtFirstThreshold", 53359.00, "fld_39_1", "fld_39_2", "8003.85"},
        // One cent more: 0.01 x 20.5 % rounds to 0.00, plus 8,003.85.
        {"OneCentAbove", 53359.01, "fld_39_2", "fld_39_1", "8003.85"},
        // 300,000 - 235,675 = 64,325 x 33 % = 21,227.25, plus 54,578.67 = 75,805.92.
        {"TopBracket", 300000, "fld_39_5", "fld_39_4", "75805.92"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        IncomePage p;
        p.form.fld_NetInc = c.taxable;
        p.recalculate([](TaxData_T1159 &form) { form.Calculate01(); });
        EXPECT_EQ(p.amount("fld_T1F260")->text(), QString::number(c.taxable, 'f', 2));
        EXPECT_EQ(p.amount(c.filled)->text(), c.tax);
        EXPECT_EQ(p.amount(c.empty)->text(), "0.00");
    }
}

TEST(TaxForm_T1159_Page1, a_new_form_checks_no_language_and_shows_no_date_of_death)
{
    IncomePage p;
    EXPECT_FALSE(p.page.findChild<QRadioButton *>("fld_nLanguage_0")->isChecked());
    EXPECT_FALSE(p.page.findChild<QRadioButton *>("fld_nLanguage_1")->isChecked());
    EXPECT_TRUE(p.page.findChild<StyledDateEdit *>("fld_DOD")->text().trimmed().isEmpty());

    p.page.findChild<QRadioButton *>("fld_nLanguage_1")->click();
    ASSERT_EQ(p.calcs.size(), 1u);
    EXPECT_EQ(p.form.fld_nLanguage.value, 1);
    EXPECT_FALSE(p.form.fld_DOD.IsValid()) << "choosing a language writes no date";
}

TEST(TaxForm_T1159_Page1, total_income_taxable_income_and_the_chart_take_no_typing)
{
    IncomePage p;
    for (const char *key :
        {"fld_150", "fld_T1F260", "fld_233", "fld_233_1", "fld_33_1", "fld_39_5"})
        EXPECT_FALSE(takesTyping(p.amount(key))) << key;
    for (const char *key :
        {"fld_TotalInc", "fld_NetInc", "fld_208", "fld_230", "fld_220", "fld_232"})
        EXPECT_TRUE(takesTyping(p.amount(key))) << key;
}

TEST(TaxForm_T1159_Page1, a_number_typed_in_groups_keeps_its_nine_digits)
{
    for (const char *typed : {"130 692 544", "130-692-544", "1306925441"}) {
        SCOPED_TRACE(typed);
        IncomePage p;
        auto *number = p.page.findChild<StringLineEdit *>("fld_SinNum");
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(typeAsPerson(number, typed, Entry::ClickMiddle, Leave::Tab), "130692544");
        EXPECT_EQ(p.form.fld_SinNum.value, CString("130692544"));
    }
}

// With rental statements in the return, lines 12599 and 12600 are their totals and take no
// typing; without one the user types them, and what is typed is kept.
TEST(TaxForm_T1159_Page1, the_rents_take_no_typing_when_the_rental_statements_give_them)
{
    IncomePage p;
    typeAsPerson(p.amount("fld_NetInc"), "7000", Entry::ClickMiddle, Leave::Tab);
    EXPECT_DOUBLE_EQ(p.form.fld_NetInc.value, 7000.0);

    p.recalculate([](TaxData_T1159 &form) {
        form.takeRentalStatements(RentalIncome(true, 52000.0, 22000.0, true));
        form.Calculate01(true);
    });
    for (const char *key : {"fld_TotalInc", "fld_NetInc"})
        EXPECT_FALSE(takesTyping(p.amount(key))) << key;
    EXPECT_EQ(p.amount("fld_TotalInc")->text(), QStringLiteral("52000.00"));
    EXPECT_EQ(p.amount("fld_NetInc")->text(), QStringLiteral("22000.00"));

    p.recalculate([](TaxData_T1159 &form) {
        form.takeRentalStatements(RentalIncome());
        form.Calculate01(true);
    });
    for (const char *key : {"fld_TotalInc", "fld_NetInc"})
        EXPECT_TRUE(takesTyping(p.amount(key))) << key;
    EXPECT_DOUBLE_EQ(p.form.fld_NetInc.value, 22000.0);
}
