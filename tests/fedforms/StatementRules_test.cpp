#include "StatementRules.h"

#include "TaxData_T2125_New.h"

#include <gtest/gtest.h>

TEST(StatementRules, the_fiscal_period_belongs_to_2023)
{
    const struct
    {
        QDate begin;
        QDate end;
        bool mayEndIn2024;
        bool valid;
    } cases[] = {
        {{2023, 1, 1}, {2023, 12, 31}, true, true},
        {{2022, 7, 1}, {2023, 6, 30}, true, true},
        {{2023, 7, 1}, {2024, 6, 30}, true, true},
        {{2023, 7, 1}, {2024, 6, 30}, false, false},
        {{2022, 1, 1}, {2022, 12, 31}, true, false},
        {{2021, 12, 1}, {2022, 11, 30}, true, false},
        {{2023, 1, 1}, {2025, 1, 1}, true, false},
        {{2023, 5, 1}, {2023, 5, 1}, true, false},
        {{2023, 1, 1}, {2024, 1, 15}, true, false},
        {{}, {2023, 12, 31}, true, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StatementRules::isFiscalPeriodValid(c.begin, c.end, c.mayEndIn2024), c.valid)
            << c.begin.toString(Qt::ISODate).toStdString() << " to "
            << c.end.toString(Qt::ISODate).toStdString();
}

TEST(StatementRules, forbidden_characters_are_found_anywhere_in_a_text)
{
    for (const char *bad : {"a|b", "@", "50%", "x^", "a:b", "a;b", "\"q\"", "why?", "~"})
        EXPECT_TRUE(StatementRules::hasForbiddenCharacters(CString(bad))) << bad;
    for (const char *good : {"", "Smith & Sons, Inc.", "O'Neil-Park (2)"})
        EXPECT_FALSE(StatementRules::hasForbiddenCharacters(CString(good))) << good;
}

TEST(StatementRules, asset_areas_total_their_business_parts)
{
    TaxData_T2125_New statement(Form::T2125);
    statement.fld_b_rows.row(1).amount = 1200;
    statement.fld_b_rows.row(1).personalPart = 200;
    statement.fld_b_rows.row(8).amount = 100;
    statement.fld_b_rows.row(8).personalPart = 300;
    statement.fld_e_rows.row(2).amount = 50;
    StatementRules::calculateAssetAreas(statement,
        statement.fld_b_rows,
        statement.fld_c_rows,
        statement.fld_d_rows,
        statement.fld_e_rows);
    // 1000 + (100 - 300): a negative business part counts.
    EXPECT_DOUBLE_EQ(statement.fld_b_rows.row(1).businessPart.value, 1000);
    EXPECT_DOUBLE_EQ(statement.fld_9925.value, 800);
    EXPECT_DOUBLE_EQ(statement.fld_9925_forprint.value, 800);
    EXPECT_DOUBLE_EQ(statement.fld_9928.value, 50);
    EXPECT_DOUBLE_EQ(statement.fld_9927.value, 0);
}
