/*
 * Checks the functions that put one numbered line of a tax record into a NetfileGenObjParamStru.
 * The record's mode decides where a value goes: in barcode mode into a map keyed by the line code,
 * otherwise as a "code value" text line with a running count. Each writer returns whether it wrote
 * anything, and callers build on that result. A table of cases drives the rules shared by the
 * amount and count writers, while separate tests cover texts, ranges and the text mode. The
 * fixture points the record at its own map, text and count, so a test can also see that the other
 * target stayed untouched.
 */
#include "CFloatField.h"
#include "NetfileWriters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

using Entry = STRUCT_NETFILE_TIA_FIELD_TYPE;
using FieldMap = std::map<int, Entry>;

// A barcode-mode record over a map of the fixture's own, as the record builders set it up.
class NetfileWriters : public ::testing::Test
{
protected:
    NetfileWriters()
    {
        param.m_nPurpose = 2;
        param.m_nMode = NetfileGenObjParamStru::ModeBarcode;
        param.m_pText = &text;
        param.m_pCount = &count;
        param.m_pFieldMap = &map;
    }

    CString text;
    int count = 0;
    FieldMap map;
    NetfileGenObjParamStru param;
};

// The conversion rule the barcode text is made with, to show the entries carry what it needs.
std::string barcodeText(const FieldMap &entries)
{
    // Entries come in code order from the map and are joined with '-'. An item is the code
    // directly followed by its value, so code 10100 with 52000 gives 1010052000.
    std::string out;
    for (const auto &[code, entry] : entries) {
        if (!out.empty())
            out += '-';
        char item[64] = {};
        const double v = entry.m_dValue;
        switch (entry.m_nType) {
        case Entry::Dollar:
            std::snprintf(item,
                sizeof item,
                v < 0 ? "%d&%ld" : "%d%ld",
                code,
                static_cast<long>(std::trunc(std::fabs(v))));
            break;
        case Entry::DollarCent:
            // Cents are written without a decimal point: 123.45 becomes 12345.
            std::snprintf(item,
                sizeof item,
                v < 0 ? "%d&%ld" : "%d%ld",
                code,
                static_cast<long>(std::trunc(std::fabs(v) * 100)));
            break;
        case Entry::Numeric:
            std::snprintf(item, sizeof item, "%d%d", code, entry.m_nValue);
            break;
        default:
            std::snprintf(item, sizeof item, "%d%s", code, entry.m_szValue.toUtf8().constData());
        }
        out += item;
    }
    return out;
}

// Every writer as (code, value, record), the field writers through a field holding the value.
using Writer = bool (*)(int, double, NetfileGenObjParamStru &);

// Wraps the value in a field so that a writer taking a CFloatField fits the same table as those
// taking a plain double.
bool dollarField(int code, double v, NetfileGenObjParamStru &p)
{
    CFloatField field {FieldOptions().defaultValue(v)};
    return NETFILE_DOLLAR_FIELD_Func(code, field, p);
}

bool dollarFieldOne(int code, double v, NetfileGenObjParamStru &p)
{
    CFloatField field {FieldOptions().defaultValue(v)};
    return NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(code, field, p);
}

// One row of the table: the value handed to a writer and the entry expected from it. kind and
// stored count only when written is true; otherwise they are just filled with 0.
struct WriterCase
{
    const char *name;
    Writer write;
    double value;
    bool written;
    int kind;
    double stored;
};

