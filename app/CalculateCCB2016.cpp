#include "CalculateCCB2016.h"

#include <algorithm>

double CalculateCCB2016(
    int, int childrenUnder6, int children6To17, int disabledChildren, double familyIncome)
{
    const int children = childrenUnder6 + children6To17;
    if (children <= 0)
        return 0.0;

    // Phase-out rates for one, two, three, four or more children.
    const int rateIndex = std::min(children, 4) - 1;
    static const double firstRates[4] = {0.07, 0.135, 0.19, 0.23};
    static const double secondRates[4] = {0.032, 0.057, 0.08, 0.095};

    const double maximum = 6997.0 * childrenUnder6 + 5903.0 * children6To17;
    double reduction = 0.0;
    if (familyIncome > 32797.0)
        reduction += std::min(familyIncome - 32797.0, 38263.0) * firstRates[rateIndex];
    if (familyIncome > 71060.0)
        reduction += (familyIncome - 71060.0) * secondRates[rateIndex];
    const double benefit = std::max(maximum - reduction, 0.0);

    double disability = 0.0;
    if (disabledChildren > 0) {
        const double above = std::max(familyIncome - 69395.0, 0.0);
        const double rate = disabledChildren == 1 ? 0.032 : 0.057;
        disability = std::max(2915.0 * disabledChildren - above * rate, 0.0);
    }
    return benefit + disability;
}
