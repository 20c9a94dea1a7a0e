#include "DataWS58600.h"

#include <gtest/gtest.h>

TEST(DataWS58600, sums_the_amounts_transferred_by_each_child_times_the_factor)
{
    DataWS58600 ws;
    ws.fld_child[0] = 5000;
    ws.fld_child[1] = 2500;
    ws.fld_child[2] = -100; // a negative entry transfers nothing
    EXPECT_NEAR(ws.Calculate(1.0), 7500, 0.001);
    EXPECT_NEAR(ws.Calculate(0.5), 3750, 0.001); // half the year covered
    EXPECT_NEAR(ws.GetResult(), 3750, 0.001);
    EXPECT_NEAR(ws.fld_total.value, 7500, 0.001);
    EXPECT_EQ(ws.Calculate(0.0), 0.0);
}
