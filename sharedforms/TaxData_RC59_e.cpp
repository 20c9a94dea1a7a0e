#include "TaxData_RC59_e.h"

TaxData_RC59_e::TaxData_RC59_e()
    : CTaxData_Form(Form::RC59)
{
    registerField(fld_BusinessName, "fld_BusinessName");
    registerField(fld_BusinessNumber, "fld_BusinessNumber");
    registerField(fld_RepName, "fld_RepName");
    registerField(fld_RepId, "fld_RepId");
    registerField(fld_iAuthLevel, "fld_iAuthLevel");
    registerField(fld_ExpiryDate, "fld_ExpiryDate");
}
