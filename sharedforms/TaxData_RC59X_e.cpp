#include "TaxData_RC59X_e.h"

TaxData_RC59X_e::TaxData_RC59X_e()
    : CTaxData_Form(Form::RC59X)
{
    registerField(fld_BusinessName, "fld_BusinessName");
    registerField(fld_BusinessNumber, "fld_BusinessNumber");
    registerField(fld_RepName, "fld_RepName");
    registerField(fld_RepId, "fld_RepId");
    registerField(fld_bCancelAll, "fld_bCancelAll");
}
