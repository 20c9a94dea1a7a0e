// The three rental statement pages: what they bind, and what the statement's calculation shows
// back on them after the user's edits.
#include "TaxForm_T776New_tab1.h"
#include "TaxForm_T776New_tab2.h"
#include "TaxForm_T776New_tab3.h"

#include "IdentificationNumberTyping.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "TaxData_T776New.h"

#include "OverrideClaimCheck.h"
#include "PageHarness.h"
#include "PageInput.h"
#include "PersonTyping.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

void calculate(TaxData_T776New &rental)
{
    rental.Calculate01();
}

// The return calculates its statements more than once after an edit, the loss rule after each.
void calculateTwice(TaxData_T776New &rental)
{
    for (int pass = 1; pass <= 2; ++pass) {
        rental.Calculate01();
        TaxData_T776New::holdCcaToRentalIncome({&rental});
    }
}

// A statement of its sole owner with its rents, expenses and Area A rows (class, UCC at start).
void soleRental(TaxData_T776New &rental,
    double rents,
    double expenses,
    std::initializer_list<std::pair<double, double>> rows)
{
    rental.fld_ownership.value = 0;
    rental.fld_property_rows.row(1).income = rents;
    rental.expenseRow(3).expense = expenses;
    int r = 1;
    for (const auto &[classNumber, ucc] : rows) {
        rental.row(r).classNumber = classNumber;
        rental.row(r++).uccStart = ucc;
    }
}

template <class Widget>
int countOf(const QWidget &page)
{
    return page.findChildren<Widget *>().size();
}

} // namespace

TEST(TaxForm_T776New_pages, the_statement_gives_three_pages_with_their_keys)
{
    TaxData_T776New rental;
    OfferedPages offered(rental);
    EXPECT_EQ(offered.count, 1);
    ASSERT_EQ(offered.pages.size(), 3u);
    const size_t keys[] = {58, 46, 494};
    size_t i = 0;
    for (BaseTaxPage *page : offered.pages) {
        page->syncData();
        EXPECT_EQ(page->getPageNumber(), int(i) + 1);
        EXPECT_EQ(page->bindings().size(), keys[i]) << page->metaObject()->className();
        EXPECT_TRUE(page->unboundKeys().empty());
        ++i;
    }
}

TEST(TaxForm_T776New_tab1, ownership_stores_0_1_2_and_editors_take_their_lengths)
{
    PageHarness<TaxForm_T776New_tab1, TaxData_T776New> identification(1);
    // Filling the province lists while binding writes nothing and asks for no calculation.
    EXPECT_TRUE(identification.calcs.empty());
    EXPECT_EQ(identification.form.fld_ownership.value, -1);
    const char *buttons[] = {"fld_ownership_0", "fld_ownership_1", "fld_ownership_2"};
    for (int id = 2; id >= 0; --id) {
        identification.page.findChild<QRadioButton *>(buttons[id])->click();
        EXPECT_EQ(identification.form.fld_ownership.value, id);
    }
    const struct
    {
        const char *key;
        int length;
    } lengths[] = {{"fld_postcode", 10},
        {"fld_postcode_preparer", 10},
        {"fld_GSTNumber", 15},
        {"fld_taxshelter_ID", 20},
        {"fld_partnership_ID", 20}};
    for (const auto &c : lengths)
        EXPECT_EQ(identification.page.findChild<StringLineEdit *>(c.key)->maxLength(), c.length)
            << c.key;
    EXPECT_TRUE(
        keepsANumberTypedInGroups(identification.page.findChild<StringLineEdit *>("fld_SIN")));
    for (const char *percent : {"fld_ownership_percent", "fld_coowner_percent_4"})
        EXPECT_EQ(identification.amount(percent)->m_nDecimals, 4) << percent;
    EXPECT_EQ(identification.amount("fld_property_units_1")->m_nDecimals, 2);
}

TEST(TaxForm_T776New_tab1, gross_rents_total_and_cannot_be_typed)
{
    PageHarness<TaxForm_T776New_tab1, TaxData_T776New> identification(1);
    identification.type("fld_property_income_1", "6000");
    identification.type("fld_property_income_4", "3000");
    identification.type("fld_property_other_income", "500");
    identification.recalculate(calculate);
    EXPECT_DOUBLE_EQ(shownAmount(identification.amount("fld_property_rent")), 9000);
    EXPECT_DOUBLE_EQ(shownAmount(identification.amount("fld_property_total_income")), 9500);
    EXPECT_FALSE(takesTyping(identification.amount("fld_property_rent")));
    EXPECT_FALSE(takesTyping(identification.amount("fld_property_total_income")));
}

