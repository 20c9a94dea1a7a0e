#include "DoubleLineEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

TEST(DoubleLineEdit, shows_amounts_with_its_decimals_and_no_grouping)
{
    struct Row
    {
        double value;
        int decimals;
        const char *shown;
    };
    const Row rows[] = {
        {1234567.891, 2, "1234567.89"},
        {0.0, 2, "0.00"},
        {-0.001, 2, "0.00"},
        {-12.5, 2, "-12.50"},
        {0.0505, 4, "0.0505"},
        {11.6, 0, "12"},
        {NAN, 2, "0.00"},
        // Halves go up in size by the decimal the amount stands for (held as 10809.75499...).
        {10809.755, 2, "10809.76"},
        {-43800.655, 2, "-43800.66"},
        {2.5, 0, "3"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(DoubleLineEdit::formatAmount(row.value, row.decimals), row.shown) << row.value;
}

TEST(DoubleLineEdit,
    reads_digits_one_point_a_leading_minus_a_dollar_sign_and_ignores_blanks_and_commas)
{
    struct Row
    {
        const char *typed;
        bool ok;
        double value;
    };
    const Row rows[] = {
        {"1,234.50", true, 1234.5},
        {" 12 345 ", true, 12345.0},
        {"-7.25", true, -7.25},
        {".5", true, 0.5},
        {"42.", true, 42.0},
        {"", true, 0.0},
        {"   ", true, 0.0},
        {"1.2.3", false, 0.0},
        {"12a", false, 0.0},
        {"--5", false, 0.0},
        {"5-", false, 0.0},
        {"1e5", false, 0.0},
        {"$62,000", true, 62000.0},
        {"$62000", true, 62000.0},
        {"-$7.25", true, -7.25},
        {"62,000.50 $", true, 62000.5},
        {"$", false, 0.0},
        {"$$10", false, 0.0},
        {"10$5", false, 0.0},
        {"abc", false, 0.0},
        {"-", false, 0.0},
    };
    for (const Row &row : rows) {
        double value = -99.0;
        EXPECT_EQ(DoubleLineEdit::parseAmount(row.typed, value), row.ok) << row.typed;
        EXPECT_EQ(value, row.ok ? row.value : -99.0) << row.typed;
    }
}

TEST(DoubleLineEdit, every_name_of_the_decimals_and_of_the_line_id_reaches_the_same_member)
{
    DoubleLineEdit edit;
    EXPECT_EQ(edit.m_nDecimals, 2);
    edit.nDecimals = 4;
    EXPECT_EQ(edit.decimals, 4);
    edit.m_decimals = 0;
    EXPECT_EQ(edit.m_nDecimals, 0);
    edit.setValue(2.4);
    EXPECT_EQ(edit.text(), "2");

    // A page may override the canonical setter; every other name goes through it.
    struct Counting : DoubleLineEdit
    {
        void setLineNumber(int line) override
        {
            ++calls;
            DoubleLineEdit::setLineNumber(line);
        }
        int calls = 0;
    } counting;
    counting.setWorksheetId(1);
    counting.setWorksheetLine(2);
    counting.setLineId(3);
    counting.setLineCode(4);
    counting.setFormLine(31400);
    EXPECT_EQ(counting.calls, 5);
    EXPECT_EQ(counting.getLineNumber(), 31400);
}

TEST(DoubleLineEdit, a_designer_form_sets_the_line_through_the_line_number_property)
{
    DoubleLineEdit edit;
    ASSERT_TRUE(edit.setProperty("lineNumber", 25600));
    EXPECT_EQ(edit.getLineNumber(), 25600);
    EXPECT_EQ(edit.property("lineNumber").toInt(), 25600);
}

TEST(DoubleLineEdit, typing_after_a_click_or_a_tab_replaces_the_amount_shown)
{
    QWidget window;
    auto *before = new QLineEdit(&window);
    auto *amount = new DoubleLineEdit(&window);
    amount->move(0, 40);
    amount->setValue(0.0);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // A click into "0.00", then 123: the amount is 123, not 1230.
    QTest::mouseClick(amount, Qt::LeftButton, Qt::NoModifier, QPoint(amount->width() - 4, 8));
    ASSERT_TRUE(amount->hasFocus());
    QTest::keyClicks(amount, QStringLiteral("123"));
    double value = 0.0;
    ASSERT_TRUE(amount->value(value));
    EXPECT_DOUBLE_EQ(value, 123.0);

    // Tabbing in from the editor before selects the whole amount as well.
    before->setFocus();
    amount->setValue(45.5);
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(amount->hasFocus());
    QTest::keyClicks(amount, QStringLiteral("7"));
    ASSERT_TRUE(amount->value(value));
    EXPECT_DOUBLE_EQ(value, 7.0);
}
