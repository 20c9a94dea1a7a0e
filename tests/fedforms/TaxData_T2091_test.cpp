// The principal residence designation's calculation, validation and barcode lines, worked by hand
// from the form's and the worksheet's lines.
#include "TaxData_T2091.h"

#include "NetfileGenObjParamStru.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <list>
#include <map>

namespace {

struct T2091 : ::testing::Test
{
    TaxData_T2091 residence {Form::T2091};

    std::list<CString> messages(TaxData_T2091 &form)
    {
        std::list<CString> found;
        const int count = form.Validate(0, found);
        EXPECT_EQ(count, int(found.size()));
        return found;
    }
    static bool holds(const std::list<CString> &found, const char *text)
    {
        return std::find(found.begin(), found.end(), CString(text)) != found.end();
    }
    // A designation that passes every check.
    static void complete(TaxData_T2091 &form)
    {
        form.fld_addr = "12 Elm Street";
        form.fld_city = "Ottawa";
        form.fld_iprov.value = Province::ON;
        form.fld_postcode = "K1A 0B1";
        form.fld_9955 = "2014";
        form.fld_9954 = 500000;
        form.fld_year1 = 5;
        form.Calculate01();
    }
    // Sale in 2023 of a home bought in 2014 (10 years owned after 1981), 5 years designated:
    // proceeds 500000, outlays 20000, cost base 200000.
    void sale()
    {
        residence.fld_9955 = "2014";
        residence.fld_year1 = 5;
        residence.fld_7 = 500000;
        residence.fld_8 = 20000;
        residence.fld_9 = 200000;
    }
    std::map<int, STRUCT_NETFILE_TIA_FIELD_TYPE> barcode()
    {
        std::map<int, STRUCT_NETFILE_TIA_FIELD_TYPE> lines;
        NetfileGenObjParamStru param;
        param.m_pFieldMap = &lines;
        residence.WriteFreeData(Purpose::Netfile, param);
        return lines;
    }
};

} // namespace

TEST_F(T2091, years_owned_follow_the_acquisition_year)
{
    struct Case
    {
        const char *year;
        double after1981, before1982, total;
    };
    const Case cases[] = {
        {"1975", 42, 7, 49},
        {"2023", 1, 0, 1},
        {"1960", 42, 10, 52},
        {"1982", 42, 0, 42},
        {"1972", 42, 10, 52},
        // Too short to be a year: the entered counts 3 and 4 stay.
        {"198", 3, 4, 7},
        {"", 3, 4, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.year);
        TaxData_T2091 form(Form::T2091);
        form.fld_9955 = c.year;
        form.fld_Years2After1981 = 3;
        form.fld_Years2Before1982 = 4;
        form.Calculate01();
        EXPECT_DOUBLE_EQ(form.fld_Years2After1981.value, c.after1981);
        EXPECT_DOUBLE_EQ(form.fld_Years2Before1982.value, c.before1982);
        EXPECT_DOUBLE_EQ(form.fld_Year2Total.value, c.total);
    }
}

TEST_F(T2091, an_empty_designation_shows_zero_on_every_line_but_line_20)
{
    residence.Calculate01();
    EXPECT_EQ(residence.fld_year.value, CString("2023"));
    CFloatField *const lines[] = {&residence.fld_9956,
        &residence.fld_13,
        &residence.fld_16,
        &residence.fld_17,
        &residence.fld_20,
        &residence.fld_22,
        &residence.fld_23,
        &residence.fld_53,
        &residence.fld_54,
        &residence.fld_55,
        &residence.fld_56};
    for (CFloatField *line : lines)
        EXPECT_DOUBLE_EQ(line->value, 0);
    EXPECT_DOUBLE_EQ(residence.fld_19.value, 1);
}

TEST_F(T2091, part_1_exempts_the_designated_years_share_of_the_gain)
{
    sale();
    residence.Calculate01();
    // Line 17 = 200000 + 20000 = 220000; line 18 = 500000 - 220000 = 280000; line 20 = 5 + 1 = 6;
    // line 21 = 280000 x 6 = 1680000; line 22 = 10; line 23 = 168000; line 24 = 112000.
    EXPECT_DOUBLE_EQ(residence.fld_9956.value, 5);
    EXPECT_DOUBLE_EQ(residence.fld_16.value, 220000);
    EXPECT_DOUBLE_EQ(residence.fld_17.value, 280000);
    EXPECT_DOUBLE_EQ(residence.fld_19.value, 6);
    EXPECT_DOUBLE_EQ(residence.fld_20.value, 1680000);
    EXPECT_DOUBLE_EQ(residence.fld_22.value, 168000);
    EXPECT_DOUBLE_EQ(residence.fld_23.value, 112000);
    // No election: line 54, line 55 and line 57 carry line 24.
    EXPECT_DOUBLE_EQ(residence.fld_53.value, 112000);
    EXPECT_DOUBLE_EQ(residence.fld_54.value, 112000);
    EXPECT_DOUBLE_EQ(residence.fld_56.value, 112000);
}

