#include "TaxData_T1013New.h"

TaxData_T1013New::TaxData_T1013New()
    : CTaxData_Form(Form::T1013)
{
    registerField(fld_RepId, "fld_RepId");
    registerField(fld_FirstName, "fld_FirstName");
    registerField(fld_LastName, "fld_LastName");
    registerField(fld_SIN, "fld_SIN");
    registerField(fld_Phone, "fld_Phone");
    registerField(fld_Date, "fld_Date");
    registerField(fld_RepName, "fld_RepName");
    registerField(fld_iAuthLevel, "fld_iAuthLevel");
    registerField(fld_ExpiryDate, "fld_ExpiryDate");
    registerField(fld_bCancelAll, "fld_bCancelAll");
}

int TaxData_T1013New::Calculate()
{
    return 0;
}
