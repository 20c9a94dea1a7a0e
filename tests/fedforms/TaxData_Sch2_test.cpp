#include "TaxData_Sch2.h"

#include "NetfileGenObjParamStru.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// A line of the schedule by its number on the form and the key of the field that holds it.
using Line = std::pair<int, const char *>;

CFloatField &lineOf(TaxData_Sch2 &sch2, const char *key)
{
    return dynamic_cast<CFloatField &>(*sch2.FindField(key));
}

// Lines 1 to 5, 7 and 8 to 10 (the spouse's own figures) are entered.
const Line kEnteredLines[] = {{1, "fld_35200"},
    {2, "fld_35300"},
    {3, "fld_355"},
    {4, "fld_357"},
    {5, "fld_360"},
    {7, "fld_tax_inc"},
    {8, "fld_SpF30000"},
    {9, "fld_SpLine24"},
    {10, "fld_SpF32300"}};

// Lines 1, 3 to 7 and 11 to 13 are checked after the calculation.
const Line kCheckedLines[] = {{1, "fld_35200"},
    {3, "fld_355"},
    {4, "fld_357"},
    {5, "fld_360"},
    {6, "fld_5"},
    {7, "fld_tax_inc"},
    {11, "fld_before_351"},
    {12, "fld_351"},
    {13, "fld_after_351"}};

// One row: the spouse's situation, then the amounts entered and expected by line number. A line
// not listed is entered as 0, and every checked line not listed must come out as 0.
struct Sch2Case
{
    const char *what;
    bool canClaim = true;
    bool coupled = false;
    bool overwrite = false;
    bool spouse18OrOlder = true;
    double ageAmount = 0;
    std::map<int, double> entered;
    std::map<int, double> expected;

    Sch2Case &cannotClaim()
    {
        canClaim = false;
        return *this;
    }
    Sch2Case &coupledReturn()
    {
        coupled = true;
        return *this;
    }
    Sch2Case &line1Overwritten()
    {
        overwrite = true;
        return *this;
    }
    Sch2Case &spouseUnder18()
    {
        spouse18OrOlder = false;
        return *this;
    }
    Sch2Case &spouseAgeAmount(double amount)
    {
        ageAmount = amount;
        return *this;
    }
    Sch2Case &enter(std::map<int, double> lines)
    {
        entered = std::move(lines);
        return *this;
    }
    Sch2Case &expect(std::map<int, double> lines)
    {
        expected = std::move(lines);
        return *this;
    }
};

Sch2Case row(const char *what)
{
    Sch2Case c;
    c.what = what;
    return c;
}

double amountOf(const std::map<int, double> &lines, int line)
{
    const auto it = lines.find(line);
    return it == lines.end() ? 0.0 : it->second;
}

class TaxData_Sch2Calculation : public ::testing::TestWithParam<Sch2Case>
{ };

