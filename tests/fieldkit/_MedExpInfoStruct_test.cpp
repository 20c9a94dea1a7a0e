#include "_MedExpInfoStruct.h"

#include "MyDataStream.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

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
    read = untouched;
    EXPECT_EQ(load(read, tooMany, FileVersion::Current), -1);
    EXPECT_TRUE(read == untouched);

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

    _MedExpInfoStruct empty;
    empty.AllocData(12);
    EXPECT_TRUE(block == empty);
}
