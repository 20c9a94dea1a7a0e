// Worksheets of Schedules 4 and 9, T1032, T2209, T778, T2125, T5013 and the medical interview.
#include "DataWSF22100.h"
#include "DataWSForeignSource.h"
#include "DataWSOtherInterest.h"
#include "DataWSSch9Fld32900.h"
#include "DataWSSch9Line1.h"
#include "DataWST1032F68020.h"
#include "DataWST2125Busi.h"
#include "DataWST2209F431.h"
#include "DataWST2209F433.h"
#include "DataWST2209F434.h"
#include "DataWST2209F439.h"
#include "DataWST5013NetInc.h"
#include "DataWST778EarnedIncome.h"
#include "DataWorksheetMedExp.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

struct SumCase
{
    const char *what;
    std::function<std::unique_ptr<CWSBaseData>()> make;
    std::function<CFloatField &(CWSBaseData &)> slip;
    std::function<CFloatField &(CWSBaseData &)> other;
    std::function<CFloatField &(CWSBaseData &)> total;
    double otherAfter;
    double totalAfter;
};

template <class W>
SumCase sumCase(const char *what,
    CFloatField W::*slip,
    CFloatField W::*other,
    CFloatField W::*total,
    double otherAfter,
    double totalAfter)
{
    return {what,
        [] { return std::make_unique<W>(); },
        [slip](CWSBaseData &ws) -> CFloatField & { return static_cast<W &>(ws).*slip; },
        [other](CWSBaseData &ws) -> CFloatField & { return static_cast<W &>(ws).*other; },
        [total](CWSBaseData &ws) -> CFloatField & { return static_cast<W &>(ws).*total; },
        otherAfter,
        totalAfter};
}

class OtherFormSumWorksheet : public ::testing::TestWithParam<SumCase>
{ };

// Every row: slip 100, other -300.
const SumCase kCases[] = {
    // other reset: 100 + 0
    sumCase("schedule_9_line_1_resets_other",
        &DataWSSch9Line1::fld_1_fromslip,
        &DataWSSch9Line1::fld_1_fromother,
        &DataWSSch9Line1::fld_total,
        0,
        100),
    sumCase("t778_earned_income_resets_the_adjustment",
        &DataWST778EarnedIncome::fld_ws_earnincome,
        &DataWST778EarnedIncome::fld_ws_adjustment,
        &DataWST778EarnedIncome::fld_ws_total,
        0,
        100),
    // total reset: 100 - 300 = -200 -> 0
    sumCase("t2209_non_business_income_total_never_negative",
        &DataWST2209F433::fld_ws_nbincome_fromslip,
        &DataWST2209F433::fld_ws_nbincome_other,
        &DataWST2209F433::fld_nbincome_total,
        -300,
        0),
    // no reset: 100 - 300 = -200
    sumCase("t2209_non_business_tax_keeps_a_negative_total",
        &DataWST2209F431::fld_ws_1_fromslip,
        &DataWST2209F431::fld_ws_1_other,
        &DataWST2209F431::fld_nbtax_total,
        -300,
        -200),
    sumCase("t2209_line_434_keeps_a_negative_total",
        &DataWST2209F434::fld_ws_4_fromslip,
        &DataWST2209F434::fld_ws_4_other,
        &DataWST2209F434::fld_ws_434,
        -300,
        -200),
    sumCase("t2209_business_income_keeps_a_negative_total",
        &DataWST2209F439::fld_ws_bsincome_fromslip,
        &DataWST2209F439::fld_ws_bsincome_other,
        &DataWST2209F439::fld_ws_439,
        -300,
        -200),
    sumCase("schedule_9_line_32900_keeps_a_negative_other",
        &DataWSSch9Fld32900::fld_329_fromslip,
        &DataWSSch9Fld32900::fld_329_fromother,
        &DataWSSch9Fld32900::fld_total,
        -300,
        -200),
    sumCase("schedule_4_foreign_source_keeps_a_negative_other",
        &DataWSForeignSource::fld_foreginsource_fromslip,
        &DataWSForeignSource::fld_foreginsource_other,
        &DataWSForeignSource::fld_total,
        -300,
        -200),
    sumCase("schedule_4_carrying_charges_keep_a_negative_other",
        &DataWSF22100::fld_carrycharge_slip,
        &DataWSF22100::fld_carrycharge_other,
        &DataWSF22100::fld_total,
        -300,
        -200),
};

} // namespace

TEST_P(OtherFormSumWorksheet, sums_the_slip_amount_and_the_entry)
{
    const SumCase &c = GetParam();
    std::unique_ptr<CWSBaseData> ws = c.make();
    c.slip(*ws) = 100;
    c.other(*ws) = -300;
    EXPECT_EQ(ws->Calculate(), 0);
    EXPECT_DOUBLE_EQ(c.other(*ws).value, c.otherAfter);
    EXPECT_DOUBLE_EQ(c.total(*ws).value, c.totalAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases,
    OtherFormSumWorksheet,
    ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<SumCase> &row) { return std::string(row.param.what); });

