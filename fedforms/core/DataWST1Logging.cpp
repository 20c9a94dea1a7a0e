#include "DataWST1Logging.h"

#include "WorksheetAmounts.h"

#include <algorithm>

DataWST1Logging::DataWST1Logging()
{
    registerField(fld_loggingincome, "fld_loggingincome");
    registerField(fld_loggingtax, "fld_loggingtax");
}

int DataWST1Logging::Calculate()
{
    double incomePart = 0.0;
    if (fld_loggingincome.value < 0.0)
        fld_loggingincome.value = 0.0;
    else
        incomePart = 0.066667 * fld_loggingincome.value;

    // The tax entry is kept as entered so that validation can report a tax above the income;
    // the credit counts no more tax than income.
    resetNegative(fld_loggingtax);
    const double taxPart = 0.666667 * std::min(fld_loggingtax.value, fld_loggingincome.value);

    m_dCredit = std::min(incomePart, taxPart);
    return 0;
}
