#include "CFloatField.h"

#include "MathUtils.h"

#include <gtest/gtest.h>

#include <limits>

TEST(CFloatField, a_text_is_taken_only_as_a_number_within_the_amount_range)
{
    const struct
    {
        const char *text;
        bool taken;
        double value;
    } cases[] = {
        {"52000.25", true, 52000.25},
        {" -75 ", true, -75.0},
        {"999999999999.99", true, 999999999999.99},
        {"1000000000000", false, 0.0},
        {"12345678901234567890", false, 0.0},
        {"1e308", false, 0.0},
        {"inf", false, 0.0},
        {"nan", false, 0.0},
        {"12a", false, 0.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        CFloatField field(7.0);
        EXPECT_EQ(field.readFromString(CString(c.text)), c.taken);
        EXPECT_EQ(field.value, c.taken ? c.value : 7.0);
    }
}

TEST(CFloatField, an_infinity_or_nan_set_is_stored_as_zero)
{
    CFloatField field(5.0);
    field = std::numeric_limits<double>::infinity();
    EXPECT_EQ(field.value, 0.0);
    field = 12.5;
    field = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(field.value, 0.0);
    field = -1e15; // a calculated total is kept as it is; validation names it
    EXPECT_EQ(field.value, -1e15);
}
