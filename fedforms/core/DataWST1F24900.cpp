#include "DataWST1F24900.h"

#include "WorksheetAmounts.h"

DataWST1F24900::DataWST1F24900()
{
    registerField(fld_ws_249_from_slip, "fld_ws_249_from_slip");
    registerField(fld_ws_249_from_T1212, "fld_ws_249_from_T1212");
    registerField(fld_ws_249_from5570, "fld_ws_249_from5570");
    registerField(fld_ws_249_other, "fld_ws_249_other");
    registerField(fld_ws_249_total, "fld_ws_249_total");
}

int DataWST1F24900::Calculate()
{
    resetNegative(fld_ws_249_other);
    fld_ws_249_total = fld_ws_249_from_slip.value + fld_ws_249_from_T1212.value
        + fld_ws_249_from5570.value + fld_ws_249_other.value;
    return 0;
}
