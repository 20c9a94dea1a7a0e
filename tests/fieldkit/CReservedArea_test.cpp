#include "CReservedArea.h"

#include "MyDataStream.h"

#include <QBuffer>

#include <gtest/gtest.h>

TEST(CReservedArea, round_trips_its_strings)
{
    CReservedArea written;
    written.SetString(1, CString("$h$salt$0123abcdef"));
    written.SetString(2, CString("QUILL2023FORMAT"));
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        MyDataStream ar(&buffer);
        written.writeToArchive(ar);
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    CReservedArea read;
    ASSERT_TRUE(read.readFromArchive(ar));
    EXPECT_EQ(read.GetString(1), written.GetString(1));
    EXPECT_EQ(read.GetString(2), written.GetString(2));
    EXPECT_TRUE(read.GetString(3).IsEmpty());
    EXPECT_TRUE(read.GetString(0).IsEmpty()); // out of range
}

TEST(CReservedArea, a_damaged_area_leaves_it_empty)
{
    QByteArray bytes = QByteArray::fromHex("02000000"
                                           "05000000"
                                           "4142"); // 2 strings, "AB" cut short
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    CReservedArea read;
    read.SetString(2, CString("stale"));
    EXPECT_FALSE(read.readFromArchive(ar));
    EXPECT_TRUE(read.GetString(2).IsEmpty());
}
