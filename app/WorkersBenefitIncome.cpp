#include "WorkersBenefitIncome.h"

#include "FederalYear.h"
#include "TaxData_T1New.h"

double workersBenefitWorkingIncome(const TaxData_T1New &t1)
{
    return t1.fld_101.value + t1.fld_104.value + t1.m_dSelfEmploymentIncomeF5532;
}

double workersBenefitAdjustedNetIncome(const TaxData_T1New &t1)
{
    return t1.fld_236.value + t1.fld_213.value + t1.fld_ws_23200.fld_ws232_RDSP_repayment.value
        - t1.fld_UUCB.value - t1.fld_125.value;
}

double workersBenefitSpouseNetIncome(const TaxData_T1New &t1)
{
    return t1.fld_ws_spouseinc.fld_SpouseIncomeLine236.value + t1.fld_SpouseUCCBRepayment.value
        + t1.fld_spouse_RDSP_repayment.value - t1.fld_SpouseUUCB.value
        - t1.fld_spouse_RDSP_income.value;
}

std::optional<WorkersBenefitThresholds> workersBenefitThresholds(
    ENUMTYPE_PROVINCE province, bool deemedResident)
{
    const bool generalFigures = province == Province::NonResident && deemedResident;
    if (!generalFigures && (province < 0 || province > Province::Last))
        return std::nullopt;
    if (province == Province::None)
        return WorkersBenefitThresholds {};
    const FederalYear &year = CurrentFederalYear;
    const FederalYear::WorkersBenefit &set = province == Province::AB ? year.workersBenefitAlberta
        : province == Province::NU                                    ? year.workersBenefitNunavut
                                                                      : year.workersBenefit;
    WorkersBenefitThresholds thresholds;
    thresholds.minimumWorkingIncome = set.workingIncomeBase;
    thresholds.maximumNetIncomeSingle = set.basicEndSingle();
    thresholds.maximumNetIncomeFamily = set.basicEndFamily();
    thresholds.disabledMinimumWorkingIncome = set.disabilityBase;
    thresholds.disabledMaximumNetIncomeSingle = set.supplementEndSingle();
    thresholds.disabledMaximumNetIncomeFamily = set.supplementEndFamily();
    return thresholds;
}
