#include "WorkersBenefitIncome.h"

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

const double *workersBenefitThresholds(ENUMTYPE_PROVINCE province)
{
    static const double s_S6BoundaryIncome[14][8] = {
        {0, 0, 0, 0, 0, 0, 0, 0}, // not set
        {910, 910, 20817, 28183, 2760, 2760, 17733, 25100}, // AB
        {2295, 2295, 21294, 29264, 4750, 4750, 18265, 26235}, // BC
        {1150, 1150, 19750, 28783, 3000, 3000, 16667, 25700}, // MB
        {1150, 1150, 19750, 28783, 3000, 3000, 16667, 25700}, // NB
        {1150, 1150, 19750, 28783, 3000, 3000, 16667, 25700}, // NL
        {1150, 1150, 19750, 28783, 3000, 3000, 16667, 25700}, // NS
        {1150, 1150, 19750, 28783, 3000, 3000, 16667, 25700}, // NT
        {4800, 4800, 36433, 41933, 6000, 6000, 34500, 40000}, // NU
        {1150, 1150, 19750, 28783, 3000, 3000, 16667, 25700}, // ON
        {1150, 1150, 19750, 28783, 3000, 3000, 16667, 25700}, // PE
        {1150, 1150, 19750, 28783, 3000, 3000, 16667, 25700}, // QC
        {1150, 1150, 19750, 28783, 3000, 3000, 16667, 25700}, // SK
        {1150, 1150, 19750, 28783, 3000, 3000, 16667, 25700}, // YT
    };
    if (province < 0 || province > Province::Last)
        return nullptr;
    return s_S6BoundaryIncome[province];
}
