/*
 * Stores values through MyDataStream and loads them back, checking both the exact bytes and what
 * happens when the bytes are short or damaged. Most tests get their bytes from the write helper,
 * then open a loading stream on them and read in the order of writing, since nothing in the data
 * names a value's type. Failures show in the stream's status rather than as exceptions, and the
 * variables read into often start with a telltale value, so that a failed read must be seen to
 * reset them. Later tests repeat this over files, pipes, bare byte arrays and blocks nested in
 * another stream.
 */
#include "CString.h"
#include "MyDataStream.h"

#include <QBuffer>
#include <QDate>
#include <QProcess>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace {

// Runs body on a storing stream over a fresh buffer and returns the bytes. The stream takes its
// direction from the buffer's open mode. It is still in scope at the return, so the helper counts
// on stored bytes reaching the array as they are written.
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

// A sequential device that holds bytes: what "cat" gave back.
bool passThroughPipe(QProcess &pipe, const QByteArray &bytes)
{
    pipe.start(QStringLiteral("cat"), QStringList());
    if (!pipe.waitForStarted())
        return false;
    pipe.write(bytes);
    // Without this, cat would keep waiting for more input and waitForFinished would run into its
    // timeout. What cat printed stays readable in the QProcess after it has ended.
    pipe.closeWriteChannel();
    return pipe.waitForFinished();
}

} // namespace

TEST(MyDataStream, writes_scalars_little_endian)
{
    const QByteArray bytes = write(
        [](MyDataStream &ar) { ar << qint32(0x01020304) << static_cast<signed char>(-2) << 1.5; });
    // Thirteen bytes: 0x01020304 gives 04 03 02 01, -2 gives fe, and 1.5, which is
    // 0x3FF8000000000000 as a double, gives six zero bytes, then f8 3f.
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
    // none starts as a valid date, so only a real read of the stored null date can make it
    // invalid.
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
    // The length is passed so that the array holds just these two bytes, half of what a qint32
    // needs.
    QByteArray bytes("\x01\x02", 2);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    qint32 v = 99;
    ar >> v;
    EXPECT_EQ(v, 0);
    EXPECT_EQ(ar.status(), MyDataStream::ReadPastEnd);
    // The first failure sticks: this later read also yields 0 in place of the 5.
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
    // Each length is four little-endian bytes: ffffffff is -1; 10000000 is 16 with only three
    // bytes after it; 00000010 is 268,435,456, far above the cap of 1024 passed below.
    const Case cases[] = {
        {"negative length", QByteArray::fromHex("ffffffff")},
        {"length beyond the data", QByteArray::fromHex("10000000414243")},
        {"length above the cap", QByteArray::fromHex("00000010") + QByteArray(64, 'x')},
    };
    for (const Case &c : cases) {
        // QBuffer needs an array it may modify, and the case is const, hence the copy.
        QByteArray bytes = c.bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        MyDataStream ar(&buffer);
        // Starts filled, so the check for an empty string proves that a refused read clears its
        // target.
        CString s("kept?");
        EXPECT_FALSE(ar.readString(s, 1024)) << c.name;
        EXPECT_TRUE(s.IsEmpty()) << c.name;
        EXPECT_EQ(ar.status(), MyDataStream::ReadCorruptData) << c.name;
    }

    // A count of 13 against a limit of 12, so one too many is already refused.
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
    // The bytes are 0x0134B0D3 in little-endian order; a date is held as one number, year x 10000
    // + month x 100 + day.
    QByteArray bytes = QByteArray::fromHex("d3b03401"); // 20230355: 55 March
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    QDate d;
    EXPECT_FALSE(ar.readDate(d));
    EXPECT_FALSE(d.isValid());
    EXPECT_EQ(ar.status(), MyDataStream::ReadCorruptData);
}

