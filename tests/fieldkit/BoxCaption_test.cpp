// What a message calls a box: the labels before it on its row of the page, each once.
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
