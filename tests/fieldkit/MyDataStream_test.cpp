#include "CString.h"
#include "MyDataStream.h"

#include <QBuffer>
#include <QDate>

#include <gtest/gtest.h>

namespace {

QByteArray write(const std::function<void(MyDataStream &)> &body)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer);
    EXPECT_TRUE(ar.IsStoring());
    body(ar);
    return bytes;
}

} // namespace

TEST(MyDataStream, writes_scalars_little_endian)
{
    const QByteArray bytes = write(
        [](MyDataStream &ar) { ar << qint32(0x01020304) << static_cast<signed char>(-2) << 1.5; });
    EXPECT_EQ(bytes.toHex(), QByteArray("04030201fe000000000000f83f"));
}

TEST(MyDataStream, reads_back_what_was_written)
{
    const QByteArray bytes = write([](MyDataStream &ar) {
        ar << qint32(-7) << quint16(65535) << 2.25;
        ar.writeString(CString("Élodie"));
        ar.writeDate(QDate(2023, 12, 31));
        ar.writeDate(QDate());
    });
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    ASSERT_TRUE(ar.IsLoading());
    qint32 i = 0;
    quint16 u = 0;
    double d = 0;
    CString s;
    QDate date, none(2000, 1, 1);
    ar >> i >> u >> d;
    ar.readString(s);
    ar.readDate(date);
    ar.readDate(none);
    EXPECT_TRUE(ar.ok());
    EXPECT_EQ(i, -7);
    EXPECT_EQ(u, 65535);
    EXPECT_EQ(d, 2.25);
    EXPECT_EQ(s, CString("Élodie"));
    EXPECT_EQ(date, QDate(2023, 12, 31));
    EXPECT_FALSE(none.isValid());
}

TEST(MyDataStream, a_short_read_sticks_and_yields_zero)
{
    QByteArray bytes("\x01\x02", 2);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    qint32 v = 99;
    ar >> v;
    EXPECT_EQ(v, 0);
    EXPECT_EQ(ar.status(), MyDataStream::ReadPastEnd);
    qint32 next = 5;
    ar >> next;
    EXPECT_EQ(next, 0);
    EXPECT_FALSE(ar.ok());
}

TEST(MyDataStream, rejects_lengths_and_counts_a_file_cannot_hold)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"negative length", QByteArray::fromHex("ffffffff")},
        {"length beyond the data", QByteArray::fromHex("10000000414243")},
        {"length above the cap", QByteArray::fromHex("00000010") + QByteArray(64, 'x')},
    };
    for (const Case &c : cases) {
        QByteArray bytes = c.bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        MyDataStream ar(&buffer);
        CString s("kept?");
        EXPECT_FALSE(ar.readString(s, 1024)) << c.name;
        EXPECT_TRUE(s.IsEmpty()) << c.name;
        EXPECT_EQ(ar.status(), MyDataStream::ReadCorruptData) << c.name;
    }

    QByteArray count = QByteArray::fromHex("0d000000");
    QBuffer buffer(&count);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    qint32 n = 0;
    EXPECT_FALSE(ar.readCount(n, 12));
    EXPECT_EQ(n, 0);
}

TEST(MyDataStream, an_impossible_date_marks_the_stream_damaged)
{
    QByteArray bytes = QByteArray::fromHex("d3b03401"); // 20230355: 55 March
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    QDate d;
    EXPECT_FALSE(ar.readDate(d));
    EXPECT_FALSE(d.isValid());
    EXPECT_EQ(ar.status(), MyDataStream::ReadCorruptData);
}