// Loading decodes from memory: the same values come from a file, a buffer read from the middle,
// and a sequential device, and the device is left just after what was read.
TEST(MyDataStream, reads_alike_from_a_file_a_buffer_part_and_a_pipe_and_leaves_the_position)
{
    const QByteArray bytes = write([](MyDataStream &ar) {
        ar << qint32(11) << qint32(-12) << 3.75;
        ar.writeString(CString("Zoë"));
        // Read last, this value comes out as 99 only if the string before it consumed exactly its
        // own bytes.
        ar << qint32(99);
    });
    auto readAll = [](MyDataStream &ar) {
        qint32 a = 0, b = 0, last = 0;
        double d = 0;
        CString s;
        ar >> a >> b >> d;
        ar.readString(s);
        ar >> last;
        EXPECT_TRUE(ar.ok());
        EXPECT_TRUE(ar.atEnd());
        EXPECT_EQ(a, 11);
        EXPECT_EQ(b, -12);
        EXPECT_EQ(d, 3.75);
        EXPECT_EQ(s, CString("Zoë"));
        EXPECT_EQ(last, 99);
    };

    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(bytes);
    // Writing left the position at the end, where nothing could be read.
    file.seek(0);
    {
        // The file is open for both reading and writing, so the direction is given: false loads,
        // true stores. The inner scope ends the stream before the file's position is checked.
        MyDataStream ar(&file, false);
        readAll(ar);
    }
    EXPECT_EQ(file.pos(), bytes.size());

    QByteArray prefixed = QByteArray("xyz") + bytes;
    QBuffer buffer(&prefixed);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(3);
    {
        MyDataStream ar(&buffer, false);
        qint32 first = 0;
        ar >> first;
        EXPECT_EQ(first, 11);
        // Remaining bytes are counted from the current position: the three prefix bytes do not
        // matter and the four of the first value are gone. Peeking then shows the next four
        // without consuming them, so the buffer ends at 3 + 4 = 7.
        EXPECT_EQ(ar.bytesRemaining(), bytes.size() - 4);
        EXPECT_EQ(ar.peek(4), bytes.mid(4, 4));
    }
    EXPECT_EQ(buffer.pos(), 7);

    QProcess pipe;
    ASSERT_TRUE(passThroughPipe(pipe, bytes));
    MyDataStream ar(&pipe, false);
    readAll(ar);
}

// Storing appends to a buffer's bytes in place, visible at once; a buffer written from its
// middle is overwritten as a device would be.
TEST(MyDataStream, stores_into_a_buffer_at_its_end_or_over_its_middle)
{
    QByteArray bytes("ab");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    buffer.seek(2);
    {
        MyDataStream ar(&buffer, true);
        ar << qint32(0x01020304);
        // Checked while the stream is still alive, so the bytes cannot be waiting for its
        // destructor.
        EXPECT_EQ(bytes, QByteArray("ab\x04\x03\x02\x01", 6));
    }
    EXPECT_EQ(buffer.pos(), 6);

    buffer.seek(1);
    {
        MyDataStream ar(&buffer, true);
        ar << quint16(0x4142);
    }
    // 0x4142 is stored as 'B', 'A' over the 'b' and the 0x04 at positions 1 and 2; the size stays
    // 6.
    EXPECT_EQ(bytes, QByteArray("aBA\x03\x02\x01", 6));
}

