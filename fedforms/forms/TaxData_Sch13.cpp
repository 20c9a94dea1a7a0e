#include "TaxData_Sch13.h"

TaxData_Sch13::TaxData_Sch13()
    : CTaxData_Form(Form::SCH13)
{
    registerField(fld_1, "fld_1");
    registerField(fld_ws_53550, "fld_ws_53550");
    registerField(fld_5493, "fld_5493");
    registerField(fld_5494, "fld_5494");
    registerField(fld_4, "fld_4");
    registerField(fld_5, "fld_5");
    registerField(fld_5478, "fld_5478");
    registerField(fld_5478_overwrite, "fld_5478_overwrite");
    registerField(fld_7, "fld_7");
    registerField(fld_8, "fld_8");
    registerField(fld_10, "fld_10");
}

TaxData_Sch13::~TaxData_Sch13() = default;

int TaxData_Sch13::Calculate()
{
    return 0;
}
