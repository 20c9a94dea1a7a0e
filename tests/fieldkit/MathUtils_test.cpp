#include "MathUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <limits>
#include <random>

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

namespace {

struct MoneyCase
{
    const char *name;
    double value;
    const char *cents; // to the cent, halves away from zero
    const char *dollars; // to the dollar, likewise
};

// Each half is decided by the decimal the amount stands for, not by its binary neighbour: 1.005,
// 2.675, 10,809.755 and 43,800.655 are all held a hair below the half.
const MoneyCase moneyCases[] = {
    {"zero", 0.0, "0.00", "0"},
    {"negative zero", -0.0, "0.00", "0"},
    {"half a cent", 0.005, "0.01", "0"},
    {"minus half a cent", -0.005, "-0.01", "0"},
    {"just under half a cent", 0.0049, "0.00", "0"},
    {"minus a sub-half cent has no sign", -0.004, "0.00", "0"},
    {"1.005 held as 1.00499...", 1.005, "1.01", "1"},
    {"2.675 held as 2.67499...", 2.675, "2.68", "3"},
    {"10,809.755 held as 10,809.75499...", 10809.755, "10809.76", "10810"},
    {"minus 10,809.755", -10809.755, "-10809.76", "-10810"},
    {"43,800.655 held as 43,800.65499...", 43800.655, "43800.66", "43801"},
    {"a genuine amount under the half", 43800.654999, "43800.65", "43801"},
    {"a sum with residue: 0.1 + 0.2", 0.1 + 0.2, "0.30", "0"},
    {"a sum of two tax lines", 27740.62 + 16060.035, "43800.66", "43801"},
    {"a difference that cancels: 100.005 - 100", 100.005 - 100.0, "0.01", "0"},
    {"43,800.655 - 43,800", 43800.655 - 43800.0, "0.66", "1"},
    {"half a dollar", 0.5, "0.50", "1"},
    {"minus half a dollar", -2.5, "-2.50", "-3"},
    {"a half that carries into the dollars", 9999999.995, "10000000.00", "10000000"},
    {"millions", 1234567.895, "1234567.90", "1234568"},
    {"hundreds of millions", 123456789.125, "123456789.13", "123456789"},
    {"billions", 98765432109.875, "98765432109.88", "98765432110"},
};

} // namespace

TEST(MathUtils, money_is_rounded_half_away_from_zero_by_the_decimal_it_stands_for)
{
    for (const MoneyCase &c : moneyCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatMoney(c.value), QString::fromLatin1(c.cents));
        EXPECT_EQ(formatMoney(c.value, 0), QString::fromLatin1(c.dollars));
        EXPECT_EQ(roundMoney(c.value), QString::fromLatin1(c.cents).toDouble());
        EXPECT_EQ(
            moneyUnits(c.value, 2), std::llround(QString::fromLatin1(c.cents).toDouble() * 100));
    }
}

TEST(MathUtils, money_cut_toward_zero_keeps_the_decimal_it_stands_for)
{
    // 0.29 * 100 is 28.999... in binary, 19.99 * 100 is 1998.99...: both stand for whole cents.
    EXPECT_EQ(moneyUnits(0.29, 2, MoneyRounding::TowardZero), 29);
    EXPECT_EQ(moneyUnits(19.99, 2, MoneyRounding::TowardZero), 1999);
    EXPECT_EQ(moneyUnits(-1234.56, 0, MoneyRounding::TowardZero), -1234);
    // (0.1 + 0.7) * 10 is 7.999... in binary.
    EXPECT_EQ(moneyUnits((0.1 + 0.7) * 10, 0, MoneyRounding::TowardZero), 8);
    EXPECT_EQ(moneyUnits(10809.759, 2, MoneyRounding::TowardZero), 1080975);
}

