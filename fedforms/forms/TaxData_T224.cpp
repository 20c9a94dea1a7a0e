#include "TaxData_T224.h"

TaxData_T224::TaxData_T224()
    : CTaxData_Form(Form::T224)
{
    registerField(fld_62300, "fld_62300");
    registerField(fld_unused, "fld_unused");
    registerField(fld_TotalCredit, "fld_TotalCredit");
    registerField(fld_line2, "fld_line2");
    registerField(fld_Claim, "fld_Claim");
    registerField(fld_line4, "fld_line4");
    registerField(fld_line5, "fld_line5");
    registerField(fld_Unused, "fld_Unused");
    registerField(fld_SignDate, "fld_SignDate");
}

TaxData_T224::~TaxData_T224() = default;

int TaxData_T224::Calculate01()
{
    return 0;
}