const Sch2Case kCases[] = {
    // Caps: line 3 at 2,000, line 4 at 9,428, line 5 at 5,000; line 1 is the age amount.
    // line 6 = 8396 + 1000 + 2000 + 9428 + 5000 = 25824; line 11 = 15000 + 1368 + 500 = 16868;
    // line 12 = 30000 - 16868 = 13132; line 13 = 25824 - 13132 = 12692
    row("caps_and_transfer")
        .spouseAgeAmount(8396)
        .enter({{1, 100},
            {2, 1000},
            {3, 2500},
            {4, 12000},
            {5, 6000},
            {7, 30000},
            {8, 15000},
            {9, 1368},
            {10, 500}})
        .expect({{1, 8396},
            {3, 2000},
            {4, 9428},
            {5, 5000},
            {6, 25824},
            {7, 30000},
            {11, 16868},
            {12, 13132},
            {13, 12692}}),
    // A spouse under 18 keeps the disability amount with its supplement, up to 14,928.
    // line 6 = 0 + 0 + 0 + 14928 + 0; line 12 = 0; line 13 = 14928
    row("spouse_under_18_disability_cap")
        .spouseUnder18()
        .enter({{4, 16000}})
        .expect({{4, 14928}, {6, 14928}, {13, 14928}}),
    row("spouse_under_18_disability_kept")
        .spouseUnder18()
        .enter({{4, 14928}})
        .expect({{4, 14928}, {6, 14928}, {13, 14928}}),
    // Spouse aged 64: no age amount, the typed amount goes; every checked line is 0.
    row("no_age_amount_replaces_typed_line_1").enter({{1, 5000}}).expect({}),
    // Immigrant spouse: the typed amount stands up to the age amount.
    row("overwritten_line_1_below_age_amount")
        .line1Overwritten()
        .spouseAgeAmount(8396)
        .enter({{1, 3000}})
        .expect({{1, 3000}, {6, 3000}, {13, 3000}}),
    row("overwritten_line_1_above_age_amount")
        .line1Overwritten()
        .spouseAgeAmount(8396)
        .enter({{1, 9000}})
        .expect({{1, 8396}, {6, 8396}, {13, 8396}}),
    // Coupled: line 1 is the spouse's own line 30100, never the computed amount.
    row("coupled_keeps_line_1")
        .coupledReturn()
        .spouseAgeAmount(8396)
        .enter({{1, 5000}})
        .expect({{1, 5000}, {6, 5000}, {13, 5000}}),
    // Negative entries: lines 3 to 5, 7 and 11 floor at 0; line 2 enters unchanged.
    // line 6 = -100; line 12 = 0; line 13 = max(-100 - 0, 0) = 0
    row("negative_entries")
        .enter({{1, 0}, {2, -100}, {3, -5}, {4, -5}, {5, -1}, {7, -50}, {8, -300}, {9, 100}})
        .expect({{6, -100}}),
    // Line 12 above line 6: nothing transferred. line 12 = 40000 - 10000 = 30000
    row("adjusted_income_exceeds_amounts")
        .spouseAgeAmount(8396)
        .enter({{7, 40000}, {8, 10000}})
        .expect({{1, 8396}, {6, 8396}, {7, 40000}, {11, 10000}, {12, 30000}}),
    // Single taxpayer: lines 1 to 7 and 11 to 13 cleared; lines 8 to 10 stay.
    row("cannot_claim_clears_the_schedule")
        .cannotClaim()
        .spouseAgeAmount(8396)
        .enter({{1, 8396},
            {2, 1000},
            {3, 2000},
            {4, 9428},
            {5, 5000},
            {7, 30000},
            {8, 15000},
            {9, 1368},
            {10, 500}})
        .expect({}),
};

} // namespace

