#include "DataWST778EarnedIncome.h"

#include "WorksheetAmounts.h"

DataWST778EarnedIncome::DataWST778EarnedIncome()
{
    registerField(fld_ws_earnincome, "fld_ws_earnincome");
    registerField(fld_ws_adjustment, "fld_ws_adjustment");
    registerField(fld_ws_total, "fld_ws_total");
}

int DataWST778EarnedIncome::Calculate()
{
    resetNegative(fld_ws_adjustment);
    fld_ws_total = fld_ws_earnincome.value + fld_ws_adjustment.value;
    return 0;
}