// clang-format off
const WriterCase writerCases[] = {
    {"dollar field skips zero",                       dollarField,    0.0,      false, 0,                 0.0},
    {"dollar field skips amounts below 0.009",        dollarField,    -0.0089,  false, 0,                 0.0},
    {"dollar field writes 0.009",                     dollarField,    0.009,    true,  Entry::Dollar,     0.009},
    {"dollar field keeps a loss as it is",            dollarField,    -1234.56, true,  Entry::Dollar,     -1234.56},
    {"dollar field if zero then one writes 1",        dollarFieldOne, 0.004,    true,  Entry::Dollar,     1.0},
    {"dollar field if zero then one keeps an amount", dollarFieldOne, 250.75,   true,  Entry::Dollar,     250.75},
    {"dollar value skips zero",                 NETFILE_DOLLAR_VALUE_Func,               0.0,     false, 0,                 0.0},
    {"dollar value writes an amount",           NETFILE_DOLLAR_VALUE_Func,               52000.0, true,  Entry::Dollar,     52000.0},
    {"dollar value if zero then one writes 1",  NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func, 0.0,     true,  Entry::Dollar,     1.0},
    {"dollar-cent value skips zero",            NETFILE_DOLLARCENT_VALUE_Func,           0.005,   false, 0,                 0.0},
    {"dollar-cent value writes one cent",       NETFILE_DOLLARCENT_VALUE_Func,           0.01,    true,  Entry::DollarCent, 0.01},
    {"numeric value writes zero",               NETFILE_NUMERIC_VALUE_Func,              0.0,     true,  Entry::Numeric,    0.0},
    {"numeric value cuts the fraction",         NETFILE_NUMERIC_VALUE_Func,              2.9,     true,  Entry::Numeric,    2.0},
    {"numeric value cuts toward zero",          NETFILE_NUMERIC_VALUE_Func,              -2.9,    true,  Entry::Numeric,    -2.0},
};
// clang-format on

} // namespace

TEST_F(NetfileWriters, apply_the_zero_rule_of_each_writer)
{
    for (const WriterCase &row : writerCases) {
        SCOPED_TRACE(row.name);
        // An entry left by the previous row would block this one, as all rows use the same code.
        map.clear();
        EXPECT_EQ(row.write(10100, row.value, param), row.written);
        ASSERT_EQ(map.count(10100), row.written ? 1u : 0u);
        if (!row.written)
            continue;
        const Entry &entry = map.at(10100);
        EXPECT_EQ(entry.m_nType, row.kind);
        // Counts are held in m_nValue and amounts in m_dValue. A count loses its fraction toward
        // zero, so 2.9 is kept as 2 and -2.9 as -2.
        if (row.kind == Entry::Numeric)
            EXPECT_EQ(entry.m_nValue, static_cast<int>(row.stored));
        else
            EXPECT_DOUBLE_EQ(entry.m_dValue, row.stored);
    }
}

TEST_F(NetfileWriters, keep_the_first_entry_of_a_code_written_twice)
{
    for (const WriterCase &row : writerCases) {
        // Rows that write nothing would return false anyway and so prove nothing about a code
        // already taken.
        if (!row.written)
            continue;
        SCOPED_TRACE(row.name);
        map.clear();
        // The text goes in first, so its type and content show whether a number writer replaced
        // it.
        ASSERT_TRUE(NETFILE_STRING_VALUE_Func(17906, 0, "first", param));
        EXPECT_FALSE(row.write(17906, row.value, param));
        ASSERT_EQ(map.size(), 1u);
        EXPECT_EQ(map.at(17906).m_nType, Entry::Text);
        EXPECT_EQ(map.at(17906).m_szValue, "first");
    }
    map.clear();
    // The same rule the other way round: a text does not replace an amount.
    ASSERT_TRUE(NETFILE_DOLLAR_VALUE_Func(12700, 500.0, param));
    EXPECT_FALSE(NETFILE_STRING_VALUE_Func(12700, 0, "text", param));
    EXPECT_DOUBLE_EQ(map.at(12700).m_dValue, 500.0);
}

TEST_F(NetfileWriters, report_nothing_written_so_a_zero_line_can_be_written_again_as_one)
{
    // The Schedule 3 pattern: plain writer first, zero-to-one writer when that wrote nothing.
    CFloatField line17600 {};
    // The false result tells the caller that the code is still free. Had the plain writer stored a
    // 0, the second call would be refused as a duplicate and the line could not become 1.
    EXPECT_FALSE(NETFILE_DOLLAR_FIELD_Func(17600, line17600, param));
    EXPECT_TRUE(NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(17600, line17600, param));
    EXPECT_DOUBLE_EQ(map.at(17600).m_dValue, 1.0);
}

