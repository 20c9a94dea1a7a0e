#pragma once

#include "CFloatField.h"

#include <algorithm>

// A negative entry that a worksheet line cannot carry is corrected in place, so the page shows 0.
inline void resetNegative(CFloatField &amount)
{
    if (amount.value < 0.0)
        amount.value = 0.0;
}

// A count the person types (weeks, months, children) held between 0 and the most the form allows
// for it: a negative count would turn the amount it multiplies negative.
inline void holdCount(CFloatField &count, double most)
{
    count = std::clamp(count.value, 0.0, most);
}
