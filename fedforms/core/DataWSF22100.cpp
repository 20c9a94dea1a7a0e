#include "DataWSF22100.h"

DataWSF22100::DataWSF22100()
{
    registerField(fld_carrycharge_slip, "fld_carrycharge_slip");
    registerField(fld_carrycharge_other, "fld_carrycharge_other");
    registerField(fld_total, "fld_total");
}

int DataWSF22100::Calculate()
{
    fld_total = fld_carrycharge_slip.value + fld_carrycharge_other.value;
    return 0;
}
