#include "TaxData_Sch2.h"

TaxData_Sch2::TaxData_Sch2()
    : CTaxData_Form(3)
{
    registerField(fld_overwrite_353, "fld_overwrite_353");
    registerField(fld_35200, "fld_35200");
    registerField(fld_35300, "fld_35300");
    registerField(fld_355, "fld_355");
    registerField(fld_357, "fld_357");
    registerField(fld_bSpouseHasT2201, "fld_bSpouseHasT2201");
    registerField(fld_360, "fld_360");
    registerField(fld_5, "fld_5");
    registerField(fld_SpTaxInc, "fld_SpTaxInc");
    registerField(fld_tax_inc, "fld_tax_inc");
    registerField(fld_SpF30000, "fld_SpF30000");
    registerField(fld_SpLine24, "fld_SpLine24");
    registerField(fld_SpF32300, "fld_SpF32300");
    registerField(fld_before_351, "fld_before_351");
    registerField(fld_351, "fld_351");
    registerField(fld_after_351, "fld_after_351");
}

TaxData_Sch2::~TaxData_Sch2() = default;

int TaxData_Sch2::Calculate01()
{
    return 0;
}
