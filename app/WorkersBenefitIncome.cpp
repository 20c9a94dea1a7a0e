#include "WorkersBenefitIncome.h"

#include "FederalYear.h"

std::optional<WorkersBenefitThresholds> workersBenefitThresholds(
    ENUMTYPE_PROVINCE province, bool deemedResident)
{
    const bool generalFigures = province == Province::NonResident && deemedResident;
    if (!generalFigures && (province < 0 || province > Province::Last))
        return std::nullopt;
    if (province == Province::None)
        return WorkersBenefitThresholds {};
    // Schedule 6's own figures, so that what may give something is what the schedule gives.
    const FederalYear::WorkersBenefit *set = CurrentFederalYear.workersBenefitOf(province);
    if (!set)
        return std::nullopt;
    WorkersBenefitThresholds thresholds;
    thresholds.minimumWorkingIncome = set->workingIncomeBase;
    thresholds.maximumNetIncomeSingle = set->basicEndSingle();
    thresholds.maximumNetIncomeFamily = set->basicEndFamily();
    thresholds.disabledMinimumWorkingIncome = set->disabilityBase;
    thresholds.disabledMaximumNetIncomeSingle = set->supplementEndSingle();
    thresholds.disabledMaximumNetIncomeFamily = set->supplementEndFamily();
    return thresholds;
}