TEST(TaxForm_T776New_tab2, a_used_percentage_sets_each_personal_portion)
{
    PageHarness<TaxForm_T776New_tab2, TaxData_T776New> expenses(2);
    expenses.type("fld_expense_1", "400");
    expenses.type("fld_expense_9", "1000");
    expenses.type("fld_personalexp_9", "900");
    expenses.check("fld_pportion_usepercent")->click();
    expenses.type("fld_pportion_percent", "25");
    expenses.recalculate(calculate);
    EXPECT_DOUBLE_EQ(shownAmount(expenses.amount("fld_personalexp_1")), 100);
    EXPECT_DOUBLE_EQ(shownAmount(expenses.amount("fld_personalexp_9")), 250);
    EXPECT_DOUBLE_EQ(shownAmount(expenses.amount("fld_expense_14")), 1400);
    EXPECT_DOUBLE_EQ(shownAmount(expenses.amount("fld_personalexp_14")), 350);
    EXPECT_TRUE(takesTyping(expenses.amount("fld_personalexp_9")));
    EXPECT_FALSE(takesTyping(expenses.amount("fld_expense_14")));
    EXPECT_FALSE(takesTyping(expenses.amount("fld_personalexp_14")));

    const struct
    {
        const char *typed;
        double shown;
    } bounds[] = {{"150", 100}, {"-5", 0}};
    for (const auto &c : bounds) {
        expenses.type("fld_pportion_percent", c.typed);
        expenses.recalculate(calculate);
        EXPECT_DOUBLE_EQ(shownAmount(expenses.amount("fld_pportion_percent")), c.shown) << c.typed;
    }
}

TEST(TaxForm_T776New_tab2, the_ownership_decides_which_lines_below_line_9369_take_typing)
{
    // Rent 10,000 and no expenses: line 9369 is 10,000.
    const struct
    {
        int ownership;
        bool overwrite;
        bool share, recapture, partner;
    } cases[] = {
        {TaxData_T776New::SoleProprietor, false, false, false, false},
        {TaxData_T776New::SoleProprietor, true, false, true, false},
        {TaxData_T776New::CoOwner, false, false, false, false},
        {TaxData_T776New::CoOwner, true, true, true, false},
        {TaxData_T776New::Partnership, false, false, false, true},
    };
    for (const auto &c : cases) {
        PageHarness<TaxForm_T776New_tab2, TaxData_T776New> expenses(2);
        expenses.form.fld_property_rows.row(1).income = 10000.0;
        expenses.form.fld_ownership = c.ownership;
        expenses.form.fld_ownership_percent = 40.0;
        expenses.recalculate(calculate);
        if (c.overwrite)
            expenses.check("fld_c_overwrite")->click();
        EXPECT_EQ(takesTyping(expenses.amount("fld_c")), c.share) << c.ownership;
        EXPECT_EQ(takesTyping(expenses.amount("fld_9947")), c.recapture) << c.ownership;
        EXPECT_EQ(takesTyping(expenses.amount("fld_9974")), c.partner) << c.ownership;
        EXPECT_EQ(takesTyping(expenses.amount("fld_9943")), c.partner) << c.ownership;
    }

    // A co-owner's typed share stands up to line 9369; above it the page says what was used.
    PageHarness<TaxForm_T776New_tab2, TaxData_T776New> expenses(2);
    expenses.form.fld_property_rows.row(1).income = 10000.0;
    expenses.form.fld_ownership = TaxData_T776New::CoOwner;
    expenses.form.fld_ownership_percent = 40.0;
    expenses.recalculate(calculate);
    EXPECT_DOUBLE_EQ(shownAmount(expenses.amount("fld_c")), 4000);
    expenses.check("fld_c_overwrite")->click();
    typeAsPerson(expenses.amount("fld_c"), QStringLiteral("12000"), Entry::Tab, Leave::Tab);
    expenses.recalculate(calculate);
    EXPECT_DOUBLE_EQ(shownAmount(expenses.amount("fld_c")), 10000);
    const auto *note = expenses.page.findChild<QLabel *>(QStringLiteral("lbl_typed_claim_note"));
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->text().contains(QStringLiteral("10,000.00 used, not 12,000.00 typed: a "
                                                     "co-owner's share is at most the income of "
                                                     "line 9369")))
        << note->text().toStdString();
    typeAsPerson(expenses.amount("fld_c"), QStringLiteral("3500"), Entry::Tab, Leave::Return);
    expenses.recalculate(calculate);
    EXPECT_DOUBLE_EQ(shownAmount(expenses.amount("fld_c")), 3500);
    EXPECT_TRUE(note->isHidden());
}

