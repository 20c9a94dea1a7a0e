#include "TaxData_Sch2.h"

#include "NetfileGenObjParamStru.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <string>
#include <vector>

namespace {

struct Sch2Case
{
    const char *what;
    bool canClaim;
    bool coupled;
    bool overwrite;
    bool spouse18OrOlder;
    double ageAmount;
    // Entered: lines 1 to 5, 7 and 8 to 10.
    double in1, in2, in3, in4, in5, in7, in8, in9, in10;
    // Expected: lines 1, 3, 4, 5, 6, 7, 11, 12 and 13.
    double line1, line3, line4, line5, line6, line7, line11, line12, line13;
};

class TaxData_Sch2Calculation : public ::testing::TestWithParam<Sch2Case>
{ };

const Sch2Case kCases[] = {
    // Caps: line 3 at 2,000, line 4 at 9,428, line 5 at 5,000; line 1 is the age amount.
    // line 6 = 8396 + 1000 + 2000 + 9428 + 5000 = 25824; line 11 = 15000 + 1368 + 500 = 16868;
    // line 12 = 30000 - 16868 = 13132; line 13 = 25824 - 13132 = 12692
    {"caps_and_transfer",
        true,
        false,
        false,
        true,
        8396,
        100,
        1000,
        2500,
        12000,
        6000,
        30000,
        15000,
        1368,
        500,
        8396,
        2000,
        9428,
        5000,
        25824,
        30000,
        16868,
        13132,
        12692},
    // A spouse under 18 keeps the disability amount with its supplement, up to 14,928.
    // line 6 = 0 + 0 + 0 + 14928 + 0; line 12 = 0; line 13 = 14928
    {"spouse_under_18_disability_cap",
        true,
        false,
        false,
        false,
        0,
        0,
        0,
        0,
        16000,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        14928,
        0,
        14928,
        0,
        0,
        0,
        14928},
    {"spouse_under_18_disability_kept",
        true,
        false,
        false,
        false,
        0,
        0,
        0,
        0,
        14928,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        14928,
        0,
        14928,
        0,
        0,
        0,
        14928},
    // Spouse aged 64: no age amount, the typed amount goes.
    {"no_age_amount_replaces_typed_line_1",
        true,
        false,
        false,
        true,
        0,
        5000,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0},
    // Immigrant spouse: the typed amount stands up to the age amount.
    {"overwritten_line_1_below_age_amount",
        true,
        false,
        true,
        true,
        8396,
        3000,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        3000,
        0,
        0,
        0,
        3000,
        0,
        0,
        0,
        3000},
    {"overwritten_line_1_above_age_amount",
        true,
        false,
        true,
        true,
        8396,
        9000,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        8396,
        0,
        0,
        0,
        8396,
        0,
        0,
        0,
        8396},
    // Coupled: line 1 is the spouse's own line 30100, never the computed amount.
    {"coupled_keeps_line_1",
        true,
        true,
        false,
        true,
        8396,
        5000,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        5000,
        0,
        0,
        0,
        5000,
        0,
        0,
        0,
        5000},
    // Negative entries: lines 3 to 5, 7 and 11 floor at 0; line 2 enters unchanged.
    // line 6 = -100; line 12 = 0; line 13 = max(-100 - 0, 0) = 0
    {"negative_entries",
        true,
        false,
        false,
        true,
        0,
        0,
        -100,
        -5,
        -5,
        -1,
        -50,
        -300,
        100,
        0,
        0,
        0,
        0,
        0,
        -100,
        0,
        0,
        0,
        0},
    // Line 12 above line 6: nothing transferred. line 12 = 40000 - 10000 = 30000
    {"adjusted_income_exceeds_amounts",
        true,
        false,
        false,
        true,
        8396,
        0,
        0,
        0,
        0,
        0,
        40000,
        10000,
        0,
        0,
        8396,
        0,
        0,
        0,
        8396,
        40000,
        10000,
        30000,
        0},
    // Single taxpayer: lines 1 to 7 and 11 to 13 cleared; lines 8 to 10 stay.
    {"cannot_claim_clears_the_schedule",
        false,
        false,
        false,
        true,
        8396,
        8396,
        1000,
        2000,
        9428,
        5000,
        30000,
        15000,
        1368,
        500,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0},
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
    sch2.fld_35200 = c.in1;
    sch2.fld_35300 = c.in2;
    sch2.fld_355 = c.in3;
    sch2.fld_357 = c.in4;
    sch2.fld_360 = c.in5;
    sch2.fld_tax_inc = c.in7;
    sch2.fld_SpF30000 = c.in8;
    sch2.fld_SpLine24 = c.in9;
    sch2.fld_SpF32300 = c.in10;

    EXPECT_EQ(sch2.Calculate01(), 0);

    EXPECT_NEAR(sch2.fld_35200.value, c.line1, 1e-9);
    EXPECT_NEAR(sch2.fld_355.value, c.line3, 1e-9);
    EXPECT_NEAR(sch2.fld_357.value, c.line4, 1e-9);
    EXPECT_NEAR(sch2.fld_360.value, c.line5, 1e-9);
    EXPECT_NEAR(sch2.fld_5.value, c.line6, 1e-9);
    EXPECT_NEAR(sch2.fld_tax_inc.value, c.line7, 1e-9);
    EXPECT_NEAR(sch2.fld_before_351.value, c.line11, 1e-9);
    EXPECT_NEAR(sch2.fld_351.value, c.line12, 1e-9);
    EXPECT_NEAR(sch2.fld_after_351.value, c.line13, 1e-9);
    if (!c.canClaim) {
        EXPECT_EQ(sch2.fld_35300.value, 0.0);
        // The spouse's own figures stay for the page.
        EXPECT_EQ(sch2.fld_SpF30000.value, c.in8);
        EXPECT_EQ(sch2.fld_SpLine24.value, c.in9);
        EXPECT_EQ(sch2.fld_SpF32300.value, c.in10);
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
        {"excess below a cent", 2000.005, 0, false, 5000.005, {}},
        {"T2201 confirmed", 2000, 9428, true, 5000, {}},
        {"disability just counts", 0, 0.009, false, 0, {kT2201}},
        {"disability below a cent", 0, 0.008, false, 0, {}},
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
    } rows[] = {{0, true}, {0.008, true}, {-0.008, true}, {0.009, false}, {1000, false}};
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
    sch2.fld_355 = 2000.005;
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
