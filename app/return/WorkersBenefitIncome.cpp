#include "WorkersBenefitIncome.h"

#include "FederalYear.h"
#include "ReturnKind.h"

std::optional<WorkersBenefitThresholds> workersBenefitThresholds(
    ReturnKind kind, ENUMTYPE_PROVINCE jurisdiction)
{
    using Kind = ReturnKind;
    if (!RefundableCreditRules::rule(RefundableCreditRules::Credit::WorkersBenefit)
             .kinds[static_cast<std::size_t>(kind)])
        return std::nullopt;
    // A deemed resident lived in no province.
    const ENUMTYPE_PROVINCE province
        = kind == Kind::DeemedResident ? Province::NonResident : jurisdiction;
    if (province < 0)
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
