// The small T1 worksheets: sums of slip amounts and entries, with their resets and limits.
#include "DataWST1F10400.h"
#include "DataWST1F11500.h"
#include "DataWST1F11700.h"
#include "DataWST1F12200.h"
#include "DataWST1F12900.h"
#include "DataWST1F13000.h"
#include "DataWST1F14400.h"
#include "DataWST1F14500.h"
#include "DataWST1F15000.h"
#include "DataWST1F20700.h"
#include "DataWST1F21200.h"
#include "DataWST1F21300.h"
#include "DataWST1F21700.h"
#include "DataWST1F23200.h"
#include "DataWST1F24900.h"
#include "DataWST1F25100.h"
#include "DataWST1F25200.h"
#include "DataWST1F25600.h"
#include "DataWST1F31400.h"
#include "DataWST1F32400.h"
#include "DataWST1F41300.h"
#include "DataWST1F43700.h"
#include "DataWST1SpouseInc.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// One worksheet reduced to the slip amount, the entry and the total it sums them into.
struct SumCase
{
    const char *what;
    std::function<std::unique_ptr<CWSBaseData>()> make;
    std::function<CFloatField &(CWSBaseData &)> slip;
    std::function<CFloatField &(CWSBaseData &)> other;
    std::function<CFloatField &(CWSBaseData &)> total;
    double slipValue;
    double otherValue;
    double otherAfter;
    double totalAfter;
};

template <class W>
SumCase sumCase(const char *what,
    CFloatField W::*slip,
    CFloatField W::*other,
    CFloatField W::*total,
    double slipValue,
    double otherValue,
    double otherAfter,
    double totalAfter)
{
    return {what,
        [] { return std::make_unique<W>(); },
        [slip](CWSBaseData &ws) -> CFloatField & { return static_cast<W &>(ws).*slip; },
        [other](CWSBaseData &ws) -> CFloatField & { return static_cast<W &>(ws).*other; },
        [total](CWSBaseData &ws) -> CFloatField & { return static_cast<W &>(ws).*total; },
        slipValue,
        otherValue,
        otherAfter,
        totalAfter};
}

class T1SumWorksheet : public ::testing::TestWithParam<SumCase>
{ };

const SumCase kSumCases[] = {
    // line 14400: a negative other amount is reset; 100 + 0
    sumCase("workers_compensation_resets_other",
        &DataWST1F14400::fld_ws_144_slip,
        &DataWST1F14400::fld_ws_144_other,
        &DataWST1F14400::fld_ws_144_total,
        100,
        -20,
        0,
        100),
    // line 14500: 100 + 0
    sumCase("social_assistance_resets_other",
        &DataWST1F14500::fld_ws_145_slip,
        &DataWST1F14500::fld_ws_145_other,
        &DataWST1F14500::fld_ws_145_total,
        100,
        -20,
        0,
        100),
    // line 21200: 100 + 0
    sumCase("union_dues_reset_other",
        &DataWST1F21200::fld_ws_212fromT4,
        &DataWST1F21200::fld_ws_212fromother,
        &DataWST1F21200::fld_ws_212,
        100,
        -20,
        0,
        100),
    // line 21300: no reset; 100 - 20
    sumCase("uccb_repayment_keeps_a_negative_other",
        &DataWST1F21300::fld_ws_213_rc62,
        &DataWST1F21300::fld_ws_213_other,
        &DataWST1F21300::fld_ws_213,
        100,
        -20,
        -20,
        80),
    // line 11700: no reset; 100 - 20
    sumCase("uccb_keeps_a_negative_other",
        &DataWST1F11700::fld_UCCB_FromRC62,
        &DataWST1F11700::fld_UCCB_Other,
        &DataWST1F11700::fld_ws_11700,
        100,
        -20,
        -20,
        80),
    // line 41300: 100 - 300 = -200, the total is reset to 0
    sumCase("labour_funds_total_never_negative",
        &DataWST1F41300::fld_413_fromT5006,
        &DataWST1F41300::fld_413_other,
        &DataWST1F41300::fld_total,
        100,
        -300,
        -300,
        0),
    // line 10400: 100 + 0
    sumCase("other_employment_income_resets_other",
        &DataWST1F10400::fld_ws_104_fromslip_other,
        &DataWST1F10400::fld_ws_104_other,
        &DataWST1F10400::fld_ws_104_total,
        100,
        -20,
        0,
        100),
    // line 11500: the US social security entry is reset; 100 + 0
    sumCase("other_pensions_reset_us_social_security",
        &DataWST1F11500::fld_ws_9907,
        &DataWST1F11500::fld_ws_ussec,
        &DataWST1F11500::fld_ws_115_total,
        100,
        -20,
        0,
        100),
    // line 24900: 100 + 0
    sumCase("security_options_reset_other",
        &DataWST1F24900::fld_ws_249_from_slip,
        &DataWST1F24900::fld_ws_249_other,
        &DataWST1F24900::fld_ws_249_total,
        100,
        -20,
        0,
        100),
    // line 25600: 100 + 0
    sumCase("additional_deductions_reset_other",
        &DataWST1F25600::fld_ws256_from_slipT4Ebox21,
        &DataWST1F25600::fld_ws256_other,
        &DataWST1F25600::fld_ws256_total,
        100,
        -20,
        0,
        100),
    // line 12200: nothing is reset; 100 - 150 = -50
    sumCase("partnership_income_may_be_a_loss",
        &DataWST1F12200::fld_partnership_1,
        &DataWST1F12200::fld_partnership_2,
        &DataWST1F12200::fld_ws_12200,
        100,
        -150,
        -150,
        -50),
    // line 12900: 100 - 300 = -200, the total is reset to 0
    sumCase("rrsp_income_total_never_negative",
        &DataWST1F12900::fld_ws_9908,
        &DataWST1F12900::fld_ws_129_other,
        &DataWST1F12900::fld_ws_12900,
        100,
        -300,
        -300,
        0),
    // line 43700: nothing is reset; 1000 - 100
    sumCase("tax_deducted_sums_as_entered",
        &DataWST1F43700::fld_ws_5349,
        &DataWST1F43700::fld_ws437_other,
        &DataWST1F43700::fld_ws437,
        1000,
        -100,
        -100,
        900),
};

} // namespace

