#include "DataWSForeignSource.h"

DataWSForeignSource::DataWSForeignSource()
{
    registerField(fld_foreginsource_fromslip, "fld_foreginsource_fromslip");
    registerField(fld_foreginsource_other, "fld_foreginsource_other");
    registerField(fld_total, "fld_total");
}

int DataWSForeignSource::Calculate()
{
    fld_total = fld_foreginsource_fromslip.value + fld_foreginsource_other.value;
    return 0;
}
