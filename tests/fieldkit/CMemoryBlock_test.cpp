#include "CMemoryBlock.h"
#include "CString.h"
#include "MyDataStream.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

QByteArray archived(const CMemoryBlock &block)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer, true);
    block.WriteToT1BarcodeArchive(ar);
    EXPECT_TRUE(ar.ok());
    return bytes;
}

} // namespace

TEST(CMemoryBlock, appends_texts_without_terminator_and_raw_bytes_as_given)
{
    CMemoryBlock block;
    EXPECT_TRUE(block.isEmpty());
    block.Append("01");
    block.Append(CString("2023"));
    block.Append("\0\x01z", 3);
    block.Append(static_cast<const char *>(nullptr));
    block.Append("ignored", 0);
    EXPECT_EQ(block.bytes(), QByteArray("012023\0\x01z", 9));
    EXPECT_EQ(block.size(), 9);

    block.Init();
    EXPECT_EQ(block.size(), 0);
}

TEST(CMemoryBlock, archives_as_a_little_endian_length_then_the_bytes)
{
    CMemoryBlock block;
    block.Append("-EOD");
    EXPECT_EQ(archived(block), QByteArray("\x04\x00\x00\x00-EOD", 8));

    CMemoryBlock empty;
    EXPECT_EQ(archived(empty), QByteArray("\x00\x00\x00\x00", 4));

    CMemoryBlock large;
    const QByteArray payload(300, 'b');
    large.Append(payload.constData(), payload.size());
    EXPECT_EQ(archived(large), QByteArray("\x2c\x01\x00\x00", 4) + payload);
}
