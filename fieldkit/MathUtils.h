#pragma once

#include <QString>

#include <cmath>

// num / den, or fallback when den counts as zero. A denominator within 1e-7 of zero is the
// rounding residue of amounts that cancel out, not a real divisor.
double div(double num, double den, double fallback);

// Amounts below 0.009 in magnitude count as zero; two amounts differ from 0.009 on.
constexpr double kAmountTolerance = 0.009;

// A NaN counts as zero, so a damaged value never writes or claims anything.
inline bool isZeroAmount(double v)
{
    return !(v >= kAmountTolerance || v <= -kAmountTolerance);
}

inline bool isNonZeroAmount(double v)
{
    return !isZeroAmount(v);
}

// The helpers below state each comparison exactly as written: a NaN makes every one false.

inline bool isPositiveAmount(double v)
{
    return v >= kAmountTolerance;
}

inline bool isNegativeAmount(double v)
{
    return v <= -kAmountTolerance;
}

// Zero or negative.
inline bool isNotPositiveAmount(double v)
{
    return v < kAmountTolerance;
}

// Zero or positive.
inline bool isNotNegativeAmount(double v)
{
    return v > -kAmountTolerance;
}

// a is larger than b by at least the tolerance.
inline bool amountExceeds(double a, double b)
{
    return a - b >= kAmountTolerance;
}

inline bool amountsDiffer(double a, double b)
{
    return amountExceeds(a, b) || amountExceeds(b, a);
}

inline bool amountsEqual(double a, double b)
{
    return std::fabs(a - b) < kAmountTolerance;
}

// The most decimals the money helpers below round to.
constexpr int kMaxMoneyDecimals = 6;

// How an amount becomes whole units of its last decimal place.
enum class MoneyRounding {
    HalfAwayFromZero, // half up in size, so a refund reads as the same balance owing
    TowardZero,
};

// The amount in units of its decimals-th place (cents for 2; decimals 0 to 6). The amount is first
// taken as the short decimal it stands for: 10,809.755 held as 10,809.75499... is 10,809.755, so
// binary residue never decides a half. A NaN or infinity counts as 0.
long long moneyUnits(
    double value, int decimals, MoneyRounding rounding = MoneyRounding::HalfAwayFromZero);

// The amount rounded as moneyUnits does, as the nearest double.
double roundMoneyExactly(double value, int decimals);

// The same rounding, for the amount a calculation assigns to every line. Scaled to units of its
// last decimal place, an amount lying clear of a half rounds to the nearest whole unit whatever
// binary residue it carries; only amounts near a half, and huge or damaged ones, take the exact
// path. Bit for bit what roundMoneyExactly gives.
inline double roundMoney(double value, int decimals = 2)
{
    static constexpr double kScales[kMaxMoneyDecimals + 1] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    // Adding 1.5 * 2^52 leaves only whole numbers; taking it away again is exact.
    constexpr double kToWholeUnits = 6755399441055744.0;
    // The exact path sees the amount within 0.0005 of a unit, plus a 2^-52 part of its size, of
    // the scaled one: a distance to the half past both is decided here. Past 2^49 units, and for
    // a NaN or an infinity, the test fails.
    constexpr double kSizeShare = 1.0 / 1125899906842624.0; // 2^-50
    constexpr double kClearOfHalf = 0.499;
    if (unsigned(decimals) <= unsigned(kMaxMoneyDecimals)) {
        const double scaled = value * kScales[decimals];
        const double units = (scaled + kToWholeUnits) - kToWholeUnits;
        if (std::fabs(scaled - units) + std::fabs(scaled) * kSizeShare < kClearOfHalf)
            return units / kScales[decimals];
    }
    return roundMoneyExactly(value, decimals);
}

enum class MoneyGrouping {
    None, // "12345.67", as editors show and the batch report writes amounts
    Thousands, // "12,345.67", as summaries and printed forms show them
};

// The one text of an amount wherever it is shown, printed or reported: rounded as moneyUnits
// does, a point and exactly that many decimals, and no sign on an amount that rounds to zero.
QString formatMoney(double value, int decimals = 2, MoneyGrouping grouping = MoneyGrouping::None);

// The range of an amount the program takes in, by any path: typed, set, imported or downloaded.
// Far above any real amount, and small enough that every total of such amounts stays exact in
// cents and fits the print and barcode fields. NaN and infinities are outside.
constexpr double kAmountBound = 1e12;
constexpr const char *kAmountRangeText = "An amount must be less than 1,000,000,000,000 in size.";

// A count the barcode writes as a whole number must be below this in size.
constexpr double kCountBound = 2147483648.0;
constexpr const char *kCountRangeText = "A count must be less than 2,147,483,648.";

inline bool isAmountInRange(double v)
{
    // False for a NaN as for an infinity; one compare, as every amount of a return is checked.
    return std::fabs(v) < kAmountBound;
}

// An amount outside the range as a message names it: "1e+12", "NaN", "-infinity".
QString outOfRangeText(double v);
