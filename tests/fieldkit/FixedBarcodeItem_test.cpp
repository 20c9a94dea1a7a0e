#include "CMemoryBlock.h"
#include "CString.h"
#include "FixedBarcodeItem.h"
#include "List_FixedBarcodeItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A record shaped like the fixed parts: items as members, listed in member order.
class SampleRecord : public List_FixedBarcodeItem
{
public:
    FixedBarcodeItem type {this, 2, "01"};
    FixedBarcodeItem year {this, 4, "2023"};
    FixedBarcodeItem sin {this, 9, nullptr};
    FixedBarcodeItem name {this, 30, nullptr};
    FixedBarcodeItem tail {this, 8, "   00000"};
};

QByteArray output(const List_FixedBarcodeItem &list)
{
    CMemoryBlock block;
    list.OutputToMemoryBlock(block);
    return block.bytes();
}

} // namespace

TEST(FixedBarcodeItem, places_texts_by_its_padding_rule_at_exactly_its_width)
{
    struct Row
    {
        const char *what;
        int width;
        std::function<void(FixedBarcodeItem &)> set;
        QByteArray expected;
    };
    const Row rows[] = {
        {"no initial text is blanks", 4, [](FixedBarcodeItem &) {}, "    "},
        {"set value is left-aligned", 6, [](FixedBarcodeItem &i) { i.SetValue("1234"); }, "1234  "},
        {"left padding aligns right",
            9,
            [](FixedBarcodeItem &i) { i.SetValueLeftPadding("46454286", '0'); },
            "046454286"},
        {"right padding aligns left",
            9,
            [](FixedBarcodeItem &i) { i.SetValueRightPadding(CString("12"), '0'); },
            "120000000"},
        {"empty text is all fill",
            3,
            [](FixedBarcodeItem &i) { i.SetValueRightPadding("", ' '); },
            "   "},
        {"null text is all fill",
            3,
            [](FixedBarcodeItem &i) {
                i.SetValueLeftPadding(static_cast<const char *>(nullptr), '0');
            },
            "000"},
        {"overlong set value keeps the left part",
            4,
            [](FixedBarcodeItem &i) { i.SetValue("ABCDEFG"); },
            "ABCD"},
        {"overlong left padding keeps the left part",
            4,
            [](FixedBarcodeItem &i) { i.SetValueLeftPadding("123456", '0'); },
            "1234"},
        {"overlong right padding keeps the left part",
            4,
            [](FixedBarcodeItem &i) { i.SetValueRightPadding(CString("WXYZ12"), ' '); },
            "WXYZ"},
        {"a cut never splits a character",
            2,
            [](FixedBarcodeItem &i) { i.SetValueRightPadding(CString("Hélène"), ' '); },
            "H "},
        {"characters count as their UTF-8 bytes",
            8,
            [](FixedBarcodeItem &i) { i.SetValueRightPadding(CString("Zoé"), ' '); },
            "Zo\xc3\xa9    "},
        {"all chars set", 5, [](FixedBarcodeItem &i) { i.SetAllCharsTo('0'); }, "00000"},
        {"a later value replaces the earlier",
            5,
            [](FixedBarcodeItem &i) {
                i.SetValue("ABCDE");
                i.SetValueLeftPadding("7", ' ');
            },
            "    7"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        FixedBarcodeItem item(nullptr, row.width);
        row.set(item);
        EXPECT_EQ(item.GetValue(), row.expected);
        EXPECT_EQ(item.GetValue().size(), row.width);
    }
}

TEST(FixedBarcodeItem, short_initial_text_is_filled_with_blanks)
{
    FixedBarcodeItem item(nullptr, 4, "G");
    EXPECT_EQ(item.GetValue(), "G   ");
}

TEST(List_FixedBarcodeItem, outputs_items_in_construction_order_at_their_total_width)
{
    SampleRecord record;
    record.sin.SetValueLeftPadding("12345678", '0');
    record.name.SetValueRightPadding(CString("A very long first name that does not fit"), ' ');

    const QByteArray text = output(record);
    EXPECT_EQ(record.GetCount(), 5);
    EXPECT_EQ(record.GetTotalWidth(), 2 + 4 + 9 + 30 + 8);
    EXPECT_EQ(text.size(), record.GetTotalWidth());
    EXPECT_EQ(text, QByteArray("012023012345678A very long first name that do   00000"));
}

TEST(List_FixedBarcodeItem, survives_items_and_list_ending_in_either_order)
{
    auto list = std::make_unique<List_FixedBarcodeItem>();
    auto first = std::make_unique<FixedBarcodeItem>(list.get(), 3, "abc");
    {
        FixedBarcodeItem gone(list.get(), 2, "xy");
        EXPECT_EQ(output(*list), "abcxy");
    }
    EXPECT_EQ(output(*list), "abc");
    list.reset();
    first->SetValue("z"); // the item outlives its list
    first.reset();
}
