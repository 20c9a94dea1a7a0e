// What a message calls a box: the labels before it on its row of the page, each once, or what
// stands above it where nothing does.
#include "BoxCaption.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

TEST(BoxCaption, the_labels_before_a_box_on_its_grid_row_name_it_each_once)
{
    QWidget page;
    auto *grid = new QGridLayout(&page);
    // A label spanning two columns stands at both: "Exchange rate Exchange rate" before.
    grid->addWidget(new QLabel(QStringLiteral("Exchange rate:")), 0, 0, 1, 2);
    auto *rate = new QLineEdit;
    grid->addWidget(rate, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("16")), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Gross income")), 1, 1);
    auto *income = new QLineEdit;
    grid->addWidget(income, 1, 2);
    EXPECT_EQ(boxCaption(rate).toStdString(), "Exchange rate");
    EXPECT_EQ(boxCaption(income).toStdString(), "16 Gross income");
}

TEST(BoxCaption, a_box_with_nothing_before_it_is_named_by_the_caption_above_it_in_its_column)
{
    QWidget page;
    auto *grid = new QGridLayout(&page);
    // A caption on its own row over the box and its line number, as the child care form has.
    grid->addWidget(
        new QLabel(QStringLiteral("Line 10 multiplied by the number of weeks")), 0, 1, 1, 3);
    grid->addWidget(new QLabel(QString()), 1, 0);
    auto *weeks = new QLineEdit;
    grid->addWidget(weeks, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("11")), 1, 3);
    // A table: the heading of the column, past the boxes of the rows above.
    grid->addWidget(new QLabel(QStringLiteral("Rate (%)")), 2, 2);
    grid->addWidget(new QLineEdit, 3, 2);
    auto *secondRate = new QLineEdit;
    grid->addWidget(secondRate, 4, 2);
    EXPECT_EQ(boxCaption(weeks).toStdString(), "Line 10 multiplied by the number of weeks");
    EXPECT_EQ(boxCaption(secondRate).toStdString(), "Rate (%)");
}
