#include "CPersonalSettings.h"

#include "MyDataStream.h"

#include <QBuffer>

#include <gtest/gtest.h>

TEST(CPersonalSettings, writes_its_version_and_five_values_and_reads_them_back)
{
    CPersonalSettings written;
    written.m_nCurrentSide = 1;
    written.m_nFilerForm = 93;
    written.m_nSpouseForm = 1;
    written.m_nFilerItem = 104;
    written.m_nSpouseItem = 117;
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        MyDataStream ar(&buffer);
        written.Serialize(ar);
    }
    EXPECT_EQ(bytes.toHex(),
        QByteArray("01000000"
                   "01000000"
                   "5d000000"
                   "01000000"
                   "68000000"
                   "75000000"));

    // The reader skips whatever version it finds.
    bytes.replace(0, 4, QByteArray::fromHex("07000000"));
    CPersonalSettings read;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    read.Serialize(ar);
    EXPECT_EQ(read.m_nCurrentSide, 1);
    EXPECT_EQ(read.m_nFilerForm, 93);
    EXPECT_EQ(read.m_nSpouseItem, 117);
}

TEST(CPersonalSettings, a_short_record_leaves_the_settings_as_they_were)
{
    QByteArray bytes = QByteArray::fromHex("01000000"
                                           "01000000"
                                           "5d000000");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    CPersonalSettings read;
    read.Serialize(ar);
    EXPECT_FALSE(ar.ok());
    EXPECT_EQ(read.m_nCurrentSide, 0);
    EXPECT_EQ(read.m_nFilerForm, 0);
}
