#include "DataWST1F32400.h"

DataWST1F32400::DataWST1F32400()
{
    registerField(fld_324, "fld_324");
    registerField(fld_claim, "fld_claim");
}

double DataWST1F32400::Calculate(double ratio)
{
    fld_claim = ratio * fld_324.value;
    return fld_claim.value;
}
