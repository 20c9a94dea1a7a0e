#include "TblMdlSch3ExtraShares.h"

#include "CTaxData_Schedule_3.h"
#include "MathUtils.h"
#include "RecordingMessageHandler.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using Column = TblMdlSch3ExtraShares::Column;

TEST(TblMdlSch3ExtraShares, amounts_show_two_decimals_with_a_point_and_no_grouping)
{
    struct Case
    {
        double value;
        const char *text;
    };
    const Case cases[] = {{987.5, "987.50"},
        {-12.0, "-12.00"},
        {0.0, "0.00"},
        {-0.0, "0.00"},
        {1234567.891, "1234567.89"},
        {100.0, "100.00"}};
    for (const Case &c : cases) {
        QString text = QStringLiteral("stale");
        toAmountString(c.value, text);
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.value;
    }
}

class TblMdlSch3ExtraSharesEdits : public testing::Test
{
protected:
    void SetUp() override
    {
        form.AllocateMoreEquityEntries(2);
        Type_MoreEquityEntryStruct &second = form.moreEquityEntry(1);
        second.fld_num = 100.0;
        second.fld_name = "Acme";
        second.fld_year = "2019";
        second.fld_disposition = 1000.0;
        form.CalculateBeforeLine193();
    }
    QString shown(int row, Column column) const
    {
        return model.data(model.index(row, column)).toString();
    }

    CTaxData_Schedule_3 form;
    TblMdlSch3ExtraShares model {&form, nullptr};
};

TEST_F(TblMdlSch3ExtraSharesEdits, shows_each_row_under_its_headers)
{
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 8);
    const char *headers[] = {"",
        "Num. Shares",
        "Name",
        "Acq. Year",
        "Disposition (Selling Price)",
        "Costbase (buying price)",
        "Expenses",
        "Net Gain (Loss)"};
    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(),
            QString::fromLatin1(headers[column]));
    EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
    EXPECT_EQ(shown(1, Column::RowNumber), QStringLiteral("2"));
    EXPECT_EQ(shown(1, Column::NumShares), QStringLiteral("100.00"));
    EXPECT_EQ(shown(1, Column::Name), QStringLiteral("Acme"));
    EXPECT_EQ(shown(1, Column::AcquisitionYear), QStringLiteral("2019"));
    EXPECT_EQ(shown(1, Column::Gain), QStringLiteral("1000.00"));
    EXPECT_EQ(shown(0, Column::Disposition), QStringLiteral("0.00"));
    EXPECT_FALSE(model.data(model.index(1, Column::Name), Qt::ToolTipRole).isValid());
    for (int column = 0; column < 8; ++column) {
        const bool editable = column != Column::RowNumber && column != Column::Gain;
        EXPECT_EQ(bool(model.flags(model.index(0, column)) & Qt::ItemIsEditable), editable)
            << column;
    }
}

TEST_F(TblMdlSch3ExtraSharesEdits, a_cost_base_edit_recalculates_the_gain_and_announces_the_row)
{
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(model.setData(model.index(1, Column::Costbase), QStringLiteral("400")));
    // Gain 1000 - 400 = 600; both lines 13199 and 13200 follow at 100 %.
    EXPECT_EQ(shown(1, Column::Gain), QStringLiteral("600.00"));
    EXPECT_DOUBLE_EQ(form.fld_13199.value, 1000.0);
    EXPECT_DOUBLE_EQ(form.fld_13200.value, 600.0);
    ASSERT_EQ(changed.size(), 1);
    const QModelIndex from = changed.front().at(0).value<QModelIndex>();
    const QModelIndex to = changed.front().at(1).value<QModelIndex>();
    EXPECT_EQ(from, model.index(1, Column::NumShares));
    EXPECT_EQ(to, model.index(1, Column::Gain));
}

TEST_F(TblMdlSch3ExtraSharesEdits, edits_store_plain_numbers_and_texts_that_fit_their_fields)
{
    struct Case
    {
        Column column;
        QString typed;
        QString shown;
    };
    const Case cases[] = {
        {Column::Disposition, QStringLiteral("abc"), QStringLiteral("0.00")},
        {Column::Disposition, QStringLiteral("1,000"), QStringLiteral("0.00")},
        {Column::Expenses, QStringLiteral(" 12.5 "), QStringLiteral("12.50")},
        {Column::Name, QString(60, QLatin1Char('N')), QString(40, QLatin1Char('N'))},
        {Column::AcquisitionYear, QStringLiteral("2019-2020-2021"), QStringLiteral("2019-2020-20")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_TRUE(model.setData(model.index(1, c.column), c.typed));
        EXPECT_EQ(shown(1, c.column), c.shown);
    }
    EXPECT_FALSE(model.setData(model.index(1, Column::Gain), QStringLiteral("5")));
    EXPECT_FALSE(model.setData(model.index(1, Column::RowNumber), QStringLiteral("5")));
    EXPECT_FALSE(model.setData(model.index(1, Column::Name), QStringLiteral("x"), Qt::DisplayRole));
    EXPECT_FALSE(model.setData(model.index(5, Column::Name), QStringLiteral("x")));
}

TEST_F(TblMdlSch3ExtraSharesEdits, an_amount_out_of_range_is_refused_with_a_message)
{
    RecordingMessageHandler messages;
    ASSERT_TRUE(model.setData(model.index(1, Column::Disposition), QStringLiteral("250")));
    for (const char *typed : {"1e13", "-1000000000000", "inf"}) {
        SCOPED_TRACE(typed);
        EXPECT_FALSE(
            model.setData(model.index(1, Column::Disposition), QString::fromLatin1(typed)));
        EXPECT_EQ(shown(1, Column::Disposition), QStringLiteral("250.00"));
    }
    ASSERT_EQ(messages.calls.size(), 3);
    EXPECT_EQ(messages.calls[0].text, QString::fromLatin1(kAmountRangeText));
    // A name is a text, whatever it reads like.
    EXPECT_TRUE(model.setData(model.index(1, Column::Name), QStringLiteral("1e13")));
    EXPECT_EQ(messages.calls.size(), 3);
}
