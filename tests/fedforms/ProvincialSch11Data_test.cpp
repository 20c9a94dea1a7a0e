#include "ProvincialSch11Data.h"

#include <gtest/gtest.h>

namespace {

TEST(ProvincialSch11Data, each_province_gives_its_own_monthly_rates_and_wording)
{
    const struct
    {
        double partTime, fullTime;
        const char *message;
        double line3, line4;
    } provinces[] = {
        // Manitoba: 5 x 120, 7 x 400
        {120.0, 400.0, "Manitoba months.", 600.0, 2800.0},
        // Newfoundland and Labrador, Nova Scotia: 5 x 60, 7 x 200
        {60.0, 200.0, "Nova Scotia months.", 300.0, 1400.0},
    };
    for (const auto &p : provinces) {
        ProvincialSch11Data form(Form::MB_S11, p.partTime, p.fullTime, p.message);
        form.fld_ColB_Edu_Month = 5.0;
        form.fld_ColC_Edu_Month = 7.0;
        form.Calculate01();
        EXPECT_EQ(form.fld_3.value, p.line3);
        EXPECT_EQ(form.fld_4.value, p.line4);
        std::list<CString> messages;
        EXPECT_EQ(form.Validate(0, messages), 0);
        form.fld_ColB_Edu_Month = 6.0;
        EXPECT_EQ(form.Validate(0, messages), 1);
        EXPECT_EQ(messages, std::list<CString> {CString(p.message)});
    }
}

TEST(ProvincialSch11Data, carry_forward_opens_line_1_only_on_a_new_year)
{
    ProvincialSch11Data form(Form::MB_S11, 120.0, 400.0, "");
    form.fld_1 = 10.0;
    form.fld_2 = 900.0;
    form.Calculate01();
    // Nothing claimed: 10 + 900 left.
    EXPECT_EQ(form.fld_21.value, 910.0);
    form.ChangeToNewYearData(false);
    EXPECT_EQ(form.fld_1.value, 910.0);
}

TEST(ProvincialSch11Data, the_carry_forward_claims_what_the_room_allows_and_keeps_the_rest)
{
    struct Case
    {
        const char *name;
        double opening, limit, creditsBefore;
        double opened, room, claimed, carried;
    };
    const Case cases[] = {
        // line 9 = 13,000 - 10,000 = 3,000, less than the 5,000 opening
        {"room below the opening", 5000.0, 13000.0, 10000.0, 5000.0, 3000.0, 3000.0, 2000.0},
        {"room above the opening", 5000.0, 20000.0, 10000.0, 5000.0, 10000.0, 5000.0, 0.0},
        // line 7 below line 8: no room, not a negative one
        {"credits above the limit", 5000.0, 8000.0, 10000.0, 5000.0, 0.0, 0.0, 5000.0},
        // a negative opening counts as none
        {"negative opening", -250.0, 20000.0, 10000.0, 0.0, 10000.0, 0.0, 0.0},
    };
    for (const Case &c : cases) {
        const ProvincialSch11Data::CarryForward lines
            = ProvincialSch11Data::carryForward(c.opening, c.limit, c.creditsBefore);
        EXPECT_EQ(lines.opening, c.opened) << c.name;
        EXPECT_EQ(lines.incomeLimit, c.limit) << c.name;
        EXPECT_EQ(lines.creditsBefore, c.creditsBefore) << c.name;
        EXPECT_EQ(lines.room, c.room) << c.name;
        EXPECT_EQ(lines.claimed, c.claimed) << c.name;
        EXPECT_EQ(lines.available, c.opened) << c.name;
        EXPECT_EQ(lines.claimedAgain, c.claimed) << c.name;
        EXPECT_EQ(lines.carriedForward, c.carried) << c.name;
    }
}

} // namespace
