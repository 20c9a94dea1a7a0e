#include "MathUtils.h"

#include <cmath>

double div(double num, double den, double fallback)
{
    if (std::fabs(den) < 1e-7 || !std::isfinite(den))
        return fallback;
    return num / den;
}
