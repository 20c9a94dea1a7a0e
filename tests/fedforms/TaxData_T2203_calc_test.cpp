#include "TaxData_T2203.h"

#include "CFloatField.h"
#include "NetfileGenObjParamStru.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kCents = 0.005;

// Province codes used below.
constexpr ENUMTYPE_PROVINCE AB = 1, BC = 2, MB = 3, NL = 5, ON = 9, PE = 10, QC = 11, NONRES = 14;

CFloatField &amount(TaxData_T2203 &form, const std::string &key)
{
    auto *field = dynamic_cast<CFloatField *>(form.FindField(key));
    EXPECT_NE(field, nullptr) << key;
    static CFloatField missing {};
    return field ? *field : missing;
}

// ---- Part 1 allocation ----------------------------------------------------------------------

struct AllocationCase
{
    const char *name;
    ENUMTYPE_PROVINCE residence;
    double line1;
    double line2;
    std::vector<std::pair<ENUMTYPE_PROVINCE, double>> business;
    double expLine1, expLine2, expLine3;
    // suffix -> {business, excess, income, percent}
    std::map<std::string, std::vector<double>> columns;
    double expBusiTotal, expExcessTotal, expIncTotal;
};

TEST(T2203Allocation, automatic_allocation_splits_income_by_the_ratio_of_each_row)
{
    const AllocationCase cases[] = {
        // Ratio 30,000 / (30,000 + 10,000) = 0.75: ON 22,500, MB 7,500; line 3 = 70,000 to ON.
        // ON 22,500 + 70,000 = 92,500 = 92.5 % of 100,000; MB 7,500 = 7.5 %.
        {"OntarioAndManitoba",
            ON,
            100000,
            30000,
            {{ON, 30000}, {MB, 10000}},
            100000,
            30000,
            70000,
            {{"ON", {22500, 70000, 92500, 92.5}},
                {"MB", {7500, 0, 7500, 7.5}},
                {"OT", {0, 0, 0, 0}}},
            30000,
            70000,
            100000},
        // Line 2 above line 1 falls to line 1; nothing is left for line 3.
        {"BusinessAboveNetIncome",
            AB,
            15000,
            20000,
            {{AB, 20000}},
            15000,
            15000,
            0,
            {{"AB", {15000, 0, 15000, 100}}},
            15000,
            0,
            15000},
        // A negative line 1 becomes 0 and takes lines 2 and 3 and every percentage with it.
        {"NegativeNetIncome",
            ON,
            -5000,
            1000,
            {{ON, 1000}},
            0,
            0,
            0,
            {{"ON", {0, 0, 0, 0}}},
            0,
            0,
            0},
        // Manitoba's loss shares in nothing: ON carries all of line 2 (ratio 10,000 / 10,000).
        {"LossProvinceGetsNothing",
            ON,
            50000,
            10000,
            {{ON, 10000}, {MB, -2000}},
            50000,
            10000,
            40000,
            {{"ON", {10000, 40000, 50000, 100}}, {"MB", {0, 0, 0, 0}}},
            10000,
            40000,
            50000},
        // Two statements in one province add up: 6,000 + 4,000 against PE 10,000 -> even split.
        {"StatementsAddUp",
            PE,
            40000,
            20000,
            {{NL, 6000}, {NL, 4000}, {PE, 10000}},
            40000,
            20000,
            20000,
            {{"NL", {10000, 0, 10000, 25}}, {"PE", {10000, 20000, 30000, 75}}},
            20000,
            20000,
            40000},
        // A non-resident's excess income is earned outside Canada.
        {"NonResidentToOther",
            NONRES,
            50000,
            0,
            {{NONRES, 0}},
            50000,
            0,
            50000,
            {{"OT", {0, 50000, 50000, 100}}},
            0,
            50000,
            50000},
        // Section 216 and 217 returns are non-resident returns too.
        {"Section216ToOther",
            15,
            40000,
            0,
            {{15, 0}},
            40000,
            0,
            40000,
            {{"OT", {0, 40000, 40000, 100}}},
            0,
            40000,
            40000},
        {"Section217ToOther",
            16,
            40000,
            0,
            {{16, 0}},
            40000,
            0,
            40000,
            {{"OT", {0, 40000, 40000, 100}}},
            0,
            40000,
            40000},
        // Quebec has no library but takes part in the allocation.
        {"QuebecBusiness",
            ON,
            80000,
            20000,
            {{ON, 0}, {QC, 20000}},
            80000,
            20000,
            60000,
            {{"QC", {20000, 0, 20000, 25}}, {"ON", {0, 60000, 60000, 75}}},
            20000,
            60000,
            80000},
    };
    for (const AllocationCase &c : cases) {
        SCOPED_TRACE(c.name);
        TaxData_T2203 form;
        form.setMainTaxProvince(c.residence);
        form.fld_line236 = c.line1;
        form.fld_BusiInc = c.line2;
        form.resetBusiIncFromAllProvs();
        for (const auto &[province, income] : c.business)
            form.addBusiInc(province, income);
        EXPECT_EQ(form.Calculate01(), 0);

        EXPECT_NEAR(form.fld_line236.value, c.expLine1, kCents);
        EXPECT_NEAR(form.fld_BusiInc.value, c.expLine2, kCents);
        EXPECT_NEAR(form.fld_ExcessInc.value, c.expLine3, kCents);
        for (const auto &[suffix, expected] : c.columns) {
            SCOPED_TRACE(suffix);
            EXPECT_NEAR(amount(form, "fld_AlocBusiInc_" + suffix).value, expected[0], kCents);
            EXPECT_NEAR(amount(form, "fld_ExcessInc_" + suffix).value, expected[1], kCents);
            auto *percent
                = dynamic_cast<CPercentField *>(form.FindField("fld_AlocIncPercent_" + suffix));
            ASSERT_NE(percent, nullptr);
            EXPECT_NEAR(percent->value, expected[3], 1e-9);
        }
        EXPECT_NEAR(form.fld_AlocBusiInc_Total.value, c.expBusiTotal, kCents);
        EXPECT_NEAR(form.fld_ExcessInc_Total.value, c.expExcessTotal, kCents);
        EXPECT_NEAR(form.fld_Inc_Total.value, c.expIncTotal, kCents);
        std::list<CString> messages;
        form.Validate(0, messages);
        for (const CString &m : messages)
            EXPECT_FALSE(m.toStdString().find("MUST equal") != std::string::npos)
                << m.toStdString();
    }
}

