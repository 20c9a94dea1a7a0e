#include "OntarioChildBenefit.h"

#include "MathUtils.h"

OntarioChildBenefit::OntarioChildBenefit() = default;

OntarioChildBenefit::~OntarioChildBenefit() = default;

double OntarioChildBenefit::calc(int children, double adjustedFamilyIncome)
{
    constexpr double perChildMonthly = 125.75;
    constexpr double threshold = 23044.0;
    // The phase-out factor as the benefit tables write it, not 8/1200.
    constexpr double phaseOut = 0.006666667;
    constexpr int monthsInYear = 12;
    double monthly = children * perChildMonthly;
    if (amountExceeds(adjustedFamilyIncome, threshold))
        monthly -= (adjustedFamilyIncome - threshold) * phaseOut;
    return monthly < 0.0 ? 0.0 : monthly * monthsInYear;
}