TEST(TaxForm_T776New_tab3, holds_the_whole_schedule_in_its_editors)
{
    TaxData_T776New rental;
    TaxForm_T776New_tab3 page(3, &rental, nullptr);
    // Area A 18 rows of 19 amounts and 2 override boxes, the two claim lines, the co-owner
    // option, Areas B to E (4 rows of 4 amounts and a text, and a total), land, the EPOP rows,
    // their total and the limit.
    EXPECT_EQ(countOf<DoubleLineEdit>(page), 424);
    EXPECT_EQ(countOf<StringLineEdit>(page) - countOf<DoubleLineEdit>(page), 32);
    EXPECT_EQ(countOf<StyledCheckBox>(page), 37);
    EXPECT_EQ(countOf<QRadioButton>(page), 2);
    EXPECT_EQ(countOf<QButtonGroup>(page), 1);
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_a_Rate_18")->m_nDecimals, 4);
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_epop_pcnt_8")->m_nDecimals, 4);
    EXPECT_EQ(page.findChild<StringLineEdit *>("fld_epop_id_1")->maxLength(), 20);
}

TEST(TaxForm_T776New_tab3, an_overridden_rate_and_the_home_use_show_their_bounds)
{
    PageHarness<TaxForm_T776New_tab3, TaxData_T776New> cca(3);
    // Class 8 at 20 % on an opening UCC of 1000: a claim of 200.
    cca.type("fld_a_1_1", "8");
    cca.type("fld_a_UCC1_1", "1000");
    cca.check("fld_ws_rate_overwrite_2")->click();
    cca.type("fld_a_Rate_2", "150");
    cca.type("fld_cca_usehome", "700");
    cca.recalculate(calculate);
    EXPECT_DOUBLE_EQ(shownAmount(cca.amount("fld_a_Rate_1")), 20);
    EXPECT_DOUBLE_EQ(shownAmount(cca.amount("fld_a_Claim_1")), 200);
    EXPECT_DOUBLE_EQ(shownAmount(cca.amount("fld_a_Rate_2")), 100);
    EXPECT_DOUBLE_EQ(shownAmount(cca.amount("fld_cca_usehome")), 200);
    EXPECT_DOUBLE_EQ(shownAmount(cca.amount("fld_a_cca")), 0);
    EXPECT_FALSE(takesTyping(cca.amount("fld_a_cca")));
}

TEST(TaxForm_T776New_tab3, a_claim_takes_typing_only_while_its_box_is_ticked)
{
    PageHarness<TaxForm_T776New_tab3, TaxData_T776New> cca(3);
    // Class 8 at 20 % on an opening UCC of 1000: at most 200, which rents of 1,000 cover.
    cca.form.fld_property_rows.row(1).income = 1000;
    cca.type("fld_a_1_1", "8");
    cca.type("fld_a_UCC1_1", "1000");
    expectClaimTypedOnlyOverItsBox(cca,
        calculate,
        "fld_ws_claim_overwrite_1",
        "fld_a_Claim_1",
        150,
        200,
        cca.form.row(5).claimOverride,
        "fld_a_Claim_5");
    EXPECT_FALSE(takesTyping(cca.amount("fld_a_Claim_6")));
}