TEST(T2203Allocation, allocated_income_lands_on_the_line_code_fields)
{
    TaxData_T2203 form;
    form.setMainTaxProvince(ON);
    form.fld_line236 = 100000;
    form.fld_BusiInc = 30000;
    form.addBusiInc(ON, 30000);
    form.addBusiInc(MB, 10000);
    form.Calculate01();
    EXPECT_NEAR(form.fld_5215_ON.value, 92500, kCents);
    EXPECT_NEAR(form.fld_5216_MB.value, 7500, kCents);
    EXPECT_NEAR(form.fld_5210_NL.value, 0, kCents);
}

TEST(T2203Allocation, a_user_allocation_is_only_capped_in_column_order)
{
    TaxData_T2203 form;
    form.setMainTaxProvince(NL);
    form.fld_line236 = 100000;
    form.fld_BusiInc = 30000;
    form.addBusiInc(NL, 30000);
    form.fld_bAllocOverwrite = 1;
    form.fld_AlocBusiInc_NL = 50000;
    form.fld_AlocBusiInc_PE = 10000;
    form.fld_ExcessInc_NL = 20000; // short of line 3 = 70,000: kept, not completed
    form.fld_ExcessInc_AB = -1000; // a typed negative stays
    form.Calculate01();

    EXPECT_NEAR(form.fld_AlocBusiInc_NL.value, 30000, kCents);
    EXPECT_NEAR(form.fld_AlocBusiInc_PE.value, 0, kCents);
    EXPECT_NEAR(form.fld_ExcessInc_NL.value, 20000, kCents);
    EXPECT_NEAR(form.fld_ExcessInc_AB.value, -1000, kCents);
    EXPECT_NEAR(form.fld_ExcessInc_Total.value, 19000, kCents);

    std::list<CString> messages;
    EXPECT_EQ(form.Validate(0, messages), 2);
    EXPECT_EQ(messages.back(),
        "The sum of excess income allocated to all provinces MUST equal to line 3 in Part 1.");
}

// ---- Part 2 surtax and Quebec abatement ------------------------------------------------------

