#pragma once

// num / den, or fallback when den counts as zero. A denominator within 1e-7 of zero is the
// rounding residue of amounts that cancel out, not a real divisor.
double div(double num, double den, double fallback);

// Amounts below 0.009 in magnitude count as zero; two amounts differ from 0.009 on. A NaN counts
// as zero, so a damaged value never writes or claims anything.
inline bool isZeroAmount(double v)
{
    return !(v >= 0.009 || v <= -0.009);
}

inline bool isNonZeroAmount(double v)
{
    return !isZeroAmount(v);
}

inline bool isPositiveAmount(double v)
{
    return v >= 0.009;
}
