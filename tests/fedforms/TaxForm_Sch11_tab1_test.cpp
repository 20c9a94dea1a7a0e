#include "TaxForm_Sch11_tab1.h"

#include "MathUtils.h"
#include "PageHarness.h"
#include "PersonTyping.h"
#include "TaxData_Sch11.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <cstdlib>

TEST(TaxForm_Sch11_tab1, entries_take_typing_and_calculated_lines_and_copies_do_not)
{
    PageHarness<TaxForm_Sch11_tab1, TaxData_Sch11> p;
    for (const char *key : {"fld_320",
             "fld_CTC_limit",
             "fld_32001",
             "fld_Unused",
             "fld_ColB_Month",
             "fld_ColC_Month",
             "fld_transferamt"})
        EXPECT_TRUE(takesTyping(p.amount(key))) << key;
    for (const char *key : {"fld_320_1",
             "fld_half320",
             "fld_UnusedAmtInClaim",
             "fld_UnusedAmtInClaim_1",
             "fld_educlaim_amt_1",
             "fld_carryforward"})
        EXPECT_FALSE(takesTyping(p.amount(key))) << key;
    // Line 6 is line 5 until its overwrite box is ticked.
    EXPECT_FALSE(takesTyping(p.amount("fld_45350")));
    p.check("fld_overwrite_45350")->click();
    EXPECT_TRUE(takesTyping(p.amount("fld_45350")));
}

TEST(TaxForm_Sch11_tab1, the_copy_of_line_2_shows_line_2_after_an_edit)
{
    PageHarness<TaxForm_Sch11_tab1, TaxData_Sch11> p;
    p.type("fld_320", "3000");
    ASSERT_EQ(p.calcs.size(), 1u);
    EXPECT_EQ(p.calcs.front(), &p.form.fld_320);
    p.page.GetDataFromDoc();
    EXPECT_EQ(p.amount("fld_320_1")->text(), "3000.00");
    EXPECT_EQ(p.calcs.size(), 1u);
}

TEST(TaxForm_Sch11_tab1, a_transfer_above_line_23_is_held_to_it_and_the_page_says_why)
{
    // Line 2 3,000 of fees and no training credit: lines 9 and 21 3,000. Line 11 20,000 less
    // line 12 leaves line 13, of which line 16 uses up to the 3,000; line 23 = line 21 - line 16.
    const struct
    {
        double line12;
        const char *typed;
        double line24;
        double line25;
    } cases[] = {
        // Line 13 5,000: line 16 3,000, line 23 0; line 20 0.
        {15000.0, "2000", 0.0, 0.0},
        // Line 13 1,000: line 16 1,000, line 23 2,000; line 20 2,000.
        {19000.0, "2500", 2000.0, 0.0},
        {19000.0, "1500", 1500.0, 500.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        PageHarness<TaxForm_Sch11_tab1, TaxData_Sch11> p;
        p.form.fld_320 = 3000.0;
        p.form.fld_TaxInc = 20000.0;
        p.form.fld_CreditsFromS1 = c.line12;
        p.recalculate([](TaxData_Sch11 &form) { form.Calculate01(); });
        typeAsPerson(p.amount("fld_transferamt"), c.typed, Entry::ClickMiddle, Leave::Tab);
        p.recalculate([](TaxData_Sch11 &form) { form.Calculate01(); });
        EXPECT_DOUBLE_EQ(p.form.fld_transferamt.value, c.line24);
        EXPECT_DOUBLE_EQ(p.form.fld_carryforward.value, c.line25);
        const auto *note = p.page.findChild<QLabel *>("lbl_typed_claim_note");
        ASSERT_NE(note, nullptr);
        const bool held = c.line24 != std::atof(c.typed);
        EXPECT_EQ(note->isVisibleTo(&p.page), held);
        if (held) {
            EXPECT_EQ(note->text(),
                QStringLiteral("Line 24: %1 used, not %2 typed: the transfer cannot be more than "
                               "line 23, the unused tuition amount available to transfer.")
                    .arg(formatMoney(c.line24, 2, MoneyGrouping::Thousands),
                        formatMoney(std::atof(c.typed), 2, MoneyGrouping::Thousands)));
        }
    }
}
