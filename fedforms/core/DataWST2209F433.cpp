#include "DataWST2209F433.h"

#include "WorksheetAmounts.h"

DataWST2209F433::DataWST2209F433()
{
    registerField(fld_ws_nbincome_fromslip, "fld_ws_nbincome_fromslip");
    registerField(fld_ws_nbincome_other, "fld_ws_nbincome_other");
    registerField(fld_nbincome_total, "fld_nbincome_total");
}

int DataWST2209F433::Calculate()
{
    fld_nbincome_total = fld_ws_nbincome_fromslip.value + fld_ws_nbincome_other.value;
    resetNegative(fld_nbincome_total);
    return 0;
}