TEST(T2203Page2, surtax_and_abatement_follow_each_row)
{
    struct Case
    {
        const char *name;
        double line4, line5, otherPercent, quebecPercent;
        double l6, l7, l8, l10, l11, l12, l13, l15;
    };
    const Case cases[] = {
        // 10,000 x 0.40 = 4,000; 48 % of it = 1,920. Nothing in Quebec: lines 11 to 15 stay
        // empty (line 44000's page: "if you have any income allocated to the province of
        // Quebec, enter the amount from line 15").
        {"OtherShare", 10000, 0, 40, 0, 10000, 0.4, 4000, 1920, 0, 0, 0, 0},
        // Line 5 is larger: 9,000 x 0.25 = 2,250; 16.5 % = 371.25. No Other share: 6 to 10 zero.
        {"QuebecShare", 8000, 9000, 0, 25, 0, 0, 0, 0, 9000, 0.25, 2250, 371.25},
        // Equal lines 4 and 5: 5,000 x 0.1 = 500 -> surtax 240 and abatement 82.50.
        {"BothShares", 5000, 5000, 10, 10, 5000, 0.1, 500, 240, 5000, 0.1, 500, 82.5},
        // An Other share under 0.009 % counts as none.
        {"TinyOtherShare", 10000, 0, 0.005, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TaxData_T2203 form;
        form.fld_part2_6 = 123; // stale values from an earlier run are replaced
        form.fld_SurTaxOutCAN = 456;
        form.fld_BasicFedTax = c.line4;
        form.fld_SplitIncTax = c.line5;
        form.fld_AlocIncPercent_OT = c.otherPercent;
        form.fld_AlocIncPercent_QC = c.quebecPercent;
        EXPECT_EQ(form.CalculatePage2(), 0);
        EXPECT_NEAR(form.fld_part2_6.value, c.l6, kCents);
        EXPECT_NEAR(form.fld_part2_7.value, c.l7, 1e-9);
        EXPECT_NEAR(form.fld_part2_8.value, c.l8, kCents);
        EXPECT_NEAR(form.fld_SurTaxOutCAN.value, c.l10, kCents);
        EXPECT_NEAR(form.fld_part2_11.value, c.l11, kCents);
        EXPECT_NEAR(form.fld_pcnt_QC.value, c.l12, 1e-9);
        EXPECT_NEAR(form.fld_part2_13.value, c.l13, kCents);
        EXPECT_NEAR(form.fld_RefQCAbate.value, c.l15, kCents);
    }
}

TEST(T2203Page2, the_non_resident_surtax_comes_from_the_allocation)
{
    // Line 1 50,000, line 2 30,000 earned in Alberta, the rest (20,000) outside Canada: Other
    // gets 40 %; basic federal tax 10,000 -> surtax 0.48 x 4,000 = 1,920.
    TaxData_T2203 form;
    form.setMainTaxProvince(NONRES);
    form.fld_line236 = 50000;
    form.fld_BusiInc = 30000;
    form.addBusiInc(NONRES, 0);
    form.addBusiInc(AB, 30000);
    form.Calculate01();
    form.fld_BasicFedTax = 10000;
    form.CalculatePage2();
    EXPECT_NEAR(form.fld_AlocIncPercent_OT.value, 40, 1e-9);
    EXPECT_NEAR(form.fld_SurTaxOutCAN.value, 1920, kCents);
}

// ---- Validation and barcode lines ------------------------------------------------------------

TEST(T2203Validate, each_row_gives_its_messages)
{
    const char *notApplicable = "T2203 is not applicable, since there is no self-employment "
                                "income allocated to other tax provinces.";
    const char *line2
        = "The sum of business income allocated to all provinces MUST equal to line 2 in Part 1.";
    const char *line3
        = "The sum of excess income allocated to all provinces MUST equal to line 3 in Part 1.";
    struct Case
    {
        const char *name;
        ENUMTYPE_PROVINCE residence;
        std::vector<std::pair<ENUMTYPE_PROVINCE, double>> business;
        double line1, line2;
        std::vector<const char *> expected;
    };
    const Case cases[] = {
        {"OntarioAlone", ON, {{ON, 0}}, 50000, 0, {notApplicable}},
        {"OntarioAndManitoba", ON, {{ON, 0}, {MB, 10000}}, 50000, 10000, {}},
        // Only Other is flagged, which is never reported for the person's own code.
        {"NonResidentAlone", NONRES, {{NONRES, 0}}, 50000, 0, {}},
        // Postal code giving code 0: the income goes to Other, which counts as a second one.
        {"UnknownPostCodeCounts", BC, {{BC, 0}, {0, 5000}}, 50000, 5000, {}},
        // Line 2 without any positive business income cannot be allocated.
        {"LossOnlyLeavesLine2Short", AB, {{AB, -3000}}, 50000, 10000, {notApplicable, line2}},
        // A residence code outside 1 to 16 gives line 3 to no one.
        {"UnknownResidence", 0, {{0, 0}}, 50000, 0, {line3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TaxData_T2203 form;
        form.setMainTaxProvince(c.residence);
        form.fld_line236 = c.line1;
        form.fld_BusiInc = c.line2;
        for (const auto &[province, income] : c.business)
            form.addBusiInc(province, income);
        form.Calculate01();
        std::list<CString> messages {CString("earlier")};
        EXPECT_EQ(form.Validate(0, messages), int(c.expected.size()));
        ASSERT_EQ(messages.size(), c.expected.size() + 1);
        auto it = std::next(messages.begin());
        for (const char *text : c.expected)
            EXPECT_EQ(*it++, text);
    }
}

TEST(T2203Validate, a_loaded_form_without_calculation_reports_only_saved_totals)
{
    // Flags are not saved: before any calculation the first message cannot fire.
    TaxData_T2203 form;
    form.setMainTaxProvince(ON);
    form.fld_BusiInc = 1000;
    form.fld_AlocBusiInc_Total = 999.995;
    form.fld_ExcessInc = 500;
    form.fld_ExcessInc_Total = 499.99;
    std::list<CString> messages;
    EXPECT_EQ(form.Validate(0, messages), 1);
    EXPECT_EQ(messages.front(),
        "The sum of excess income allocated to all provinces MUST equal to line 3 in Part 1.");
}

// The barcode carries each column as the chart prints it: one with an amount, whoever gave it
// that, and no line for one the chart prints as 0.00, the return's own or one taking part with
// nothing allocated.
TEST(T2203Netfile, writes_each_column_the_chart_prints_an_amount_in)
{
    std::map<int, STRUCT_NETFILE_TIA_FIELD_TYPE> lines;
    NetfileGenObjParamStru param;
    param.m_pFieldMap = &lines;

    TaxData_T2203 typed;
    typed.fld_5215_ON = 5000;
    typed.WriteNetfile(0, param);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines.at(52150).m_dValue, 5000, kCents);

    lines.clear();
    TaxData_T2203 form;
    form.setMainTaxProvince(NONRES);
    form.fld_line236 = 100000;
    form.fld_BusiInc = 100000;
    form.addBusiInc(NONRES, 0);
    form.addBusiInc(ON, 40000);
    form.addBusiInc(MB, -500); // takes part with nothing allocated
    form.addBusiInc(BC, 60000);
    form.Calculate01();
    form.WriteNetfile(0, param);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines.at(52150).m_dValue, 40000, kCents);
    EXPECT_NEAR(lines.at(52190).m_dValue, 60000, kCents);
}

// ---- Part 3 provincial worksheets ------------------------------------------------------------

struct Part3Case
{
    const char *suffix;
    int (TaxData_T2203::*calculate)(double, double);
    double rate1, rate2;
    std::vector<const char *> base; // stems of the rate base
    std::vector<std::string> outside; // keys of the column that must stay out of the base
    std::string total;
    bool hasC;
    double expBase, expA, expB, expTotal;
};

TEST(T2203Part3, every_jurisdiction_gets_its_rates)
{
    // Every base field holds 100 and the second donation 1,000; so b4Rate = 100 x fields,
    // A = rate1 x b4Rate, B = rate2 x 1,000.
    const std::vector<const char *> common {"5804",
        "5808",
        "5812",
        "5816",
        "5820",
        "5824",
        "5828",
        "5832",
        "5829",
        "5836",
        "5840",
        "5844",
        "5848",
        "5852",
        "5856",
        "5860",
        "5864",
        "ME",
        "5872",
        "Amt1Sch9"};
    auto plus = [&](std::vector<const char *> extra) {
        extra.insert(extra.end(), common.begin(), common.end());
        return extra;
    };
    const Part3Case cases[] = {
        {"nl",
            &TaxData_T2203::calculatePart3_NL,
            0.087,
            0.218,
            plus({"5830", "58316", "5831", "5833"}),
            {"fld_5612_s1"},
            "fld_5789_nl",
            true,
            2400,
            208.8,
            218,
            426.8},
        {"pe",
            &TaxData_T2203::calculatePart3_PE,
            0.098,
            0.167,
            common,
            {"fld_5612_s1", "fld_5823_pe", "fld_5850_pe"},
            "fld_5790_pe",
            true,
            2000,
            196,
            167,
            363},
        {"ns",
            &TaxData_T2203::calculatePart3_NS,
            0.0879,
            0.21,
            common,
            {"fld_5612_s1", "fld_5823_ns"},
            "fld_5791_ns",
            true,
            2000,
            175.8,
            210,
            385.8},
        {"nb",
            &TaxData_T2203::calculatePart3_NB,
            0.094,
            0.1795,
            common,
            {"fld_5612_s2"},
            "fld_5694_nb",
            true,
            2000,
            188,
            179.5,
            367.5},
        {"on",
            &TaxData_T2203::calculatePart3_ON,
            0.0505,
            0.1116,
            {"5804",
                "5808",
                "5812",
                "5816",
                "5819",
                "5824",
                "5828",
                "5832",
                "5829",
                "5833",
                "5836",
                "5844",
                "5848",
                "5852",
                "5856",
                "5860",
                "5864",
                "ME",
                "5872",
                "Amt1Sch9"},
            {"fld_5612_s2", "fld_5788_on"},
            "fld_5792_on",
            true,
            2000,
            101,
            111.6,
            212.6},
        {"mb",
            &TaxData_T2203::calculatePart3_MB,
            0.108,
            0.174,
            {"5804",
                "5808",
                "5812",
                "5816",
                "5820",
                "5824",
                "5828",
                "5832",
                "5829",
                "5830",
                "5845",
                "5839",
                "5841",
                "5833",
                "5836",
                "5840",
                "5844",
                "5848",
                "5852",
                "5856",
                "5864",
                "6147",
                "ME",
                "5872",
                "Amt1Sch9"},
            {"fld_5612_s2", "fld_5860_mb"},
            "fld_5693_mb",
            true,
            2500,
            270,
            174,
            444},
        {"sk",
            &TaxData_T2203::calculatePart3_SK,
            0.105,
            0.145,
            {"5804",
                "5808",
                "5812",
                "5816",
                "5820",
                "5821",
                "5822",
                "5824",
                "5828",
                "5832",
                "5829",
                "5837",
                "5836",
                "5840",
                "5844",
                "5848",
                "5852",
                "5856",
                "5860",
                "5864",
                "ME",
                "5872",
                "Amt1Sch9"},
            {"fld_5612_s3", "fld_6370_sk"},
            "fld_5793_sk",
            false,
            2300,
            241.5,
            145,
            386.5},
        {"ab",
            &TaxData_T2203::calculatePart3_AB,
            0.10,
            0.21,
            plus({"5833"}),
            {"fld_5612_s3"},
            "fld_5794_ab",
            false,
            2100,
            // the first 100 of gifts at 60 %: 50 above the 10 % of the base
            260,
            210,
            470},
        {"yt",
            &TaxData_T2203::calculatePart3_YT,
            0.064,
            0.128,
            {"5804",
                "5808",
                "5812",
                "5814",
                "5816",
                "5818",
                "5825",
                "5824",
                "5828",
                "5832",
                "5829",
                "5834",
                "5841",
                "5833",
                "5836",
                "5844",
                "5848",
                "5852",
                "5856",
                "5860",
                "5864",
                "ME",
                "5872",
                "Amt1Sch9"},
            {"fld_5612_s4"},
            "fld_5695_yt",
            true,
            2400,
            153.6,
            128,
            281.6},
        {"nt",
            &TaxData_T2203::calculatePart3_NT,
            0.059,
            0.1405,
            common,
            {"fld_5612_s4"},
            "fld_5798_nt",
            true,
            2000,
            118,
            140.5,
            258.5},
        {"nu",
            &TaxData_T2203::calculatePart3_NU,
            0.04,
            0.115,
            plus({"5823"}),
            {"fld_5612_s4", "fld_6371_nu"},
            "fld_5799_nu",
            true,
            2100,
            84,
            115,
            199},
    };
    for (const Part3Case &c : cases) {
        SCOPED_TRACE(c.suffix);
        const std::string s = c.suffix;
        TaxData_T2203 form;
        for (const char *stem : c.base)
            amount(form, std::string("fld_") + stem + "_" + s) = 100;
        for (const std::string &key : c.outside)
            amount(form, key) = 100;
        amount(form, "fld_Amt2Sch9_" + s) = 1000;
        form.fld_5804_bc = 777; // another column never counts

        EXPECT_EQ((form.*c.calculate)(c.rate1, c.rate2), 0);
        EXPECT_NEAR(amount(form, "fld_b4Rate_" + s).value, c.expBase, kCents);
        EXPECT_NEAR(amount(form, "fld_A_" + s).value, c.expA, kCents);
        EXPECT_NEAR(amount(form, "fld_B_" + s).value, c.expB, kCents);
        EXPECT_NEAR(amount(form, c.total).value, c.expTotal, kCents);
        if (c.hasC)
            EXPECT_NEAR(amount(form, "fld_C_" + s).value, c.expA, kCents);
        else
            EXPECT_EQ(form.FindField("fld_C_" + s), nullptr);
    }
}

TEST(T2203Part3, british_columbia_takes_its_donation_credit_in_dollars)
{
    // All 26 base fields at 100: 2,600 x 0.0506 = 131.56; B = the 300 handed over; total
    // 131.56 + 300 + 50 (line 58980) = 481.56. rate2 and the second donation play no part.
    const char *base[] = {"5804",
        "5808",
        "5812",
        "5816",
        "5820",
        "5824",
        "5828",
        "5832",
        "5829",
        "5830",
        "5845",
        "5833",
        "5838",
        "5842",
        "5841",
        "5843",
        "5836",
        "5840",
        "5844",
        "5848",
        "5852",
        "5856",
        "5860",
        "5864",
        "ME",
        "5872"};
    TaxData_T2203 form;
    for (const char *stem : base)
        amount(form, std::string("fld_") + stem + "_bc") = 100;
    form.fld_Amt1Sch9_bc = 300;
    form.fld_Amt2Sch9_bc = 1000;
    form.fld_5898_bc = 50;
    form.fld_5612_s3 = 100;
    EXPECT_EQ(form.calculatePart3_BC(0.0506, 0.5), 0);
    EXPECT_NEAR(form.fld_b4Rate_bc.value, 2600, kCents);
    EXPECT_NEAR(form.fld_A_bc.value, 131.56, kCents);
    EXPECT_NEAR(form.fld_B_bc.value, 300, kCents);
    EXPECT_NEAR(form.fld_5795_bc.value, 481.56, kCents);
}

TEST(T2203Part3, worked_cases_of_ontario_and_british_columbia)
{
    TaxData_T2203 form;
    // Ontario: 10,000 x 5.05 % = 505; 1,000 x 11.16 % = 111.60; total 616.60.
    form.fld_5804_on = 10000;
    form.fld_Amt2Sch9_on = 1000;
    form.calculatePart3_ON(0.0505, 0.1116);
    EXPECT_NEAR(form.fld_A_on.value, 505, kCents);
    EXPECT_NEAR(form.fld_B_on.value, 111.6, kCents);
    EXPECT_NEAR(form.fld_C_on.value, 505, kCents);
    EXPECT_NEAR(form.fld_5792_on.value, 616.6, kCents);
    // BC: 10,000 x 5.06 % = 506; + 300 + 50 = 856.
    form.fld_5804_bc = 10000;
    form.fld_Amt1Sch9_bc = 300;
    form.fld_5898_bc = 50;
    form.calculatePart3_BC(0.0506, 0);
    EXPECT_NEAR(form.fld_A_bc.value, 506, kCents);
    EXPECT_NEAR(form.fld_5795_bc.value, 856, kCents);
    // Each operation writes only its own column.
    EXPECT_NEAR(form.fld_A_on.value, 505, kCents);
    EXPECT_NEAR(form.fld_5792_on.value, 616.6, kCents);
}

TEST(T2203Part5, initialising_the_amounts_clears_the_taxes)
{
    TaxData_T2203 form;
    form.fld_on_tax = 1234;
    form.fld_nu_tax = 5;
    form.fld_total_tax = 1239;
    form.initAmounts();
    EXPECT_EQ(form.fld_on_tax.value, 0);
    EXPECT_EQ(form.fld_nu_tax.value, 0);
    EXPECT_EQ(form.fld_total_tax.value, 0);
}

} // namespace