TEST_F(T2091, part_2_a_needs_more_than_one_year_owned_before_1982)
{
    struct Case
    {
        const char *year;
        double line33;
    };
    // 1975: 7 years before 1982. Line 27 = 80000 - 50000 = 30000; line 29 = 2 + 1 = 3;
    // line 30 = 90000; line 32 = 90000 / 7 = 12857.14; line 33 = 30000 - 12857.14 = 17142.86.
    // 1981: a single year before 1982 leaves A out.
    const Case cases[] = {{"1975", 30000 - 90000.0 / 7}, {"1981", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.year);
        TaxData_T2091 form(Form::T2091);
        form.fld_Part2Apply.value = 1;
        form.fld_9955 = c.year;
        form.fld_year2 = 2;
        form.fld_10 = 50000;
        form.fld_11 = 80000;
        form.Calculate01();
        EXPECT_NEAR(form.fld_32.value, c.line33, 0.005);
        EXPECT_DOUBLE_EQ(form.fld_48.value, form.fld_32.value);
    }
}

TEST_F(T2091, part_2_switched_off_zeroes_its_lines_and_keeps_worksheet_line_38)
{
    sale();
    residence.fld_Part2Apply.value = 1;
    residence.fld_p1FMV1994 = 90000;
    residence.fld_p2Line38 = 5000;
    residence.Calculate01();
    // Worksheet line 40 = line 38 (5000) + line 39 (0).
    EXPECT_DOUBLE_EQ(residence.fld_p2Line40.value, 5000);
    EXPECT_GT(residence.fld_44.value, 0);

    residence.fld_Part2Apply.value = 0;
    residence.Calculate01();
    for (CFloatField *line : {&residence.fld_24,
             &residence.fld_33,
             &residence.fld_38,
             &residence.fld_43,
             &residence.fld_44,
             &residence.fld_52,
             &residence.fld_p2Line37,
             &residence.fld_p2Line40,
             &residence.fld_p2NetGain,
             &residence.fld_p2Line58})
        EXPECT_DOUBLE_EQ(line->value, 0);
    EXPECT_DOUBLE_EQ(residence.fld_53.value, residence.fld_23.value);
    EXPECT_DOUBLE_EQ(residence.fld_p2Line38.value, 5000);

    residence.fld_Part2Apply.value = 1;
    residence.Calculate01();
    EXPECT_DOUBLE_EQ(residence.fld_p2Line40.value, 5000);
}

TEST_F(T2091, worksheet_lines_1_and_4_are_capped_at_13)
{
    residence.fld_p1year1res = 15;
    residence.fld_p1year4own = 15;
    residence.Calculate01();
    EXPECT_DOUBLE_EQ(residence.fld_p1year1res.value, 13);
    EXPECT_DOUBLE_EQ(residence.fld_p1year4own.value, 13);
}

TEST_F(T2091, a_worksheet_loss_never_raises_the_gain_carried_to_schedule_3)
{
    // Form: bought 1990 (34 years owned after 1981), 3 years designated, proceeds 300000,
    // cost base 100000. Line 18 = 200000; line 21 = 200000 x 4 = 800000; line 23 = 800000 / 34
    // = 23529.41; line 24 = 176470.59. Part 2 B: line 39 = 300000, line 42 = 900000,
    // line 44 = 26470.59, line 45 = 273529.41, so line 54 = line 24.
    residence.fld_9955 = "1990";
    residence.fld_year1 = 3;
    residence.fld_7 = 300000;
    residence.fld_9 = 100000;
    residence.fld_Part2Apply.value = 1;
    // Worksheet: line 19 = line 10 = 60000 (chart 1 off); line 21 = 60000 - 50000 = 10000;
    // line 27 = 10000 - 10000 / 12 = 9166.67. Part 2: line 41 = 60000 - 70000 = -10000, so
    // line 47 = 0; line 50 = 100000 - 60000 = 40000; line 53 - line 54 = -40000, floored: 0.
    residence.fld_p1FMV1994 = 60000;
    residence.fld_p1AdjCost1994 = 50000;
    residence.fld_p1FMV1981 = 100000;
    residence.fld_p1year4own = 12;
    residence.fld_p2Line38 = 70000;
    residence.fld_p1EleCapGain = 5000;
    residence.Calculate01();

    EXPECT_NEAR(residence.fld_p1NetAdjGain.value, 10000 - 10000.0 / 12, 0.005);
    EXPECT_DOUBLE_EQ(residence.fld_p2AdjPost1981Loss.value, 40000);
    EXPECT_DOUBLE_EQ(residence.fld_p2NetGain.value, 0);
    EXPECT_DOUBLE_EQ(residence.fld_p2Line58.value, 0);
    EXPECT_DOUBLE_EQ(residence.fld_part3Result.value, 0);
    EXPECT_NEAR(residence.fld_53.value, 200000 - 800000.0 / 34, 0.005);
    EXPECT_DOUBLE_EQ(residence.fld_55.value, 0);
    EXPECT_DOUBLE_EQ(residence.fld_56.value, residence.fld_54.value);
}

