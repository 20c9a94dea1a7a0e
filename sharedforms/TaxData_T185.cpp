#include "TaxData_T185.h"

TaxData_T185::TaxData_T185()
    : CTaxData_Form(Form::T185)
{
    registerField(fld_PreparerName, "fld_PreparerName");
    registerField(fld_EFileNum, "fld_EFileNum");
    registerField(fld_SoftwareCode, "fld_SoftwareCode");
    registerField(fld_FirstName, "fld_FirstName");
    registerField(fld_LastName, "fld_LastName");
    registerField(fld_SIN, "fld_SIN");
    registerField(fld_Address, "fld_Address");
    registerField(fld_POBox, "fld_POBox");
    registerField(fld_RuralRoute, "fld_RuralRoute");
    registerField(fld_City, "fld_City");
    registerField(fld_PostalCode, "fld_PostalCode");
    registerField(fld_Amount, "fld_Amount");
    registerField(fld_bAmountOverride, "fld_bAmountOverride");
}

int TaxData_T185::Calculate()
{
    return 0;
}