TEST(MathUtils, money_text_keeps_its_decimals_groups_thousands_on_request_and_survives_damage)
{
    EXPECT_EQ(formatMoney(0.831933, 6), QStringLiteral("0.831933"));
    EXPECT_EQ(formatMoney(12.5, 4), QStringLiteral("12.5000"));
    EXPECT_EQ(
        formatMoney(1234567.895, 2, MoneyGrouping::Thousands), QStringLiteral("1,234,567.90"));
    EXPECT_EQ(formatMoney(-999.995, 2, MoneyGrouping::Thousands), QStringLiteral("-1,000.00"));
    EXPECT_EQ(formatMoney(123.4, 2, MoneyGrouping::Thousands), QStringLiteral("123.40"));
    EXPECT_EQ(formatMoney(notANumber), QStringLiteral("0.00"));
    EXPECT_EQ(formatMoney(std::numeric_limits<double>::infinity()), QStringLiteral("0.00"));
    // Past the exact range the amount is still written whole, never wrapped.
    EXPECT_EQ(formatMoney(1e15), QStringLiteral("1000000000000000.00"));
    EXPECT_EQ(formatMoney(-1e15, 0), QStringLiteral("-1000000000000000"));
}

namespace {

std::uint64_t bitsOf(double v)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// The quick rounding a line's assignment takes and the exact one, to the bit (a zero's sign too),
// for the amount and its three binary neighbours either way, to every number of decimals.
void expectBothRoundingsAgree(double value)
{
    for (int decimals = -1; decimals <= 9; ++decimals) {
        double v = value;
        for (int step = 0; step < 3; ++step)
            v = std::nextafter(v, -std::numeric_limits<double>::infinity());
        for (int step = 0; step < 7; ++step) {
            const double quick = roundMoney(v, decimals);
            const double exact = roundMoneyExactly(v, decimals);
            ASSERT_EQ(bitsOf(quick), bitsOf(exact))
                << std::setprecision(17) << v << " to " << decimals << " decimals: " << quick
                << " against " << exact;
            v = std::nextafter(v, std::numeric_limits<double>::infinity());
        }
    }
}

} // namespace

TEST(MathUtils, the_quick_rounding_of_a_line_is_the_exact_one_to_the_bit)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const double cases[] = {// zeros and whole cents
        0.0,
        -0.0,
        0.01,
        -0.01,
        4010.72,
        17549.25,
        999999999999.99,
        // halves held a hair below or above
        0.005,
        -0.005,
        1.005,
        -1.005,
        2.675,
        -2.675,
        10809.755,
        -10809.755,
        43800.655,
        0.125,
        2.5,
        -2.5,
        0.5,
        9999999.995,
        1234567.895,
        123456789.125,
        0.0000005,
        0.1234565,
        0.0000015,
        // sums and products with residue
        0.1 + 0.2,
        17549.25 * 0.15,
        6963.1125 - 2952.3875,
        100.005 - 100.0,
        27740.62 + 16060.035,
        // near the end of the quick range (2^40 units) and around the huge path (9e12)
        10995116277.76,
        10995116277.755,
        1099511627.7755,
        109951162777.6,
        1099511627776.0,
        98765432109.875,
        99999999999.995,
        -99999999999.995,
        999999999999.995,
        1e12,
        -1e12,
        8999999999999.995,
        9e12,
        9e12 + 0.5,
        -9e12 - 0.5,
        9.5e12,
        1e15,
        -1e15,
        9e16,
        1e17,
        1e300,
        // tiny
        1e-9,
        -1e-9,
        0.0049999,
        -0.0049999,
        0.00499999999,
        1e-300,
        5e-324,
        -5e-324,
        // damaged
        std::numeric_limits<double>::quiet_NaN(),
        infinity,
        -infinity,
        std::numeric_limits<double>::max(),
        -std::numeric_limits<double>::max()};
    for (double value : cases) {
        SCOPED_TRACE(value);
        expectBothRoundingsAgree(value);
    }
    // Whole units, halves and amounts a few millionths off the half of each decimal place, from
    // one unit to 10^14 of them, and raw doubles; the generator's output is fixed by the standard.
    const double scales[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    std::mt19937_64 draw(20231231);
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t range = 10;
        for (std::uint64_t digits = draw() % 14; digits > 0; --digits)
            range *= 10;
        const double units = double(draw() % range);
        const double parts[] = {0.0, 0.5, 0.5 + 1e-6 * (double(draw() % 2001) - 1000.0), 0.4999};
        const double part = parts[draw() % 4];
        const double scale = scales[draw() % 7];
        const double sign = draw() % 2 ? 1.0 : -1.0;
        expectBothRoundingsAgree(sign * (units + part) / scale);
        const std::uint64_t bits = draw();
        double raw = 0.0;
        std::memcpy(&raw, &bits, sizeof raw);
        expectBothRoundingsAgree(raw);
    }
}
