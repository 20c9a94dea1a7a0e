#include "DataWST1032F68020.h"

DataWST1032F68020::DataWST1032F68020()
{
    registerField(fld_6802, "fld_6802");
    registerField(fld_IneligiblePensionIncome, "fld_IneligiblePensionIncome");
}

int DataWST1032F68020::Calculate()
{
    // The ineligible part cannot exceed the pension income it is part of.
    if (fld_IneligiblePensionIncome.value > fld_6802.value)
        fld_IneligiblePensionIncome.value = fld_6802.value;
    return 0;
}
