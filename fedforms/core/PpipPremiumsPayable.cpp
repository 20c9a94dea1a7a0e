#include "PpipPremiumsPayable.h"

#include "FederalYear.h"
#include "MathUtils.h"

#include <algorithm>

PpipPremiumsPayable::Lines PpipPremiumsPayable::of(const Earnings &earnings)
{
    const FederalYear::Ppip &ppip = CurrentFederalYear.ppip;
    const double selfEmployment = std::max(0.0, earnings.selfEmployment);
    const double employment = std::max(0.0, earnings.employment);
    const double outsideQuebec = std::clamp(earnings.employmentOutsideQuebec, 0.0, employment);
    Lines lines;
    if (amountExceeds(minimumEarnings, selfEmployment + employment))
        return lines;

    // Part B: employment outside Quebec, up to the maximum less the earnings in Quebec whose
    // premiums the employers withheld.
    const double insuredInQuebec = std::max(0.0, earnings.insuredInQuebec);
    const double roomOutsideQuebec = std::max(0.0, ppip.maximumInsurableEarnings - insuredInQuebec);
    lines.creditOnEmployment
        = roundMoney(std::min(outsideQuebec, roomOutsideQuebec) * ppip.employeeRate);

    // Part A: self-employment takes what all the employment leaves of the maximum (line 3: box
    // 14, or box 56 where a slip gives it), at both the employee's and the employer's share; the
    // latter part is deducted, the rest is a credit.
    const double roomForBusiness
        = std::max(0.0, ppip.maximumInsurableEarnings - insuredInQuebec - outsideQuebec);
    const double premium
        = roundMoney(std::min(selfEmployment, roomForBusiness) * ppip.selfEmployedRate);
    lines.deductionOnSelfEmployment = roundMoney(premium * ppip.selfEmployedDeductibleShare);
    lines.creditOnSelfEmployment = premium - lines.deductionOnSelfEmployment;
    return lines;
}
