/*
 * Checks how a block of medical expenses with its dependant records is stored, loaded, copied,
 * compared and cleared. Most tests fill a block, turn it into bytes with store, and hand those
 * bytes, whole, cut or altered, to load at a chosen version. A good load must bring back the
 * amounts and replace the marks of what the person typed; a failed one must return -1 and leave
 * the block as it was. The equality operator does not look at the marks, so they are checked on
 * their own.
 */
#include "_MedExpInfoStruct.h"

#include "MyDataStream.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// The same serilize call writes here and reads in load; the mode the buffer is opened in decides
// which. A failure is only recorded, since a fatal gtest assertion cannot stand in a function that
// returns a value.
QByteArray store(_MedExpInfoStruct &block, unsigned version)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer);
    EXPECT_EQ(block.serilize(version, ar), 0);
    return bytes;
}

int load(_MedExpInfoStruct &block, QByteArray bytes, unsigned version)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    return block.serilize(version, ar);
}

void fill(_MedExpInfoStruct &block)
{
    // Must come first: GetDep(0) and GetDep(11) below need the twelve records to exist.
    block.AllocData(12);
    block.fld_medexp = 12500;
    block.fld_disabled_nodisablityclaim = 1;
    block.fld_medexp_attcare = 11000;
    block.fld_medexp_spouse = 800;
    block.fld_disabled_nodisablityclaim_spouse = 1;
    block.fld_medexp_move_spouse = 300;
    block.GetDep(0)->fld_medexp = 450.5;
    block.GetDep(11)->fld_medexp_van = 2000;
}

} // namespace

TEST(_MedExpInfoStruct, round_trips_with_twelve_dependant_records)
{
    _MedExpInfoStruct written;
    fill(written);
    _MedExpInfoStruct read;
    ASSERT_EQ(load(read, store(written, FileVersion::Current), FileVersion::Current), 0);
    EXPECT_EQ(read.GetDepCount(), 12);
    EXPECT_EQ(read.fld_nDepNum.value, 12);
    EXPECT_TRUE(read == written);
    EXPECT_DOUBLE_EQ(read.GetDep(0)->fld_medexp.value, 450.5);
    EXPECT_DOUBLE_EQ(read.GetDep(11)->fld_medexp_van.value, 2000);
    EXPECT_EQ(read.fld_disabled_nodisablityclaim_spouse.value, 1);

    // One changed field in a middle record must be enough to make the blocks differ.
    read.GetDep(5)->fld_medexp_other = 1;
    EXPECT_TRUE(read != written);
}

TEST(_MedExpInfoStruct, the_disability_choices_are_absent_before_version_65925)
{
    _MedExpInfoStruct written;
    fill(written);
    _MedExpInfoStruct read;
    read.fld_disabled_nodisablityclaim = 7; // as constructed by the reader
    ASSERT_EQ(load(read, store(written, 65900), 65900), 0);
    EXPECT_EQ(read.fld_disabled_nodisablityclaim.value, 7);
    // Both choices were 1 in the written block. Neither reaches the reader, which keeps its own 7
    // and 0, while the amounts stored around and after them still land in their places.
    EXPECT_EQ(read.fld_disabled_nodisablityclaim_spouse.value, 0);
    EXPECT_DOUBLE_EQ(read.fld_medexp_attcare.value, 11000);
    EXPECT_DOUBLE_EQ(read.GetDep(11)->fld_medexp_van.value, 2000);
}

TEST(_MedExpInfoStruct, a_damaged_count_or_a_short_block_is_an_error_and_changes_nothing)
{
    _MedExpInfoStruct written;
    fill(written);
    const QByteArray bytes = store(written, FileVersion::Current);

    _MedExpInfoStruct untouched;
    untouched.AllocData(12);
    untouched.fld_medexp = 99;

    QByteArray tooMany = bytes;
    tooMany[0] = 13; // "fld_nDepNum" comes first
    _MedExpInfoStruct read;
    // The target starts with known contents, so anything a failed load had already written would
    // show in the comparison.
    read = untouched;
    EXPECT_EQ(load(read, tooMany, FileVersion::Current), -1);
    EXPECT_TRUE(read == untouched);

    // Steps of 13 cut at shifting offsets: 0, 13, 26 and 39 leave 0, 1, 2 and 3 when divided by 4,
    // so cuts do not keep to one alignment. The full length is never reached, so each text is
    // truly short.
    for (int length = 0; length < bytes.size(); length += 13) {
        read = untouched;
        EXPECT_EQ(load(read, bytes.left(length), FileVersion::Current), -1) << length;
        EXPECT_TRUE(read == untouched) << length;
    }
}

TEST(_MedExpInfoStruct, clear_data_empties_the_amounts_and_keeps_the_records)
{
    _MedExpInfoStruct block;
    fill(block);
    block.ClearData();
    EXPECT_EQ(block.GetDepCount(), 12);
    EXPECT_DOUBLE_EQ(block.fld_medexp.value, 0);
    EXPECT_EQ(block.fld_disabled_nodisablityclaim.value, 0);
    EXPECT_DOUBLE_EQ(block.GetDep(0)->fld_medexp.value, 0);

    // A new block with the same number of records is the measure, so every field that the
    // comparison covers must be back at its starting value.
    _MedExpInfoStruct empty;
    empty.AllocData(12);
    EXPECT_TRUE(block == empty);
}