TEST_F(NetfileWriters, write_texts_even_empty_and_cut_to_their_width)
{
    // The second argument is the width, with 0 for no limit. A text is written even when empty,
    // and a null pointer counts as an empty text.
    EXPECT_TRUE(NETFILE_STRING_VALUE_Func(17906, 0, "", param));
    EXPECT_TRUE(NETFILE_STRING_VALUE_Func(9955, 4, "123456", param));
    EXPECT_TRUE(NETFILE_STRING_VALUE_Func(55295, 9, "123456789", param));
    EXPECT_TRUE(NETFILE_STRING_VALUE_Func(63270, 0, CString("no limit at all"), param));
    EXPECT_TRUE(NETFILE_STRING_VALUE_Func(9956, 2, nullptr, param));
    // A cut never splits a character: "é" is two bytes.
    EXPECT_TRUE(NETFILE_STRING_VALUE_Func(60491, 2, "a\xc3\xa9", param));

    EXPECT_EQ(map.at(17906).m_nType, Entry::Text);
    EXPECT_TRUE(map.at(17906).m_szValue.IsEmpty());
    EXPECT_EQ(map.at(9955).m_szValue, "1234");
    EXPECT_EQ(map.at(55295).m_szValue, "123456789");
    EXPECT_EQ(map.at(63270).m_szValue, "no limit at all");
    EXPECT_TRUE(map.at(9956).m_szValue.IsEmpty());
    // The limit is two bytes: 'a' takes one and the two of "é" no longer fit, so the whole
    // character is dropped.
    EXPECT_EQ(map.at(60491).m_szValue, "a");
}

TEST_F(NetfileWriters, give_the_entries_of_the_free_format_examples_in_code_order)
{
    // Code 9915 is written last but must come first, since the order is that of the map and not of
    // the calls.
    NETFILE_DOLLAR_VALUE_Func(10100, 52000.0, param);
    NETFILE_DOLLARCENT_VALUE_Func(22200, 123.45, param);
    NETFILE_NUMERIC_VALUE_Func(9915, 1, param);

    std::vector<int> codes;
    for (const auto &item : map)
        codes.push_back(item.first);
    EXPECT_EQ(codes, (std::vector<int> {9915, 10100, 22200}));
    EXPECT_EQ(map.at(9915).m_nType, Entry::Numeric);
    EXPECT_EQ(map.at(9915).m_nValue, 1);
    EXPECT_EQ(map.at(10100).m_nType, Entry::Dollar);
    EXPECT_DOUBLE_EQ(map.at(10100).m_dValue, 52000.0);
    EXPECT_EQ(map.at(22200).m_nType, Entry::DollarCent);
    EXPECT_DOUBLE_EQ(map.at(22200).m_dValue, 123.45);
    EXPECT_EQ(barcodeText(map), "99151-1010052000-2220012345");

    // The record is pointed at a new map, so the barcode text below holds only this one entry.
    FieldMap loss;
    param.m_pFieldMap = &loss;
    CFloatField line22900 {FieldOptions().defaultValue(-1234.56)};
    NETFILE_DOLLAR_FIELD_Func(22900, line22900, param);
    EXPECT_EQ(loss.at(22900).m_nType, Entry::Dollar);
    EXPECT_DOUBLE_EQ(loss.at(22900).m_dValue, -1234.56);
    EXPECT_EQ(barcodeText(loss), "22900&1234");

    // The amount is kept unrounded: 19.99 x 100 is 1998.99..., cut to 1998.
    FieldMap cents;
    param.m_pFieldMap = &cents;
    NETFILE_DOLLARCENT_VALUE_Func(22200, 19.99, param);
    EXPECT_EQ(cents.at(22200).m_nType, Entry::DollarCent);
    // Compared exactly, since the entry must keep the amount as given; the cut to 1998 happens
    // only when the text is made.
    EXPECT_EQ(cents.at(22200).m_dValue, 19.99);
    EXPECT_EQ(barcodeText(cents), "222001998");
}

TEST_F(NetfileWriters, write_nothing_without_a_map_in_barcode_mode)
{
    // The text and count are still set here, and the checks at the end show that barcode mode does
    // not fall back to them.
    param.m_pFieldMap = nullptr;
    CFloatField amount {FieldOptions().defaultValue(100.0)};
    EXPECT_FALSE(NETFILE_DOLLAR_FIELD_Func(10100, amount, param));
    EXPECT_FALSE(NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(10100, amount, param));
    EXPECT_FALSE(NETFILE_DOLLAR_VALUE_Func(10100, 5.0, param));
    EXPECT_FALSE(NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(10100, 5.0, param));
    EXPECT_FALSE(NETFILE_DOLLARCENT_VALUE_Func(10100, 5.0, param));
    EXPECT_FALSE(NETFILE_NUMERIC_VALUE_Func(10100, 5.0, param));
    EXPECT_FALSE(NETFILE_STRING_VALUE_Func(10100, 0, "x", param));
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(count, 0);
}

