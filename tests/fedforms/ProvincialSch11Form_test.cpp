#include "ProvincialSch11Form.h"

#include "CFloatField.h"

#include <gtest/gtest.h>

namespace {

TEST(ProvincialSch11Form, earlier_amounts_are_claimed_first_and_at_most_5000_is_transferred)
{
    struct Case
    {
        const char *name;
        double opening, thisYear, limit, creditsBefore, transferAsked;
        double room, earlier, thisYearClaimed, claimed, unused, transferRoom, transfer, carried;
    };
    const Case cases[] = {
        // room 6,000 - 1,000 = 5,000: 3,000 of earlier years, then 2,000 of the 8,000; of the
        // 5,000 transferable, 2,000 is claimed, so 3,000 can go; 11,000 - 5,000 - 3,000 is left.
        {"room shared by both years",
            3000.0,
            8000.0,
            6000.0,
            1000.0,
            9000.0,
            5000.0,
            3000.0,
            2000.0,
            5000.0,
            6000.0,
            3000.0,
            3000.0,
            3000.0},
        // credits above the income: nothing claimed, the 1,500 asked goes in full
        {"no room",
            1000.0,
            4000.0,
            2000.0,
            2500.0,
            1500.0,
            0.0,
            0.0,
            0.0,
            0.0,
            5000.0,
            4000.0,
            1500.0,
            3500.0},
        // all 6,000 claimed, nothing left to transfer; a negative request counts as none
        {"all claimed",
            0.0,
            6000.0,
            20000.0,
            0.0,
            -200.0,
            20000.0,
            0.0,
            6000.0,
            6000.0,
            0.0,
            0.0,
            0.0,
            0.0},
    };
    for (const Case &c : cases) {
        const ProvincialSch11Form::TuitionClaim lines = ProvincialSch11Form::tuitionClaim(
            c.opening, c.thisYear, c.limit, c.creditsBefore, c.transferAsked);
        EXPECT_EQ(lines.room, c.room) << c.name;
        EXPECT_EQ(lines.claimedEarlier, c.earlier) << c.name;
        EXPECT_EQ(lines.claimedThisYear, c.thisYearClaimed) << c.name;
        EXPECT_EQ(lines.claimed, c.claimed) << c.name;
        EXPECT_EQ(lines.total, c.opening + c.thisYear) << c.name;
        EXPECT_EQ(lines.unused, c.unused) << c.name;
        EXPECT_EQ(lines.transferRoom, c.transferRoom) << c.name;
        EXPECT_EQ(lines.transfer, c.transfer) << c.name;
        EXPECT_EQ(lines.carriedForward, c.carried) << c.name;
    }
}

} // namespace
