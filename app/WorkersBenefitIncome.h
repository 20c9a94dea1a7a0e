#pragma once

#include "EnumTypes.h"

class TaxData_T1New;

// The measures of income the Canada workers benefit tests compare with their thresholds.

// Lines 10100 and 10400 plus the self-employment income the calculation found.
double workersBenefitWorkingIncome(const TaxData_T1New &t1);
// Net income with the disability savings repayment added back and the universal child care
// benefit and registered disability savings income taken out.
double workersBenefitAdjustedNetIncome(const TaxData_T1New &t1);
// The spouse's adjusted net income as the person's own T1 records it.
double workersBenefitSpouseNetIncome(const TaxData_T1New &t1);

// The 2023 thresholds of a jurisdiction, eight columns: minimum working income (disabled
// single, disabled family), maximum adjusted net income (disabled single, disabled family), then
// the same four without the disability supplement. Null for the return kinds 14 to 16 and any
// other code: only residents of a province or territory can claim the benefit.
const double *workersBenefitThresholds(ENUMTYPE_PROVINCE province);
