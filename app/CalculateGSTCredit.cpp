#include "CalculateGSTCredit.h"

#include <algorithm>

double CalculateGSTCredit(
    double ownIncome, bool withSpouse, double spouseIncome, bool withDependant, int extraChildren)
{
    double base = 299.0;
    if (withSpouse || withDependant)
        base = 598.0 + 161.0 * std::max(extraChildren, 0);

    double supplement = 0.0;
    if (!withSpouse) {
        if (extraChildren > 0)
            supplement = 157.0;
        else if (ownIncome >= 9686.0)
            supplement = std::min(157.0, (ownIncome - 9686.0) * 0.02);
    }

    const double reductionBase = ownIncome + spouseIncome - 38892.0;
    const double reduction = reductionBase >= 0.0 ? reductionBase * 0.05 : 0.0;
    return std::max(base + supplement - reduction, 0.0);
}
