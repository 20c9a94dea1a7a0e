#include "WorkersBenefitIncome.h"

#include "ReturnKind.h"

std::optional<WorkersBenefitThresholds> workersBenefitThresholds(ReturnKind kind,
    ENUMTYPE_PROVINCE jurisdiction,
    FederalYear::WorkersBenefit::Household household)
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
    const FederalYear::WorkersBenefit &set = CurrentFederalYear.workersBenefitOf(province);
    WorkersBenefitThresholds thresholds;
    thresholds.minimumWorkingIncome = set.of(household).workingIncomeBase;
    thresholds.maximumNetIncome = set.basicEnd(household);
    thresholds.disabledMinimumWorkingIncome = set.supplementWorkingIncomeBase;
    thresholds.disabledMaximumNetIncome = set.supplementEnd(household);
    return thresholds;
}
