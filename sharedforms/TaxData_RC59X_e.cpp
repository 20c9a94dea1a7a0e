#include "TaxData_RC59X_e.h"

TaxData_RC59X_e::TaxData_RC59X_e()
    : CTaxData_Form(185)
{
    registerField(fld_BusinessName, "fld_BusinessName");
    registerField(fld_BusinessNumber, "fld_BusinessNumber");
    registerField(fld_RepName, "fld_RepName");
    registerField(fld_RepId, "fld_RepId");
    registerField(fld_bCancelAll, "fld_bCancelAll");
}
