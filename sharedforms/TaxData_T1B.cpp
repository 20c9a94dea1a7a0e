#include "TaxData_T1B.h"

TaxData_T1B::TaxData_T1B()
    : CTaxData_Form(Form::T1B)
{
    registerField(fld_Name, "fld_Name");
    registerField(fld_SIN, "fld_SIN");
    registerField(fld_SpouseName, "fld_SpouseName");
    registerField(fld_SpouseSIN, "fld_SpouseSIN");
    registerField(fld_Amount, "fld_Amount");
}