TEST(DataWSSch9, donations_of_200_and_minus_50)
{
    // line 1: other reset, 200 + 0; line 32900: 200 - 50
    DataWSSch9Line1 line1;
    line1.fld_1_fromslip = 200;
    line1.fld_1_fromother = -50;
    line1.Calculate();
    EXPECT_DOUBLE_EQ(line1.fld_1_fromother.value, 0);
    EXPECT_DOUBLE_EQ(line1.fld_total.value, 200);

    DataWSSch9Fld32900 line329;
    line329.fld_329_fromslip = 200;
    line329.fld_329_fromother = -50;
    line329.Calculate();
    EXPECT_DOUBLE_EQ(line329.fld_total.value, 150);
}

TEST(DataWSOtherInterest, resets_each_amount_before_summing)
{
    // 0 (reset) + 200 + 300 + 400
    DataWSOtherInterest ws;
    ws.fld_ws_9909_2 = -100;
    ws.fld_ws_9910_2 = 200;
    ws.fld_ws_9911_2 = 300;
    ws.fld_ws_9912_2 = 400;
    ws.Calculate();
    EXPECT_DOUBLE_EQ(ws.fld_ws_9909_2.value, 0);
    EXPECT_DOUBLE_EQ(ws.fld_total.value, 900);
}

TEST(DataWST1032F68020, ineligible_pension_is_at_most_the_pension)
{
    DataWST1032F68020 ws;
    ws.fld_6802 = 10000;
    ws.fld_IneligiblePensionIncome = 12000;
    ws.Calculate();
    EXPECT_DOUBLE_EQ(ws.fld_IneligiblePensionIncome.value, 10000);

    ws.fld_IneligiblePensionIncome = 4000;
    ws.Calculate();
    EXPECT_DOUBLE_EQ(ws.fld_IneligiblePensionIncome.value, 4000);
    EXPECT_EQ(ws.fld_6802.GetCode(), 6802);
}

TEST(DataWST2125Busi, calculate_changes_nothing)
{
    DataWST2125Busi ws;
    ws.fld_ws_a = -250;
    ws.fld_ws_5507 = 10;
    EXPECT_EQ(ws.Calculate(), 0);
    EXPECT_DOUBLE_EQ(ws.fld_ws_a.value, -250);
    EXPECT_DOUBLE_EQ(ws.fld_ws_5507.value, 10);
    EXPECT_FALSE(ws.fld_ws_5507.IsEntry());
    EXPECT_FALSE(ws.fld_ws_5507.IsCalc());
}

TEST(DataWST5013NetInc, net_income_sums_only_the_three_income_amounts)
{
    // 1000 + 50 + 25; the other amounts are shown only
    DataWST5013NetInc ws;
    ws.fld_ws_9946 = 1000;
    ws.fld_ws_9951 = 50;
    ws.fld_ws_9952 = 25;
    ws.fld_ws_6765 = 700;
    ws.fld_ws_5354 = 300;
    ws.Calculate();
    EXPECT_DOUBLE_EQ(ws.fld_ws_netinc.value, 1075);
}

TEST(DataWST5013NetInc, older_files_reach_the_entry_under_their_numbered_keys)
{
    DataWST5013NetInc entry3;
    entry3.addEntryOldNames(3);
    EXPECT_EQ(entry3.FindField("fld_ws_9946_3"), &entry3.fld_ws_9946);
    EXPECT_EQ(entry3.FindField("fld_ws_5354_3"), &entry3.fld_ws_5354);
    EXPECT_EQ(entry3.FindField("fld_ws_6765_3"), &entry3.fld_ws_6765);
    // another entry's values and the amounts without an old name stay out
    EXPECT_EQ(entry3.FindField("fld_ws_9946_1"), nullptr);
    EXPECT_EQ(entry3.FindField("fld_ws_9951_3"), nullptr);
    EXPECT_EQ(entry3.FindField("fld_ws_netinc_3"), nullptr);

    std::map<std::string, CString> old {
        {"fld_ws_5507_3", CString("12.50")}, {"fld_ws_5507_4", CString("99")}};
    EXPECT_EQ(entry3.readFromStringMap(old), 1);
    EXPECT_DOUBLE_EQ(entry3.fld_ws_5507.value, 12.5);
}

TEST(DataWorksheetMedExp, total_is_floored_but_the_slip_amount_kept)
{
    DataWorksheetMedExp ws;
    ws.fld_other_fromslip = -500;
    ws.Calculate();
    EXPECT_DOUBLE_EQ(ws.fld_total.value, 0);
    EXPECT_DOUBLE_EQ(ws.fld_other_fromslip.value, -500);

    // 0 (reset) + 200 + 300 - 100 + 50
    DataWorksheetMedExp costs;
    costs.fld_attcare = -40;
    costs.fld_van = 200;
    costs.fld_move = 300;
    costs.fld_other_fromslip = -100;
    costs.fld_other = 50;
    costs.Calculate();
    EXPECT_DOUBLE_EQ(costs.fld_attcare.value, 0);
    EXPECT_DOUBLE_EQ(costs.fld_total.value, 450);
}
