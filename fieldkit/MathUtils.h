#pragma once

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

// The range of an amount the program takes in, by any path: typed, set, imported or downloaded.
// Far above any real amount, and small enough that every total of such amounts stays exact in
// cents and fits the print and barcode fields. NaN and infinities are outside.
constexpr double kAmountBound = 1e12;
constexpr const char *kAmountRangeText = "An amount must be less than 1,000,000,000,000 in size.";

inline bool isAmountInRange(double v)
{
    return v > -kAmountBound && v < kAmountBound;
}
