// The CCA pages of the business and fishing statements come from one builder.
#include "TaxForm_T2121New_CCAPage1.h"
#include "TaxForm_T2121New_CCAPage2.h"
#include "TaxForm_T2125_New_tab4.h"
#include "TaxForm_T2125_New_tab5.h"

#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"

#include "DoubleLineEdit.h"
#include "PageHarness.h"
#include "PageInput.h"
#include "PersonTyping.h"
#include "RecordingMessageHandler.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

size_t boundKeys(const FieldBinder &page)
{
    return page.bindings().size();
}

template <class Page, class Statement>
void expectKeys(Statement &statement, size_t keys)
{
    Page page("Page", &statement, nullptr);
    page.syncData();
    EXPECT_EQ(boundKeys(page), keys);
    for (DoubleLineEdit *edit : page.template findChildren<DoubleLineEdit *>()) {
        if (edit->objectName().startsWith("fld_a_Rate_")) {
            EXPECT_EQ(edit->m_nDecimals, 4) << edit->objectName().toStdString();
        }
    }
    // Area A's override ticks stand under their column's caption, with no text of their own.
    const auto ticks = page.template findChildren<QCheckBox *>();
    for (QCheckBox *box : ticks)
        EXPECT_EQ(box->text(), QString()) << box->objectName().toStdString();
    QStringList captions;
    for (const QLabel *label : page.template findChildren<QLabel *>())
        captions << label->text();
    if (!ticks.isEmpty()) {
        EXPECT_TRUE(captions.contains("Own rate"));
        EXPECT_TRUE(captions.contains("Own claim"));
    }
}

} // namespace

TEST(StatementCcaPage, each_page_binds_its_areas)
{
    TaxData_T2125_New business(Form::T2125);
    TaxData_T2121New fishing;
    // Area A 378 + 2 claim lines; Area B 8 or 4 rows of 5 and its total.
    expectKeys<TaxForm_T2125_New_tab4>(business, 421);
    expectKeys<TaxForm_T2121New_CCAPage1>(fishing, 401);
    // Areas C to E, their totals, land, the EPOP question, 8 rows of 3, total and limit.
    expectKeys<TaxForm_T2125_New_tab5>(business, 152);
    expectKeys<TaxForm_T2121New_CCAPage2>(fishing, 92);
}

TEST(StatementCcaPage, the_epop_question_stores_0_for_yes_and_1_for_no)
{
    TaxData_T2121New fishing;
    TaxForm_T2121New_CCAPage2 page(5, &fishing, nullptr);
    page.syncData();
    EXPECT_EQ(fishing.fld_elect_105.value, -1);
    page.findChild<QRadioButton *>("fld_elect_105_1")->click();
    EXPECT_EQ(fishing.fld_elect_105.value, 1);
    page.findChild<QRadioButton *>("fld_elect_105_0")->click();
    EXPECT_EQ(fishing.fld_elect_105.value, 0);
}

TEST(StatementCcaPage, a_calculated_rate_shows_on_the_page)
{
    TaxData_T2125_New business(Form::T2125);
    TaxForm_T2125_New_tab4 page(4, &business, nullptr);
    page.syncData();
    business.row(3).classNumber = 8;
    business.row(3).rateOverride.value = 1;
    business.row(3).rate = 150;
    business.Calculate01();
    page.GetDataFromDoc();
    EXPECT_DOUBLE_EQ(shownAmount(page.findChild<DoubleLineEdit *>("fld_a_Rate_3")), 100);
    EXPECT_TRUE(page.findChild<QCheckBox *>("fld_ws_rate_overwrite_3")->isChecked());
}

