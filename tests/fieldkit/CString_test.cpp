#include "CString.h"

#include <gtest/gtest.h>

#include <map>

TEST(CString, compares_like_strcmp_with_and_without_case)
{
    const CString s("Quillora");
    EXPECT_EQ(s.Compare("Quillora"), 0);
    EXPECT_NE(s.Compare("quillora"), 0);
    EXPECT_EQ(s.CompareNoCase("QUILLORA"), 0);
    EXPECT_LT(CString("a").Compare("b"), 0);
    EXPECT_EQ(CString().Compare(nullptr), 0);
}

// Text against ASCII and against other UTF-8 orders the same way, prefixes first.
TEST(CString, compares_ascii_and_other_utf8_text_alike)
{
    struct Case
    {
        const char *text;
        const char *other;
        int exact;
        int noCase;
    };
    const Case cases[] = {
        {"cad", "CAD", 1, 0},
        {"CA", "CAD", -1, -1},
        {"CADX", "cad", -1, 1},
        {"", "", 0, 0},
        {"", "a", -1, -1},
        {"Côté", "CÔTÉ", 1, 0},
        {"côte", "côté", -1, -1},
        {"Côté", "Cote", 1, 1},
        {"Cote", "Côté", -1, -1},
        {"É", "e", 1, 1},
    };
    for (const Case &c : cases) {
        const CString text(c.text);
        EXPECT_EQ(text.Compare(c.other), c.exact) << c.text << " " << c.other;
        EXPECT_EQ(text.CompareNoCase(c.other), c.noCase) << c.text << " " << c.other;
    }
}

TEST(CString, edits_in_place)
{
    CString s("  Rue  de la  Gare  ");
    EXPECT_EQ(s.GetLength(), 20); // blanks count
    s.TrimRight();
    EXPECT_EQ(s, CString("  Rue  de la  Gare"));
    EXPECT_EQ(s.Replace("  ", " "), 3);
    EXPECT_EQ(s, CString(" Rue de la Gare"));
    EXPECT_EQ(s.Find("la"), 8);
    EXPECT_EQ(s.Find("absent"), -1);
    EXPECT_EQ(s.Replace("", "x"), 0);
    s.MakeLower();
    EXPECT_EQ(s, CString(" rue de la gare"));
}

TEST(CString, formats_and_converts_utf8)
{
    const CString s
        = CString::asprintf("Please add both Federal and Provincial (%s) Schedule 2.", "ON");
    EXPECT_EQ(s, CString("Please add both Federal and Provincial (ON) Schedule 2."));
    const CString accent("Québec");
    EXPECT_EQ(accent.GetLength(), 6);
    EXPECT_EQ(accent.toUtf8(),
        QByteArray("Qu\xc3\xa9"
                   "bec"));
    EXPECT_EQ(QString(accent), QStringLiteral("Québec"));
}

TEST(CString, orders_keys_bytewise)
{
    std::map<CString, int> keys {{CString("b"), 2}, {CString("B"), 1}, {CString("a"), 3}};
    std::string order;
    for (const auto &entry : keys)
        order += entry.first.toStdString();
    EXPECT_EQ(order, "Bab");
}
