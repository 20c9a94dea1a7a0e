#include "DataWST1F11500.h"

#include "WorksheetAmounts.h"

DataWST1F11500::DataWST1F11500()
{
    registerField(fld_115_box16_t4a, "fld_115_box16_t4a");
    registerField(fld_ws_9907, "fld_ws_9907");
    registerField(fld_ws_115_fromOtherSlip, "fld_ws_115_fromOtherSlip");
    registerField(fld_ws_ussec, "fld_ws_ussec");
    registerField(fld_ussec_50percent, "fld_ussec_50percent");
    registerField(fld_ws_115_IRA, "fld_ws_115_IRA");
    registerField(fld_ws_115_T2205, "fld_ws_115_T2205");
    registerField(fld_ws_otherpension, "fld_ws_otherpension");
    registerField(fld_ws_115_total, "fld_ws_115_total");
}

int DataWST1F11500::Calculate()
{
    resetNegative(fld_ws_ussec);
    fld_ws_115_total = fld_ws_9907.value + fld_115_box16_t4a.value + fld_ws_115_fromOtherSlip.value
        + fld_ws_ussec.value + fld_ws_115_IRA.value + fld_ws_115_T2205.value
        + fld_ws_otherpension.value;
    return 0;
}