// A class number is a number, not an amount: it shows as typed (10.1, 8), never 10.00; the
// amounts beside it keep their cents.
TEST(StatementCcaPage, a_class_number_shows_as_a_number_not_an_amount)
{
    TaxData_T2125_New business(Form::T2125);
    TaxForm_T2125_New_tab4 page(4, &business, nullptr);
    page.syncData();
    page.show();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    auto *classBox = page.findChild<DoubleLineEdit *>("fld_a_1_1");
    ASSERT_NE(classBox, nullptr);
    EXPECT_EQ(classBox->text(), "0");

    QTest::mouseClick(classBox, Qt::LeftButton, {}, classBox->rect().center());
    QTest::keyClicks(classBox, "10.1");
    QTest::keyClick(classBox, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(business.row(1).classNumber.value, 10.1);
    EXPECT_EQ(classBox->text(), "10.1");

    business.row(2).classNumber = 8;
    page.GetDataFromDoc();
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_a_1_2")->text(), "8");
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_b_1_1")->text(), "0");
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_a_UCC1_1")->text(), "0.00");
}

TEST(StatementCcaPage, tab_goes_along_a_class_row_and_a_class_the_table_lacks_is_refused)
{
    RecordingMessageHandler messages;
    TaxData_T2125_New business(Form::T2125);
    TaxForm_T2125_New_tab4 page(4, &business, nullptr);
    page.syncData();
    auto *classBox = page.findChild<DoubleLineEdit *>("fld_a_1_1");
    ASSERT_NE(classBox, nullptr);

    // Class, opening UCC and additions of row 1, one Tab after another.
    typeAsPerson(classBox, "8", Entry::ClickMiddle, Leave::Tab);
    typeKeys("1000");
    leaveBox(Leave::Tab);
    typeKeys("2400");
    leaveBox(Leave::Tab);
    EXPECT_DOUBLE_EQ(business.row(1).classNumber.value, 8);
    EXPECT_DOUBLE_EQ(business.row(1).uccStart.value, 1000);
    EXPECT_DOUBLE_EQ(business.row(1).additions.value, 2400);
    EXPECT_TRUE(messages.calls.isEmpty());
    // Area B likewise: the class, then the property's details.
    typeAsPerson(page.findChild<DoubleLineEdit *>("fld_b_1_1"), "8", Entry::ClickMiddle);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "fld_b_2_1");

    const struct
    {
        const char *typed;
        double kept;
    } cases[] = {
        {"2400", 8},
        {"99", 8},
        {"10.1", 10.1},
        // The zero-emission vehicle classes end the table.
        {"54", 54},
        {"57", 54},
        {"56", 56},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const int said = messages.calls.size();
        typeAsPerson(classBox, c.typed, Entry::Tab, Leave::Return);
        EXPECT_DOUBLE_EQ(business.row(1).classNumber.value, c.kept);
        EXPECT_DOUBLE_EQ(shownAmount(classBox), c.kept);
        const bool refused = c.kept != std::atof(c.typed);
        ASSERT_EQ(messages.calls.size(), said + (refused ? 1 : 0));
        if (refused) {
            EXPECT_EQ(messages.calls.last().title, "Class not accepted");
            EXPECT_TRUE(messages.calls.last().text.startsWith(
                QStringLiteral("\"%1\" is not a capital cost allowance class").arg(c.typed)))
                << messages.calls.last().text.toStdString();
        }
    }
}

// A zero-emission vehicle row's column 14 is its additions times the class's relevant factor:
// the calculation's, so the box takes no typing there, and again once the class is another.
TEST(StatementCcaPage, a_zero_emission_row_takes_no_typed_adjustment)
{
    TaxData_T2125_New business(Form::T2125);
    TaxForm_T2125_New_tab4 page(4, &business, nullptr);
    page.syncData();
    auto *classBox = page.findChild<DoubleLineEdit *>("fld_a_1_1");
    auto *adjustment = page.findChild<DoubleLineEdit *>("fld_a_AdjAIIP_1");
    ASSERT_TRUE(classBox && adjustment);
    EXPECT_TRUE(takesTyping(adjustment));

    typeAsPerson(classBox, "55", Entry::ClickMiddle, Leave::Tab);
    business.row(1).additions = 80000;
    business.row(1).additionsAiip = 80000;
    business.Calculate01();
    page.GetDataFromDoc();
    // 14 = 80,000 x 1.5 = 120,000.
    EXPECT_DOUBLE_EQ(shownAmount(adjustment), 120000);
    EXPECT_FALSE(takesTyping(adjustment));

    typeAsPerson(classBox, "43.1", Entry::ClickMiddle, Leave::Tab);
    business.Calculate01();
    page.GetDataFromDoc();
    EXPECT_TRUE(takesTyping(adjustment));
}
