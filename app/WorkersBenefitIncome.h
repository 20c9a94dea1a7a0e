#pragma once

#include "EnumTypes.h"

#include <optional>

// The figures that tell whether Schedule 6 may give anything: the least working income and
// the adjusted net income where the benefit ends, without and with the disability supplement.
struct WorkersBenefitThresholds
{
    double minimumWorkingIncome = 0.0;
    double maximumNetIncomeSingle = 0.0;
    double maximumNetIncomeFamily = 0.0;
    double disabledMinimumWorkingIncome = 0.0;
    double disabledMaximumNetIncomeSingle = 0.0;
    double disabledMaximumNetIncomeFamily = 0.0;
};

// The thresholds of a jurisdiction, from the year's Schedule 6 figures of its province (all 0
// while no jurisdiction is set). A deemed resident, resident in Canada throughout the year but in
// no province, takes the general figures on a non-resident's return. None for any other
// non-resident return and any other code, as only residents of Canada can claim the benefit, and
// none for Quebec, whose figures Schedule 6 does not hold.
std::optional<WorkersBenefitThresholds> workersBenefitThresholds(
    ENUMTYPE_PROVINCE province, bool deemedResident);
