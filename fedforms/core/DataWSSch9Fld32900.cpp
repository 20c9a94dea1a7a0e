#include "DataWSSch9Fld32900.h"

DataWSSch9Fld32900::DataWSSch9Fld32900()
{
    registerField(fld_329_fromslip, "fld_329_fromslip");
    registerField(fld_329_fromother, "fld_329_fromother");
    registerField(fld_total, "fld_total");
}

int DataWSSch9Fld32900::Calculate()
{
    fld_total = fld_329_fromslip.value + fld_329_fromother.value;
    return 0;
}