TEST_F(T2091, the_election_reduction_comes_off_line_57)
{
    sale();
    // Worksheet without Part 2: line 19 = 150000, line 21 = 150000 - 120000 = 30000,
    // line 23 = 1, line 25 = 0, so line 27 = 30000; line 64 = 30000; line 65 = 20000 is less,
    // so line 66 = 20000 and line 57 = 112000 - 20000 = 92000.
    residence.fld_p1FMV1994 = 150000;
    residence.fld_p1AdjCost1994 = 120000;
    residence.fld_p1EleCapGain = 20000;
    residence.Calculate01();
    EXPECT_DOUBLE_EQ(residence.fld_p1NetAdjGain.value, 30000);
    EXPECT_DOUBLE_EQ(residence.fld_part3Result.value, 20000);
    EXPECT_DOUBLE_EQ(residence.fld_55.value, 20000);
    EXPECT_DOUBLE_EQ(residence.fld_56.value, 92000);
}

TEST_F(T2091, the_country_code_comes_from_the_table_within_its_bounds)
{
    struct Case
    {
        int country;
        int expectedCountry;
        const char *code;
    };
    const Case cases[]
        = {{1, 1, "CAN"}, {2, 2, "USA"}, {9999, 9999, "XYZ"}, {999, 999, "XYZ"}, {500, 500, "XYZ"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.country);
        TaxData_T2091 form(Form::T2091);
        form.fld_iCountry.value = c.country;
        form.fld_country = "XYZ";
        form.fld_iprov.value = -3;
        form.Calculate01();
        EXPECT_EQ(form.fld_iCountry.value, c.expectedCountry);
        EXPECT_EQ(form.fld_country.value, CString(c.code));
        if (c.country > 2) {
            EXPECT_EQ(form.fld_iprov.value, 0);
            EXPECT_TRUE(form.fld_prov.value.IsEmpty());
        } else {
            EXPECT_EQ(form.fld_iprov.value, 1);
            EXPECT_FALSE(form.fld_prov.value.IsEmpty());
        }
    }
    residence.fld_iCountry.value = -4;
    residence.Calculate01();
    EXPECT_EQ(residence.fld_iCountry.value, 0);
}

TEST_F(T2091, only_the_representatives_form_asks_for_the_representative)
{
    TaxData_T2091 estate(Form::T1255);
    for (TaxData_T2091 *form : {&residence, &estate}) {
        complete(*form);
        form->fld_RepName = "   ";
    }
    for (const CString &message : messages(residence))
        ADD_FAILURE() << message.toUtf8().constData();
    const std::list<CString> found = messages(estate);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front(), CString("Please enter the legal representative name.."));
}

TEST_F(T2091, missing_entries_are_each_reported)
{
    const std::list<CString> found = messages(residence);
    EXPECT_TRUE(holds(found, "Address in [designated property address] is empty or invalid."));
    EXPECT_TRUE(holds(found, "City in [designated property address] is empty or invalid."));
    EXPECT_TRUE(holds(found, "Please enter the acquisition year on page 1.."));
    EXPECT_TRUE(holds(found, "Please enter the proceeds of disposition on page 1.."));
    EXPECT_TRUE(holds(found, "Please enter the total years designated (9956) on page 1.."));
}

TEST_F(T2091, the_barcode_carries_the_year_the_proceeds_and_the_years_designated)
{
    struct Case
    {
        double years;
        const char *text;
    };
    for (const Case &c : {Case {7.9, "07"}, Case {12, "12"}}) {
        SCOPED_TRACE(c.text);
        residence.fld_9955 = "1975";
        residence.fld_9954 = 250000.4;
        residence.fld_9956 = c.years;
        auto lines = barcode();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[9955].m_szValue, CString("1975"));
        EXPECT_EQ(lines[9955].m_nType, STRUCT_NETFILE_TIA_FIELD_TYPE::Text);
        EXPECT_EQ(lines[9954].m_nType, STRUCT_NETFILE_TIA_FIELD_TYPE::Dollar);
        EXPECT_EQ(lines[9956].m_szValue, CString(c.text));
    }
}

// A damaged count of years (from a broken return file) is bounded before it becomes a whole
// number: a non-finite count is written as none, a huge one as the bound cut to the line's width,
// never as whatever an overflowing conversion happens to give.
TEST_F(T2091, a_damaged_count_of_years_designated_is_bounded_before_the_barcode_conversion)
{
    struct Case
    {
        const char *name;
        double years;
        const char *text;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    for (const Case &c : {Case {"not a number", std::numeric_limits<double>::quiet_NaN(), "00"},
             Case {"infinite", infinity, "00"},
             Case {"minus infinite", -infinity, "00"},
             Case {"huge", 1e300, "10"},
             Case {"hugely negative", -1e300, "-1"},
             Case {"above the largest int", 3e9, "10"}}) {
        SCOPED_TRACE(c.name);
        residence.fld_9956.value = c.years;
        EXPECT_EQ(barcode()[9956].m_szValue, CString(c.text));
    }
}
