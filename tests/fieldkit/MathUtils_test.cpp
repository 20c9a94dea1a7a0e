#include "MathUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const double notANumber = std::numeric_limits<double>::quiet_NaN();

struct AmountCase
{
    const char *name;
    double value;
    bool zero;
    bool positive;
    bool negative;
    bool notPositive;
    bool notNegative;
};

// Cents count; less than 0.009 either way is zero; a NaN is zero but neither sign nor its
// absence, as the comparisons these helpers replaced had it.
const AmountCase amountCases[] = {
    // name, value, zero, positive, negative, not positive, not negative
    {"zero", 0.0, true, false, false, true, true},
    {"a cent", 0.01, false, true, false, false, true},
    {"the tolerance", 0.009, false, true, false, false, true},
    {"just below the tolerance", 0.00899, true, false, false, true, true},
    {"minus a cent", -0.01, false, false, true, true, false},
    {"minus the tolerance", -0.009, false, false, true, true, false},
    {"just above minus the tolerance", -0.00899, true, false, false, true, true},
    {"not a number", notANumber, true, false, false, false, false},
};

} // namespace

TEST(MathUtils, amounts_are_classified_around_the_tolerance)
{
    for (const AmountCase &c : amountCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isZeroAmount(c.value), c.zero);
        EXPECT_EQ(isNonZeroAmount(c.value), !c.zero);
        EXPECT_EQ(isPositiveAmount(c.value), c.positive);
        EXPECT_EQ(isNegativeAmount(c.value), c.negative);
        EXPECT_EQ(isNotPositiveAmount(c.value), c.notPositive);
        EXPECT_EQ(isNotNegativeAmount(c.value), c.notNegative);
    }
}

TEST(MathUtils, two_amounts_differ_from_the_tolerance_on)
{
    struct PairCase
    {
        const char *name;
        double a;
        double b;
        bool exceeds; // a over b
        bool differ;
        bool equal;
    };
    const PairCase cases[] = {
        {"same amount", 100.0, 100.0, false, false, true},
        {"a cent more", 100.01, 100.0, true, true, false},
        {"a cent less", 100.0, 100.01, false, true, false},
        {"half a cent apart", 100.005, 100.0, false, false, true},
        {"a NaN on one side", notANumber, 100.0, false, false, false},
    };
    for (const PairCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(amountExceeds(c.a, c.b), c.exceeds);
        EXPECT_EQ(amountsDiffer(c.a, c.b), c.differ);
        EXPECT_EQ(amountsDiffer(c.b, c.a), c.differ);
        EXPECT_EQ(amountsEqual(c.a, c.b), c.equal);
    }
}

TEST(MathUtils, an_amount_is_in_range_below_a_trillion_in_size_and_never_nan_or_infinite)
{
    const struct
    {
        double value;
        bool inRange;
    } cases[] = {
        {0.0, true},
        {999999999999.99, true},
        {-999999999999.99, true},
        {1e12, false},
        {-1e12, false},
        {1e308, false},
        {std::numeric_limits<double>::infinity(), false},
        {-std::numeric_limits<double>::infinity(), false},
        {std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isAmountInRange(c.value), c.inRange) << c.value;
}
