#include "CalculateGSTCredit.h"

#include "FederalYear.h"

#include <algorithm>

double CalculateGSTCredit(
    double ownIncome, bool withSpouse, double spouseIncome, bool withDependant, int extraChildren)
{
    const FederalYear::GstCredit &credit = CurrentFederalYear.gstCredit;
    double base = credit.adult;
    if (withSpouse || withDependant)
        base = 2.0 * credit.adult + credit.child * std::max(extraChildren, 0);

    double supplement = 0.0;
    if (!withSpouse) {
        // A single parent gets the whole supplement; only a person without children earns it in.
        if (withDependant || extraChildren > 0)
            supplement = credit.singleSupplement;
        else if (ownIncome >= credit.supplementFloor)
            supplement = std::min(credit.singleSupplement,
                (ownIncome - credit.supplementFloor) * credit.supplementRate);
    }

    const double reductionBase = ownIncome + spouseIncome - credit.reductionThreshold;
    const double reduction = reductionBase >= 0.0 ? reductionBase * credit.reductionRate : 0.0;
    return std::max(base + supplement - reduction, 0.0);
}