TEST_F(NetfileWriters, leave_out_and_count_an_amount_its_field_cannot_hold)
{
    const double infinity = std::numeric_limits<double>::infinity();
    CFloatField huge {FieldOptions().defaultValue(1e20)};
    EXPECT_FALSE(NETFILE_DOLLAR_FIELD_Func(10100, huge, param));
    EXPECT_FALSE(NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(10400, huge, param));
    // The limit lies between this amount and the 999,999,999,999 accepted below. The sign makes no
    // difference to it, and infinities are refused too.
    EXPECT_FALSE(NETFILE_DOLLAR_VALUE_Func(11500, -1e12, param));
    EXPECT_FALSE(NETFILE_DOLLARCENT_VALUE_Func(22200, infinity, param));
    EXPECT_FALSE(NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(12100, -infinity, param));
    EXPECT_TRUE(map.empty());
    // Each of the five refusals adds one, which tells a value left out for its size from a zero
    // that was merely skipped.
    EXPECT_EQ(param.m_nAmountsOutOfRange, 5);
    // A refused amount leaves no entry, so code 11500 is still free for one that fits.
    EXPECT_TRUE(NETFILE_DOLLAR_VALUE_Func(11500, 999999999999.0, param));
    EXPECT_EQ(param.m_nAmountsOutOfRange, 5);

    // A count is written whole: one past what an int holds is left out, not written as 0.
    EXPECT_FALSE(NETFILE_NUMERIC_VALUE_Func(30499, 2147483648.0, param));
    EXPECT_FALSE(NETFILE_NUMERIC_VALUE_Func(30499, -infinity, param));
    EXPECT_EQ(map.count(30499), 0u);
    EXPECT_EQ(param.m_nAmountsOutOfRange, 7);
    // 2147483647 is the largest int and is stored whole, where one more was refused above.
    EXPECT_TRUE(NETFILE_NUMERIC_VALUE_Func(30499, 2147483647.0, param));
    EXPECT_EQ(map.at(30499).m_nValue, 2147483647);

    // Nor does a line of code and value carry one.
    param.m_nMode = NetfileGenObjParamStru::ModeText;
    EXPECT_FALSE(NETFILE_DOLLAR_VALUE_Func(11500, 1e19, param));
    EXPECT_TRUE(text.IsEmpty());
}

TEST_F(NetfileWriters, append_code_value_lines_outside_barcode_mode)
{
    param.m_nMode = NetfileGenObjParamStru::ModeText;
    CFloatField amount {FieldOptions().defaultValue(52000.7)};
    EXPECT_TRUE(NETFILE_DOLLAR_FIELD_Func(10100, amount, param));
    // The zero rule holds in this mode as well, so this line neither appears in the text nor
    // counts.
    EXPECT_FALSE(NETFILE_DOLLARCENT_VALUE_Func(22200, 0.0, param));
    EXPECT_TRUE(NETFILE_NUMERIC_VALUE_Func(9915, 1, param));
    EXPECT_TRUE(map.empty());
    // The lines stand in the order of the calls, 10100 before 9915, unlike the map's code order.
    // The dollar amount 52000.7 is cut to 52000.
    EXPECT_EQ(text, "10100 52000\n9915 1\n");
    EXPECT_EQ(count, 2);

    // Amounts by the decimal they stand for: 10,809.755 is held as 10,809.75499..., and
    // (0.1 + 0.7) x 10 as 7.999...; cents round half up, whole dollars are cut.
    text.Empty();
    // The result 10809.76 shows that rounding starts from the decimal value and not from the
    // slightly smaller double; a negative amount rounds the same way by size. Likewise 7.999... is
    // taken as 8 before the cut, which would otherwise give 7.
    EXPECT_TRUE(NETFILE_DOLLARCENT_VALUE_Func(22200, 10809.755, param));
    EXPECT_TRUE(NETFILE_DOLLARCENT_VALUE_Func(22215, -10809.755, param));
    EXPECT_TRUE(NETFILE_DOLLAR_VALUE_Func(10100, (0.1 + 0.7) * 10, param));
    EXPECT_EQ(text, "22200 10809.76\n22215 -10809.76\n10100 8\n");

    // No text or count to write to: nothing happens.
    param.m_pText = nullptr;
    param.m_pCount = nullptr;
    EXPECT_FALSE(NETFILE_NUMERIC_VALUE_Func(9915, 1, param));
}