// A record's body is read and written without a device; it must speak exactly the device
// stream's bytes, and an empty text must still read back as an empty, not a missing, text.
TEST(MyDataStream, a_record_body_without_a_device_matches_the_device_stream)
{
    const auto body = [](MyDataStream &ar) {
        ar << qint32(-7) << 2.25;
        ar.writeString(CString("Élodie"));
        ar.writeString(CString(""));
        ar.writeDate(QDate(2023, 12, 31));
    };
    const QByteArray viaDevice = write(body);
    // The array is not empty at the start, which shows that the stream appends and leaves existing
    // bytes alone.
    QByteArray direct("x");
    {
        MyDataStream ar(&direct);
        ASSERT_TRUE(ar.IsStoring());
        body(ar);
        EXPECT_TRUE(ar.ok());
    }
    EXPECT_EQ(direct, "x" + viaDevice);

    MyDataStream in(viaDevice);
    ASSERT_TRUE(in.IsLoading());
    qint32 i = 0;
    double d = 0;
    CString name, empty("not read");
    QDate date;
    in >> i >> d;
    in.readString(name);
    in.readString(empty);
    in.readDate(date);
    EXPECT_TRUE(in.ok());
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(i, -7);
    EXPECT_EQ(d, 2.25);
    EXPECT_EQ(name, CString("Élodie"));
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(empty.toQString().isNull());
    EXPECT_EQ(date, QDate(2023, 12, 31));

    // A body cut short is damaged, and stays so.
    MyDataStream cut(viaDevice.left(10));
    // The integer takes four of the ten bytes, leaving six where the double needs eight.
    cut >> i >> d;
    EXPECT_EQ(cut.status(), MyDataStream::ReadPastEnd);
    cut.readString(name);
    EXPECT_FALSE(cut.ok());
    EXPECT_TRUE(name.IsEmpty());
}

// A record is read as a block inside the file's bytes: its reads stop at the block's end, the
// file reads on after it, and a length the file cannot hold fails the file, from memory as from
// a pipe.
TEST(MyDataStream, a_block_reads_in_place_and_never_beyond_its_length)
{
    // Lays out a length, a body of 4 + 8 = 12 bytes and a trailing 77. The length is a parameter
    // so that it can disagree with the body.
    const auto file = [](qint32 length) {
        return write([length](MyDataStream &ar) {
            ar << length << qint32(5) << 2.5;
            ar << qint32(77);
        });
    };
    const QByteArray good = file(12);

    auto readGood = [](MyDataStream &ar) {
        {
            // Building the block takes the length from the outer stream; the block then sees only
            // the body, and the outer stream goes on at the 77.
            MyDataStream block(ar, MyDataStream::MaxBlockBytes);
            qint32 i = 0;
            double d = 0;
            block >> i >> d;
            EXPECT_TRUE(block.ok());
            EXPECT_TRUE(block.atEnd());
            EXPECT_EQ(block.bytesRemaining(), 0);
            EXPECT_EQ(i, 5);
            EXPECT_EQ(d, 2.5);
        }
        qint32 next = 0;
        ar >> next;
        EXPECT_TRUE(ar.ok());
        EXPECT_EQ(next, 77);
    };
    {
        MyDataStream ar(good);
        readGood(ar);
    }
    QProcess pipe;
    ASSERT_TRUE(passThroughPipe(pipe, good));
    {
        MyDataStream ar(&pipe, false);
        readGood(ar);
    }

    // Reading more than the block holds fails the block only.
    {
        MyDataStream ar(good);
        MyDataStream block(ar, MyDataStream::MaxBlockBytes);
        qint32 i = 0;
        double d = 0, beyond = 9;
        // The two first reads use up all twelve bytes, so the third fails although the outer
        // stream still holds four.
        block >> i >> d >> beyond;
        EXPECT_EQ(block.status(), MyDataStream::ReadPastEnd);
        EXPECT_EQ(beyond, 0.0);
        qint32 next = 0;
        ar >> next;
        EXPECT_EQ(next, 77);
        EXPECT_TRUE(ar.ok());
    }

    // A negative length; 17 where only 12 + 4 = 16 bytes follow; and a length that fits the data
    // but exceeds the caller's limit of 11. Each must fail the outer stream as well as the block.
    const struct
    {
        qint32 length;
        int maxBytes;
    } damaged[] = {{-1, MyDataStream::MaxBlockBytes}, {17, MyDataStream::MaxBlockBytes}, {12, 11}};
    for (const auto &c : damaged) {
        MyDataStream ar(file(c.length));
        MyDataStream block(ar, c.maxBytes);
        EXPECT_EQ(ar.status(), MyDataStream::ReadCorruptData) << c.length << " " << c.maxBytes;
        EXPECT_FALSE(block.ok());
        qint32 i = 3;
        block >> i;
        EXPECT_EQ(i, 0);
    }
}
