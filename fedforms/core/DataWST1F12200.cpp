#include "DataWST1F12200.h"

DataWST1F12200::DataWST1F12200() { }

int DataWST1F12200::Calculate()
{
    fld_ws_12200 = fld_partnership_1.value + fld_partnership_2.value + fld_partnership_3.value
        + fld_partnership_4.value - fld_partnership_foreign.value;
    return 0;
}
