#pragma once

#include "EnumTypes.h"
#include "FederalYear.h"
#include "RefundableCreditRules.h"
#include "ReturnKind.h"

#include <optional>

// The figures that tell whether Schedule 6 may give a household anything: the least working
// income and the adjusted net income where the benefit ends, without and with the disability
// supplement.
struct WorkersBenefitThresholds
{
    double minimumWorkingIncome = 0.0;
    double maximumNetIncome = 0.0;
    double disabledMinimumWorkingIncome = 0.0;
    double disabledMaximumNetIncome = 0.0;
};

// The thresholds of a kind of return in a jurisdiction, from the year's Schedule 6 figures of its
// province and the household (all 0 while no jurisdiction is set). A deemed resident, resident in
// Canada throughout the year but in no province, takes the general figures. None for a kind the
// benefit's rule refuses.
std::optional<WorkersBenefitThresholds> workersBenefitThresholds(ReturnKind kind,
    ENUMTYPE_PROVINCE jurisdiction,
    FederalYear::WorkersBenefit::Household household);
