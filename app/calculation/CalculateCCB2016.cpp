#include "CalculateCCB2016.h"

#include "FederalYear.h"

#include <algorithm>

double CalculateCCB2016(
    int, int childrenUnder6, int children6To17, int disabledChildren, double familyIncome)
{
    const int children = childrenUnder6 + children6To17;
    if (children <= 0)
        return 0.0;

    const FederalYear::ChildBenefit &ccb = CurrentFederalYear.childBenefit;
    // Phase-out rates for one, two, three, four or more children.
    const int rateIndex = std::min(children, 4) - 1;
    const double maximum = ccb.maximumUnder6 * childrenUnder6 + ccb.maximum6To17 * children6To17;
    double reduction = 0.0;
    if (familyIncome > ccb.firstThreshold)
        reduction
            += std::min(familyIncome - ccb.firstThreshold, ccb.secondThreshold - ccb.firstThreshold)
            * ccb.firstRates[rateIndex];
    if (familyIncome > ccb.secondThreshold)
        reduction += (familyIncome - ccb.secondThreshold) * ccb.secondRates[rateIndex];
    const double benefit = std::max(maximum - reduction, 0.0);

    double disability = 0.0;
    if (disabledChildren > 0) {
        const double above = std::max(familyIncome - ccb.disabilityThreshold, 0.0);
        const double rate = disabledChildren == 1 ? ccb.disabilityRateOne : ccb.disabilityRateMore;
        disability = std::max(ccb.disabilityMaximum * disabledChildren - above * rate, 0.0);
    }
    return benefit + disability;
}