TEST_P(T1SumWorksheet, sums_the_slip_amount_and_the_entry)
{
    const SumCase &c = GetParam();
    std::unique_ptr<CWSBaseData> ws = c.make();
    c.slip(*ws) = c.slipValue;
    c.other(*ws) = c.otherValue;
    EXPECT_EQ(ws->Calculate(), 0);
    EXPECT_DOUBLE_EQ(c.other(*ws).value, c.otherAfter);
    EXPECT_DOUBLE_EQ(c.total(*ws).value, c.totalAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases,
    T1SumWorksheet,
    ::testing::ValuesIn(kSumCases),
    [](const ::testing::TestParamInfo<SumCase> &row) { return std::string(row.param.what); });

TEST(DataWST1F20700, other_amount_takes_away_no_more_than_the_slips)
{
    DataWST1F20700 ws;
    ws.fld_ws_207_fromslip = 500;
    ws.fld_ws_207_other = -800;
    ws.Calculate();
    // other limited to -500; 500 - 500 = 0
    EXPECT_DOUBLE_EQ(ws.fld_ws_207_other.value, -500);
    EXPECT_DOUBLE_EQ(ws.fld_ws_207.value, 0);

    ws.fld_ws_207_RC267 = 100;
    ws.Calculate();
    EXPECT_DOUBLE_EQ(ws.fld_ws_207.value, 100);

    // 0 + 0 - 50 from a form: the total is reset
    DataWST1F20700 negative;
    negative.fld_ws_207_RC268 = -50;
    negative.Calculate();
    EXPECT_DOUBLE_EQ(negative.fld_ws_207.value, 0);
}

TEST(DataWST1F21700, allows_half_of_the_loss_left_after_the_reduction)
{
    struct Row
    {
        double loss, reduction, left, allowable;
    } rows[] = {
        {1000, 1500, 0, 0}, // 1000 - 1500 < 0
        {1000, 200, 800, 400}, // (1000 - 200) x 0.5
    };
    for (const Row &r : rows) {
        DataWST1F21700 ws;
        ws.fld_228 = r.loss;
        ws.fld_ws_217_2 = r.reduction;
        ws.Calculate();
        EXPECT_DOUBLE_EQ(ws.fld_ws_217_3.value, r.left);
        EXPECT_DOUBLE_EQ(ws.fld_217.value, r.allowable);
    }
}

TEST(DataWST1F25200, caps_the_farm_loss_only_at_a_real_limit)
{
    struct Row
    {
        double limit, farmLoss, farmLossAfter, total;
    } rows[] = {
        {0, 800, 800, 800}, // no limit
        {-100, 800, 800, 800}, // a negative limit is no limit
        {500, 800, 500, 500}, // cut to the limit
        {1000, 800, 800, 800}, // below the limit
        {500, -200, 0, 0}, // a negative loss becomes 0 whatever the limit
        {0, -200, 0, 0},
    };
    for (const Row &r : rows) {
        DataWST1F25200 ws;
        ws.fld_ws_5496 = r.farmLoss;
        EXPECT_EQ(ws.Calculate(r.limit), 0);
        EXPECT_DOUBLE_EQ(ws.fld_ws_5496.value, r.farmLossAfter) << r.limit << " " << r.farmLoss;
        EXPECT_DOUBLE_EQ(ws.fld_ws_25200.value, r.total) << r.limit << " " << r.farmLoss;
    }

    // 100 + 0 (reset from -10) + 500 (cut from 800) + 50
    DataWST1F25200 ws;
    ws.fld_ws_5492 = 100;
    ws.fld_ws_252_other = -10;
    ws.fld_ws_5496 = 800;
    ws.Calculate(500);
    EXPECT_DOUBLE_EQ(ws.fld_ws_252_other.value, 0);
    EXPECT_DOUBLE_EQ(ws.fld_ws_25200.value, 600);
}

TEST(T1Worksheets, amounts_that_are_only_shown_never_change_the_totals)
{
    DataWST1F12900 rrsp;
    rrsp.fld_ws_9908 = 1000;
    rrsp.fld_ws_5344_from129 = 700;
    rrsp.fld_ws_129_fromslip = 300;
    rrsp.Calculate();
    EXPECT_DOUBLE_EQ(rrsp.fld_ws_12900.value, 1000);

    DataWST1F43700 deducted;
    deducted.fld_ws437_otherthan_quebec = 400;
    deducted.fld_ws_5350 = 900;
    deducted.Calculate();
    EXPECT_DOUBLE_EQ(deducted.fld_ws437.value, 400);

    // line 13000: 1000 + 200 + 0 (other reset); the recovery benefits are shown only
    DataWST1F13000 other;
    other.fld_ws_fromslip_130 = 1000;
    other.fld_ws_fromslip_130_crb = 500;
    other.fld_ws_130_T2205 = 200;
    other.fld_ws_other_130 = -50;
    other.fld_ws_other_130_6810 = -5;
    other.Calculate();
    EXPECT_DOUBLE_EQ(other.fld_ws_other_130.value, 0);
    EXPECT_DOUBLE_EQ(other.fld_ws_other_130_6810.value, 0);
    EXPECT_DOUBLE_EQ(other.fld_ws_130_total.value, 1200);

    DataWST1F15000 shown;
    shown.fld_5292 = -12;
    shown.fld_5293 = 34;
    EXPECT_EQ(shown.Calculate(), 0);
    EXPECT_DOUBLE_EQ(shown.fld_5292.value, -12);
    EXPECT_DOUBLE_EQ(shown.fld_5293.value, 34);
}

TEST(DataWST1F23200, resets_the_entries_but_not_the_carried_amounts)
{
    DataWST1F23200 ws;
    ws.fld_ws_232_5351 = 100;
    ws.fld_ws_232_5351_other = -30;
    ws.fld_ws_232_5479 = 200;
    ws.fld_ws_232_5479_other = 50;
    ws.fld_ws_232_6836 = -10;
    ws.fld_ws_232_unusedForeignNonBusiTax = -40;
    ws.fld_ws232_RDSP_repayment = 25;
    ws.fld_ws_232_other = 10;
    ws.fld_ws_232_6765 = -99; // reset, never summed
    ws.Calculate();
    EXPECT_DOUBLE_EQ(ws.fld_ws_232_5351_total.value, 100); // 100 + 0
    EXPECT_DOUBLE_EQ(ws.fld_ws_232_5479_total.value, 250); // 200 + 50
    EXPECT_DOUBLE_EQ(ws.fld_ws_232_6836.value, 0);
    EXPECT_DOUBLE_EQ(ws.fld_ws_232_6765.value, 0);
    // 25 + 10 + 100 + 250 + 0 - 40
    EXPECT_DOUBLE_EQ(ws.fld_ws_23200.value, 345);
}

TEST(DataWST1F31400, pension_amount_is_the_eligible_income_left_plus_the_split)
{
    // 2000 - (0 + 300 + 200) = 1500; + 100
    DataWST1F31400 ws;
    ws.fld_ws314_1 = 2000;
    ws.fld_ws314_2 = -100;
    ws.fld_ws314_3 = 300;
    ws.fld_ws314_4 = 200;
    ws.fld_ws314_7 = 100;
    ws.Calculate();
    EXPECT_DOUBLE_EQ(ws.fld_ws314_2.value, 0);
    EXPECT_DOUBLE_EQ(ws.fld_ws314_5.value, 500);
    EXPECT_DOUBLE_EQ(ws.fld_ws314_6.value, 1500);
    EXPECT_DOUBLE_EQ(ws.fld_ws314_A.value, 1600);

    // 100 - 300 is reset to 0; + 100
    DataWST1F31400 small;
    small.fld_ws314_1 = 100;
    small.fld_ws314_3 = 300;
    small.fld_ws314_7 = 100;
    small.Calculate();
    EXPECT_DOUBLE_EQ(small.fld_ws314_6.value, 0);
    EXPECT_DOUBLE_EQ(small.fld_ws314_A.value, 100);
}

TEST(DataWST1F25100, limited_partnership_losses_never_go_below_nil)
{
    // 0 (reset) + 0 (reset) - 300 + 100 + 50 = -150, reset to 0
    DataWST1F25100 ws;
    ws.fld_ws_5353 = -100;
    ws.fld_ws_6810_from251 = -50;
    ws.fld_ws_6792 = -300;
    ws.fld_251_fromslip = 100;
    ws.fld_251_other = 50;
    ws.Calculate();
    EXPECT_DOUBLE_EQ(ws.fld_ws_5353.value, 0);
    EXPECT_DOUBLE_EQ(ws.fld_ws_6792.value, -300);
    EXPECT_DOUBLE_EQ(ws.fld_ws_251.value, 0);

    // 400 + 100 + 0 + 100 + 50
    ws.fld_ws_5353 = 400;
    ws.fld_ws_6810_from251 = 100;
    ws.fld_ws_6792 = 0;
    ws.Calculate();
    EXPECT_DOUBLE_EQ(ws.fld_ws_251.value, 650);
}

TEST(DataWST1F32400, claims_the_transfer_times_the_proration_ratio)
{
    DataWST1F32400 ws;
    ws.fld_324 = 3000;
    EXPECT_DOUBLE_EQ(ws.Calculate(0.5), 1500);
    EXPECT_DOUBLE_EQ(ws.fld_claim.value, 1500);
    EXPECT_DOUBLE_EQ(ws.fld_324.value, 3000);
}

TEST(DataWST1SpouseInc, spouse_taxable_income_is_at_most_the_net_income)
{
    DataWST1SpouseInc ws;
    ws.fld_SpouseIncomeLine236 = 30000;
    ws.fld_SpouseIncomeLine260 = 35000;
    ws.Calculate();
    EXPECT_DOUBLE_EQ(ws.fld_SpouseIncomeLine260.value, 30000);

    ws.fld_SpouseIncomeLine260 = 25000;
    ws.Calculate();
    EXPECT_DOUBLE_EQ(ws.fld_SpouseIncomeLine260.value, 25000);
    EXPECT_EQ(ws.fld_5230.GetCode(), 52300);
}

TEST(DataWST1F12200, stores_text_amounts_and_the_count_in_form_order)
{
    DataWST1F12200 ws;
    const char *keys[] = {"fld_partnership_specify_1",
        "fld_partnership_1",
        "fld_partnership_specify_2",
        "fld_partnership_2",
        "fld_partnership_specify_3",
        "fld_partnership_3",
        "fld_partnership_specify_4",
        "fld_partnership_4",
        "fld_ws_12200",
        "fld_review_122",
        "fld_122_6784",
        "fld_122_6765",
        "fld_122_5354",
        "fld_5330",
        // stored from version 66087 on, after the fields older files hold
        "fld_partnership_foreign"};
    const auto &fields = ws.registry().fields();
    ASSERT_EQ(fields.size(), std::size(keys));
    for (size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(fields[i]->GetKey(), keys[i]);
    EXPECT_EQ(ws.fld_5330.value, -1);
    EXPECT_EQ(ws.fld_5330.GetCode(), 5330);
    EXPECT_EQ(ws.fld_partnership_specify_1.GetMaxLength(), 80);
}
