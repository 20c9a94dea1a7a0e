#include "DataWSAdoptionExpense.h"

#include <gtest/gtest.h>

TEST(DataWSAdoptionExpense, each_child_is_limited_to_the_maximum)
{
    DataWSAdoptionExpense ws;
    ws.fld_child[0] = 20000;
    ws.fld_child[1] = 5000;
    ws.fld_child[2] = -50;
    EXPECT_NEAR(ws.CalcResult(18210), 23210, 0.001); // federal: 18,210 + 5,000
    EXPECT_NEAR(ws.CalcResult(14476), 19476, 0.001); // Ontario: 14,476 + 5,000
    EXPECT_NEAR(ws.CalcResult(10000), 15000, 0.001); // Manitoba: 10,000 + 5,000
}

TEST(DataWSAdoptionExpense, six_amounts_copy_whole_into_another_worksheet)
{
    DataWSAdoptionExpense federal;
    for (int i = 0; i < DataWSAdoptionExpense::ChildCount; ++i)
        federal.fld_child[i] = 1000.0 * (i + 1);
    DataWSAdoptionExpense provincial;
    provincial.copyFrom(federal);
    EXPECT_EQ(provincial.registry().size(), 6);
    EXPECT_NEAR(provincial.CalcResult(18210), 21000, 0.001); // 1,000 + 2,000 + ... + 6,000
}
