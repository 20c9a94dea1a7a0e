#include "DataWST1F25600.h"

#include "WorksheetAmounts.h"

DataWST1F25600::DataWST1F25600()
{
    registerField(fld_ws256_from_slipT4Ebox21, "fld_ws256_from_slipT4Ebox21");
    registerField(fld_ws256_15percentUSSecurity, "fld_ws256_15percentUSSecurity");
    registerField(fld_ws256_foreignpension, "fld_ws256_foreignpension");
    registerField(fld_ws256_foreigninc_undertreaty, "fld_ws256_foreigninc_undertreaty");
    registerField(fld_ws256_other, "fld_ws256_other");
    registerField(fld_5285_ws256, "fld_5285_ws256");
    registerField(fld_5344_ws256, "fld_5344_ws256");
    registerField(fld_5507_ws256, "fld_5507_ws256");
    registerField(fld_ws256_total, "fld_ws256_total");
}

int DataWST1F25600::Calculate()
{
    resetNegative(fld_ws256_other);
    resetNegative(fld_ws256_foreignpension);
    fld_ws256_total = fld_ws256_other.value + fld_ws256_from_slipT4Ebox21.value
        + fld_ws256_foreignpension.value + fld_ws256_15percentUSSecurity.value
        + fld_ws256_foreigninc_undertreaty.value;
    return 0;
}