TEST_P(TaxData_Sch2Calculation, computes_line_13)
{
    const Sch2Case &c = GetParam();
    TaxData_Sch2 sch2;
    sch2.setCoupledReturn(c.coupled);
    sch2.m_bCanClaimSch2 = c.canClaim;
    sch2.m_bSpouse18OrOlder = c.spouse18OrOlder;
    sch2.m_dSpouseAgeAmount = c.ageAmount;
    sch2.fld_overwrite_353 = c.overwrite ? 1 : 0;
    for (const Line &line : kEnteredLines)
        lineOf(sch2, line.second) = amountOf(c.entered, line.first);

    EXPECT_EQ(sch2.Calculate01(), 0);

    for (const Line &line : kCheckedLines)
        EXPECT_NEAR(lineOf(sch2, line.second).value, amountOf(c.expected, line.first), 1e-9)
            << "line " << line.first;
    if (!c.canClaim) {
        EXPECT_EQ(sch2.fld_35300.value, 0.0);
        // The spouse's own figures stay for the page.
        for (int line : {8, 9, 10}) {
            const auto field = std::find_if(std::begin(kEnteredLines),
                std::end(kEnteredLines),
                [line](const Line &entry) { return entry.first == line; });
            EXPECT_EQ(lineOf(sch2, field->second).value, amountOf(c.entered, line))
                << "line " << line;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases,
    TaxData_Sch2Calculation,
    ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<Sch2Case> &row) { return std::string(row.param.what); });

namespace {

std::vector<std::string> texts(const std::list<CString> &messages)
{
    std::vector<std::string> out;
    for (const CString &m : messages)
        out.push_back(m.toStdString());
    return out;
}

const char kPension[] = "Line 355 of pension income amount cannot exceed $2,000.";
const char kT2201[]
    = "Please confirm that CRA already has your spouse's approved Form T2201 on your account.";
const char kTuition[] = "Line 360 cannot be greater than $5,000.";
const char kZero[]
    = "Please confirm field 36100 of Federal Schedule 2, Spouse Adjusted Taxable Income, is zero.";

} // namespace

TEST(TaxData_Sch2, validation_messages_verbatim_and_in_order)
{
    struct Row
    {
        const char *what;
        double line3, line4;
        bool hasT2201;
        double line5;
        std::vector<std::string> expected;
    };
    const Row rows[] = {
        {"all three", 2000.01, 100, false, 5000.01, {kPension, kT2201, kTuition}},
        // entered as 2000.00 and 5000.00
        {"excess below half a cent", 2000.004, 0, false, 5000.004, {}},
        {"T2201 confirmed", 2000, 9428, true, 5000, {}},
        {"disability just counts", 0, 0.009, false, 0, {kT2201}}, // entered as 0.01
        {"disability below half a cent", 0, 0.004, false, 0, {}}, // entered as 0.00
    };
    for (const Row &row : rows) {
        TaxData_Sch2 sch2;
        sch2.fld_355 = row.line3;
        sch2.fld_357 = row.line4;
        sch2.fld_bSpouseHasT2201 = row.hasT2201 ? 1 : 0;
        sch2.fld_360 = row.line5;
        std::list<CString> messages {"earlier"};
        EXPECT_EQ(sch2.Validate(0, messages), int(row.expected.size())) << row.what;
        messages.pop_front();
        EXPECT_EQ(texts(messages), row.expected) << row.what;
    }
}

TEST(TaxData_Sch2, warns_when_adjusted_taxable_income_is_zero)
{
    const struct
    {
        double line12;
        bool warns;
    } rows[] = {// 0.004 and -0.004 are entered as 0.00, 0.009 as 0.01
        {0, true},
        {0.004, true},
        {-0.004, true},
        {0.009, false},
        {1000, false}};
    for (const auto &row : rows) {
        TaxData_Sch2 sch2;
        sch2.fld_351 = row.line12;
        std::list<CString> messages;
        sch2.Warning(messages);
        EXPECT_EQ(texts(messages),
            row.warns ? std::vector<std::string> {kZero} : std::vector<std::string> {})
            << row.line12;
    }
}

TEST(TaxData_Sch2, pension_just_over_the_cap_gives_no_message_and_is_capped)
{
    TaxData_Sch2 sch2;
    sch2.m_bCanClaimSch2 = true;
    // held as given: an assigned line would be entered as 2000.01
    sch2.fld_355.value = 2000.005;
    std::list<CString> messages;
    EXPECT_EQ(sch2.Validate(0, messages), 0);
    sch2.Calculate01();
    EXPECT_EQ(sch2.fld_355.value, 2000.0);
}

TEST(TaxData_Sch2, barcode_lines)
{
    TaxData_Sch2 sch2;
    sch2.fld_35200 = 8396;
    sch2.fld_35300 = 0; // zero: not written
    sch2.fld_355 = 2000;
    sch2.fld_357 = 9428;
    sch2.fld_360 = 5000.75;
    sch2.fld_351 = 0; // zero: written as 1
    sch2.fld_5 = 24824; // no line code of its own
    std::map<int, STRUCT_NETFILE_TIA_FIELD_TYPE> map;
    NetfileGenObjParamStru param;
    param.m_pFieldMap = &map;
    sch2.WriteNetfile(0, param);

    std::map<int, double> written;
    for (const auto &[code, entry] : map) {
        EXPECT_EQ(entry.m_nType, STRUCT_NETFILE_TIA_FIELD_TYPE::Dollar) << code;
        written[code] = entry.m_dValue;
    }
    const std::map<int, double> expected
        = {{35200, 8396}, {35500, 2000}, {35700, 9428}, {36000, 5000.75}, {36100, 1}};
    EXPECT_EQ(written, expected);

    map.clear();
    sch2.fld_351 = 12345;
    sch2.WriteNetfile(0, param);
    EXPECT_EQ(map.at(36100).m_dValue, 12345);
}
