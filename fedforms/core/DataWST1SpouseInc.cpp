#include "DataWST1SpouseInc.h"

DataWST1SpouseInc::DataWST1SpouseInc()
{
    registerField(fld_SpouseIncomeLine236, "fld_SpouseIncomeLine236");
    registerField(fld_5230, "fld_5230");
    registerField(fld_5368, "fld_5368");
    registerField(fld_5263, "fld_5263");
    registerField(fld_5267, "fld_5267");
    registerField(fld_SpouseIncomeLine260, "fld_SpouseIncomeLine260");
}

int DataWST1SpouseInc::Calculate()
{
    // Taxable income never exceeds net income.
    if (fld_SpouseIncomeLine260.value > fld_SpouseIncomeLine236.value)
        fld_SpouseIncomeLine260.value = fld_SpouseIncomeLine236.value;
    return 0;
}
