#include "DataWST1F15000.h"

DataWST1F15000::DataWST1F15000()
{
    registerField(fld_5292, "fld_5292");
    registerField(fld_5293, "fld_5293");
}
