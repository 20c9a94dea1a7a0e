#include "TaxData_T1212New.h"

TaxData_T1212New::TaxData_T1212New()
    : CTaxData_Form(Form::T1212)
{
    registerField(fld_1, "fld_1");
    registerField(fld_6521, "fld_6521");
    registerField(fld_65220, "fld_65220");
}

TaxData_T1212New::~TaxData_T1212New() = default;

int TaxData_T1212New::Calculate01()
{
    return 0;
}