TEST(TaxForm_T776New_tab3, a_typed_claim_the_loss_rule_lowers_says_why_and_keeps_the_rest)
{
    PageHarness<TaxForm_T776New_tab3, TaxData_T776New> cca(3);
    // Rents 10,000 less expenses 9,500: amount 8 = 500. Class 1 on 50,000 (at most 2,000),
    // class 8 on 5,000 (its 1,000 calculated).
    soleRental(cca.form, 10000, 9500, {{1, 50000}, {8, 5000}});
    cca.recalculate(calculateTwice);
    cca.check("fld_ws_claim_overwrite_1")->click();
    typeAsPerson(cca.amount("fld_a_Claim_1"), "2000", Entry::Tab, Leave::Return);
    cca.recalculate(calculateTwice);
    // 3,000 claimed against 500: class 8 gives its 1,000, the typed class 1 1,500 of its 2,000.
    EXPECT_DOUBLE_EQ(shownAmount(cca.amount("fld_a_Claim_1")), 500);
    EXPECT_DOUBLE_EQ(shownAmount(cca.amount("fld_a_End_1")), 49500);
    EXPECT_DOUBLE_EQ(shownAmount(cca.amount("fld_a_Claim_2")), 0);
    EXPECT_DOUBLE_EQ(shownAmount(cca.amount("fld_a_End_2")), 5000);
    EXPECT_DOUBLE_EQ(shownAmount(cca.amount("fld_a_cca")), 500);
    const auto *note = cca.page.findChild<QLabel *>("lbl_typed_claim_note");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(),
        "Row 1, CCA claim: 500.00 used, not 2,000.00 typed: the CCA may not create or increase a "
        "rental loss, so the rest stays in the row's UCC at the end of the year (column 19); the "
        "typed claim is kept and claimed again as far as the rents allow.");
}

TEST(TaxForm_T776New_tab3, a_typed_claim_the_loss_rule_lowers_stays_typed_and_comes_back)
{
    PageHarness<TaxForm_T776New_tab3, TaxData_T776New> cca(3);
    // Rents 10,000 less expenses 9,000: amount 8 = 1,000. Class 1 on 100,000 at 4 %: at most
    // 4,000; typed 3,000, of which the loss rule leaves 1,000 (column 19 99,000).
    soleRental(cca.form, 10000, 9000, {{1, 100000}});
    cca.recalculate(calculateTwice);
    cca.check("fld_ws_claim_overwrite_1")->click();
    typeAsPerson(cca.amount("fld_a_Claim_1"), "3000", Entry::ClickMiddle, Leave::Tab);
    cca.recalculate(calculateTwice);
    EXPECT_DOUBLE_EQ(cca.form.row(1).typedClaim.value, 3000);
    EXPECT_DOUBLE_EQ(shownAmount(cca.amount("fld_a_Claim_1")), 1000);
    EXPECT_DOUBLE_EQ(shownAmount(cca.amount("fld_a_End_1")), 99000);
    const QString lowered = "Row 1, CCA claim: 1,000.00 used, not 3,000.00 typed: the CCA may "
                            "not create or increase a rental loss, so the rest stays in the "
                            "row's UCC at the end of the year (column 19); the typed claim is "
                            "kept and claimed again as far as the rents allow.";
    const auto *note = cca.page.findChild<QLabel *>("lbl_typed_claim_note");
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text(), lowered);

    // The page opened again, as after a reopen, has no typing of its own to remember: the note
    // comes from the return.
    TaxForm_T776New_tab3 reopened(3, &cca.form, nullptr);
    reopened.syncData();
    EXPECT_EQ(reopened.findChild<QLabel *>("lbl_typed_claim_note")->text(), lowered);

    // Rents raised by 7,000: amount 8 = 8,000 covers the typed 3,000 (column 19 97,000).
    cca.form.fld_property_rows.row(1).income = 17000;
    cca.recalculate(calculateTwice);
    EXPECT_DOUBLE_EQ(shownAmount(cca.amount("fld_a_Claim_1")), 3000);
    EXPECT_DOUBLE_EQ(shownAmount(cca.amount("fld_a_End_1")), 97000);
    EXPECT_TRUE(note->isHidden());
}

TEST(TaxForm_T776New_tab3, the_epop_answer_sets_the_limit_and_percentages_total)
{
    PageHarness<TaxForm_T776New_tab3, TaxData_T776New> cca(3);
    cca.recalculate(calculate);
    EXPECT_DOUBLE_EQ(shownAmount(cca.amount("fld_epop_limit")), 1500000);

    cca.page.findChild<QRadioButton *>("fld_elect_105_0")->click();
    EXPECT_EQ(cca.form.fld_elect_105.value, 0);
    cca.type("fld_epop_pcnt_1", "40");
    cca.recalculate(calculate);
    EXPECT_DOUBLE_EQ(shownAmount(cca.amount("fld_epop_limit")), 600000);

    cca.type("fld_epop_pcnt_1", "60");
    cca.type("fld_epop_pcnt_2", "50");
    cca.recalculate(calculate);
    EXPECT_DOUBLE_EQ(shownAmount(cca.amount("fld_epop_pcnt_total")), 110);
    EXPECT_FALSE(takesTyping(cca.amount("fld_epop_pcnt_total")));
}