namespace {

// The person typed the taxpayer's other expenses and dependant 12's van: the block's fields are
// places 0 to 12 (the count first), then five a dependant, so the van of the twelfth is 71.
void markTyped(_MedExpInfoStruct &block)
{
    block.fld_medexp.setTypedByPerson(true);
    // Dependant records start at place 13 with five places each, so GetDep(11) covers 13 + 11 * 5
    // = 68 to 72, and its van at 71 is the fourth of them.
    block.GetDep(11)->fld_medexp_van.setTypedByPerson(true);
}

void expectTypedAsMarked(const _MedExpInfoStruct &block)
{
    EXPECT_TRUE(block.fld_medexp.typedByPerson());
    EXPECT_TRUE(block.GetDep(11)->fld_medexp_van.typedByPerson());
    EXPECT_FALSE(block.fld_medexp_attcare.typedByPerson());
    EXPECT_FALSE(block.fld_medexp_move_spouse.typedByPerson());
    // Shares its field name with the marked taxpayer amount, so a mark that landed in the wrong
    // record would show here.
    EXPECT_FALSE(block.GetDep(0)->fld_medexp.typedByPerson());
    EXPECT_FALSE(block.GetDep(11)->fld_medexp_move.typedByPerson());
}

} // namespace

TEST(_MedExpInfoStruct, the_persons_marks_follow_the_rows_through_a_store_and_a_copy)
{
    _MedExpInfoStruct written;
    fill(written);
    markTyped(written);
    // The marks end the block as a count and then the places, each in four bytes with the lowest
    // first: 71 is hex 47, stored as 47000000.
    const QByteArray bytes = store(written, FileVersion::Current);
    // After the dependant records: two marks, at 1 and 71.
    EXPECT_EQ(bytes.right(12).toHex(), QByteArray("020000000100000047000000"));

    // Read over a block whose other fields were the person's: only the stored marks stand.
    _MedExpInfoStruct read;
    fill(read);
    read.fld_medexp_attcare.setTypedByPerson(true);
    read.GetDep(0)->fld_medexp.setTypedByPerson(true);
    ASSERT_EQ(load(read, bytes, FileVersion::Current), 0);
    expectTypedAsMarked(read);
    _MedExpInfoStruct copy;
    copy = read;
    expectTypedAsMarked(copy);

    // Nobody typed: an empty list, which reads as no mark.
    _MedExpInfoStruct untyped;
    fill(untyped);
    const QByteArray none = store(untyped, FileVersion::Current);
    EXPECT_EQ(none.right(4).toHex(), QByteArray("00000000"));
    // read still carries the two marks from the load above, so this shows that an empty list
    // clears them.
    ASSERT_EQ(load(read, none, FileVersion::Current), 0);
    EXPECT_FALSE(read.fld_medexp.typedByPerson());
    EXPECT_FALSE(read.GetDep(11)->fld_medexp_van.typedByPerson());
}

// An older block has no marks after its rows: it is written and read as before, with none.
TEST(_MedExpInfoStruct, an_older_blocks_rows_carry_no_marks)
{
    _MedExpInfoStruct written;
    fill(written);
    const QByteArray unmarked = store(written, FileVersion::V66089);
    markTyped(written);
    // Marks leave no trace in the older layout. The current one grows by 12 bytes here: four for
    // the count and four for each of two places.
    EXPECT_EQ(store(written, FileVersion::V66089), unmarked);
    EXPECT_EQ(store(written, FileVersion::Current).size(), unmarked.size() + 12);

    _MedExpInfoStruct read;
    fill(read);
    markTyped(read);
    ASSERT_EQ(load(read, unmarked, FileVersion::V66089), 0);
    // Holds although written is marked and read no longer is, because the comparison leaves marks
    // out; the two checks below are what prove the old marks were cleared.
    EXPECT_TRUE(read == written);
    EXPECT_FALSE(read.fld_medexp.typedByPerson());
    EXPECT_FALSE(read.GetDep(11)->fld_medexp_van.typedByPerson());
}

// Marks that are no list of places among the rows' fields make the block damaged, as a record's
// own marks do, and leave the block as it was.
TEST(_MedExpInfoStruct, damaged_marks_make_the_block_damaged_and_change_nothing)
{
    _MedExpInfoStruct written;
    fill(written);
    markTyped(written);
    const QByteArray good = store(written, FileVersion::Current);
    // Removes the count and both places, so that each case can put its own tail after sound rows.
    const QByteArray rows = good.left(good.size() - 12);
    // The block has 13 + 12 * 5 = 73 fields at places 0 to 72, so hex 49, which is 73, is the
    // first place outside. The count ffffff0f claims 268435455 places with only four bytes
    // following.
    const struct
    {
        const char *what;
        const char *tail;
    } cases[] = {
        {"the places falling", "020000004700000001000000"},
        {"a place twice", "020000000100000001000000"},
        {"a place beyond the rows' fields", "020000000100000049000000"},
        {"more places than the bytes left", "ffffff0f01000000"},
        {"the count cut short", "0200"},
        {"a place cut short", "02000000010000004700"},
    };
    _MedExpInfoStruct untouched;
    untouched.AllocData(12);
    untouched.fld_medexp = 99;
    // This field is in none of the damaged lists, while place 1, fld_medexp, is in most of them.
    // Keeping the first mark and not gaining the second shows that no list was applied in part.
    untouched.fld_medexp_van.setTypedByPerson(true);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        _MedExpInfoStruct read;
        read = untouched;
        EXPECT_EQ(load(read, rows + QByteArray::fromHex(c.tail), FileVersion::Current), -1);
        EXPECT_TRUE(read == untouched);
        EXPECT_TRUE(read.fld_medexp_van.typedByPerson());
        EXPECT_FALSE(read.fld_medexp.typedByPerson());
    }
}
