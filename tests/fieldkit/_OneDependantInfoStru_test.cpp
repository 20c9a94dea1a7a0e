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
