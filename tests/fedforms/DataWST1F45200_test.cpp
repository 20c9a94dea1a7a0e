#include "DataWST1F45200.h"

#include <gtest/gtest.h>

namespace {

struct SupplementCase
{
    const char *what;
    double ownIncome; // "fld_ws452_1"
    double spouseIncome; // "fld_ws452_2"
    double uccb; // "fld_ws452_UCCB_total"
    double rdspIncome; // "fld_ws452_RDSP_income"
    double uccbRepayment; // "fld_UCCBRepayment"
    double rdspRepayment; // "fld_RDSPRepayment"
    double medical; // "fld_F33200", line 33200
    double disabilitySupports; // "fld_F21500", line 21500
    double familyIncome; // "fld_ws452_adjusted_family_income"
    double overThreshold; // "fld_ws452_5"
    double capped; // "fld_ws452_Line19"
    double reduction; // "fld_ws452_7"
    double supplement; // "fld_F45200", line 45200
};

class DataWST1F45200Supplement : public ::testing::TestWithParam<SupplementCase>
{ };

// 25 % of lines 33200 + 21500, at most 1399, less 5 % of family income over 30964.
const SupplementCase kCases[] = {
    // 40000 - 30964 = 9036; 3000 x 25 % = 750; 9036 x 5 % = 451.8; 750 - 451.8 = 298.2
    {"reduced_by_family_income", 40000, 0, 0, 0, 0, 0, 3000, 0, 40000, 9036, 750, 451.8, 298.2},
    // 10000 x 25 % = 2500 capped at 1399; income below the threshold
    {"capped_at_1399", 20000, 0, 0, 0, 0, 0, 10000, 0, 20000, 0, 1399, 0, 1399},
    // 60000 - 30964 = 29036 x 5 % = 1451.8 > 750: nothing
    {"reduction_above_the_credit_gives_nil",
        60000,
        0,
        0,
        0,
        0,
        0,
        3000,
        0,
        60000,
        29036,
        750,
        1451.8,
        0},
    // 30000 + 15000 - (2000 + 1000) + (500 + 500) = 43000; 43000 - 30964 = 12036;
    // (4000 + 400) x 25 % = 1100; 12036 x 5 % = 601.8; 1100 - 601.8 = 498.2
    {"family_income_adjusted",
        30000,
        15000,
        2000,
        1000,
        500,
        500,
        4000,
        400,
        43000,
        12036,
        1100,
        601.8,
        498.2},
    // a negative own income counts as 0: 2000 x 25 % = 500
    {"negative_income_counts_as_nil", -5000, 0, 0, 0, 0, 0, 2000, 0, 0, 0, 500, 0, 500},
};

} // namespace

TEST_P(DataWST1F45200Supplement, computes_line_45200)
{
    const SupplementCase &c = GetParam();
    DataWST1F45200 ws;
    ws.fld_ws452_1 = c.ownIncome;
    ws.fld_ws452_2 = c.spouseIncome;
    ws.fld_ws452_UCCB_total = c.uccb;
    ws.fld_ws452_RDSP_income = c.rdspIncome;
    ws.fld_UCCBRepayment = c.uccbRepayment;
    ws.fld_RDSPRepayment = c.rdspRepayment;
    ws.fld_F33200 = c.medical;
    ws.fld_F21500 = c.disabilitySupports;

    EXPECT_EQ(ws.Calculate(), 0);
    EXPECT_NEAR(ws.fld_ws452_adjusted_family_income.value, c.familyIncome, 1e-9);
    EXPECT_NEAR(ws.fld_ws452_5.value, c.overThreshold, 1e-9);
    EXPECT_NEAR(ws.fld_ws452_Line20A.value, c.overThreshold, 1e-9);
    EXPECT_NEAR(ws.fld_ws452_Line19.value, c.capped, 1e-9);
    EXPECT_NEAR(ws.fld_ws452_7.value, c.reduction, 1e-9);
    EXPECT_NEAR(ws.fld_F45200.value, c.supplement, 1e-9);
    EXPECT_GE(ws.fld_ws452_1.value, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases,
    DataWST1F45200Supplement,
    ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<SupplementCase> &row) {
        return std::string(row.param.what);
    });

TEST(DataWST1F45200, stores_its_twenty_lines_in_chart_order)
{
    DataWST1F45200 ws;
    const char *keys[] = {"fld_ws452_1",
        "fld_ws452_2",
        "fld_ws452_3",
        "fld_ws452_UCCB_total",
        "fld_ws452_RDSP_income",
        "fld_ws452_RDSP_income_after",
        "fld_ws452_b4_UCCB_repayment",
        "fld_UCCBRepayment",
        "fld_RDSPRepayment",
        "fld_ws452_RDP_repayment_after",
        "fld_ws452_adjusted_family_income",
        "fld_ws452_5",
        "fld_F21500",
        "fld_F33200",
        "fld_ws452_Line16",
        "fld_ws452_6",
        "fld_ws452_Line19",
        "fld_ws452_Line20A",
        "fld_ws452_7",
        "fld_F45200"};
    const auto &fields = ws.registry().fields();
    ASSERT_EQ(fields.size(), std::size(keys));
    for (size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(fields[i]->GetKey(), keys[i]);
        // every line but 20A is a calculated amount
        EXPECT_EQ(fields[i]->IsCalc(), i != 17) << keys[i];
    }
}
