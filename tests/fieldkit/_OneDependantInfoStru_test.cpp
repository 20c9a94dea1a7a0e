#include "_OneDependantInfoStru.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(_OneDependantInfoStru, names_are_cut_to_79_bytes_without_splitting_a_character)
{
    _OneDependantInfoStru row;
    row.setFirstName(CString(std::string(100, 'a')));
    EXPECT_EQ(std::strlen(row.m_szFirstName), 79u);
    EXPECT_EQ(row.firstName(), CString(std::string(79, 'a')));

    // 78 ASCII bytes then "é" (two bytes): the 80th byte would split it, so it is left out.
    row.setLastName(CString(std::string(78, 'b') + "\xC3\xA9" + "c"));
    EXPECT_EQ(std::strlen(row.m_szLastName), 78u);
    EXPECT_EQ(row.lastName(), CString(std::string(78, 'b')));

    row.setLastName(CString("Côté"));
    EXPECT_EQ(row.lastName(), CString("Côté"));
}

TEST(_OneDependantInfoStru, a_blank_row_is_not_in_use_and_has_no_age)
{
    _OneDependantInfoStru row;
    EXPECT_FALSE(row.IsInUse());
    EXPECT_EQ(row.GetAge(), -1);
    row.setFirstName(CString("  "));
    EXPECT_FALSE(row.IsInUse());
    row.m_dob = QDate(2005, 12, 31);
    EXPECT_TRUE(row.IsInUse());
    EXPECT_EQ(row.GetAge(), 18); // 2023 - 2005, whatever the day
}

// The interview hands names over as raw bytes, so the buffers can hold any whitespace and even
// broken UTF-8. Only whitespace, as trimming the decoded name removes it, leaves a row unused.
TEST(_OneDependantInfoStru, a_name_of_whitespace_only_leaves_the_row_unused)
{
    struct Case
    {
        const char *bytes;
        bool inUse;
    };
    const Case cases[] = {
        {"", false},
        {" \t\n\v\f\r", false},
        {"\xC2\xA0", false}, // no-break space
        {"\xC2\x85 ", false}, // next line
        {"\xE1\x9A\x80\xE2\x80\x80\xE2\x80\x8A", false}, // ogham and en quad, hair space
        {"\xE2\x80\xA8\xE2\x80\xA9", false}, // line and paragraph separators
        {"\xE2\x80\xAF\xE2\x81\x9F\xE3\x80\x80", false}, // narrow, math and ideographic
        {"\xEF\xBB\xBF ", false}, // a leading byte-order mark decodes to nothing
        {"x", true},
        {"  \xC3\xA9  ", true},
        {"\xE2\x80\x8B", true}, // zero-width space is no whitespace
        {"\xE1\xA0\x8E", true}, // nor the Mongolian vowel separator
        {" \xEF\xBB\xBF", true}, // a later byte-order mark is a character
        {"\xC2", true}, // cut sequence: a replacement character
        {"\xE2\x80", true},
        {"\xA0", true}, // stray continuation byte
        {"\xC0\xA0", true}, // over-long space
        {"\xE0\x80\xA0", true},
    };
    for (const Case &c : cases) {
        for (bool first : {true, false}) {
            _OneDependantInfoStru row;
            char *buffer = first ? row.m_szFirstName : row.m_szLastName;
            std::strncpy(buffer, c.bytes, _OneDependantInfoStru::NameBufferSize - 1);
            EXPECT_EQ(row.IsInUse(), c.inUse)
                << QByteArray(c.bytes).toHex().constData() << (first ? " first" : " last");
        }
    }

    // A full buffer without terminator is read up to its end, not past it.
    _OneDependantInfoStru row;
    std::memset(row.m_szFirstName, ' ', sizeof row.m_szFirstName);
    std::memset(row.m_szLastName, 'z', sizeof row.m_szLastName);
    EXPECT_TRUE(row.IsInUse());
    std::memset(row.m_szLastName, ' ', sizeof row.m_szLastName);
    EXPECT_FALSE(row.IsInUse());
}

TEST(_OneDependantInfoStru, health_status_and_name)
{
    _OneDependantInfoStru row;
    row.setFirstName(CString("Anna"));
    row.setLastName(CString("Smith"));
    CString name;
    row.getName(name);
    EXPECT_EQ(name, CString("Anna Smith"));

    struct Row
    {
        int code;
        bool infirmOrDisabled;
        bool disabled;
        const char *text;
    };
    const Row rows[] = {{0, false, false, ""},
        {1, true, false, "Infirm"},
        {2, true, true, "Disabled"},
        {3, true, false, "Infirm"}}; // any other kind of infirmity
    for (const Row &r : rows) {
        row.m_nInfirm = r.code;
        EXPECT_EQ(row.IsInfirmOrDisabled(), r.infirmOrDisabled) << r.code;
        EXPECT_EQ(row.IsDisabled(), r.disabled) << r.code;
        EXPECT_EQ(row.getInfirmStatusStr(), CString(r.text)) << r.code;
    }
}

TEST(_OneDependantInfoStru, line_33099_takes_own_children_born_in_2006_or_later)
{
    struct Row
    {
        int relationship;
        int birthYear;
        bool line330;
    };
    const Row rows[] = {
        {0, 2006, true}, // 17
        {1, 2020, true}, // 3
        {0, 2005, false}, // 18: line 33199
        {6, 2015, false}, // a grandchild: line 33199
        {3, 1950, false}, // a parent
    };
    for (const Row &r : rows) {
        _OneDependantInfoStru row;
        row.setFirstName(CString("X"));
        row.m_nRelationship = r.relationship;
        row.m_dob = QDate(r.birthYear, 6, 1);
        EXPECT_EQ(row.IsMedExpForLine330(), r.line330) << r.relationship << " " << r.birthYear;
    }
}
