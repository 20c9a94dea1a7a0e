#include "DataWST2209F431.h"

DataWST2209F431::DataWST2209F431()
{
    registerField(fld_ws_1_fromslip, "fld_ws_1_fromslip");
    registerField(fld_ws_1_other, "fld_ws_1_other");
    registerField(fld_nbtax_total, "fld_nbtax_total");
}

int DataWST2209F431::Calculate()
{
    fld_nbtax_total = fld_ws_1_fromslip.value + fld_ws_1_other.value;
    return 0;
}
