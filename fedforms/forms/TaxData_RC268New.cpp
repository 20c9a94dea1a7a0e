#include "TaxData_RC268New.h"

TaxData_RC268New::TaxData_RC268New()
    : CTaxData_Form(Form::RC268)
{
    registerField(fld_1, "fld_1");
    registerField(fld_2, "fld_2");
    registerField(fld_5125, "fld_5125");
    registerField(fld_RRSP_limit, "fld_RRSP_limit");
    registerField(fld_5, "fld_5");
    registerField(fld_6, "fld_6");
    registerField(fld_F20700, "fld_F20700");
    registerField(fld_yearlimit, "fld_yearlimit");
    registerField(fld_option, "fld_option");
    registerField(fld_line2, "fld_line2");
    registerField(fld_line3_a, "fld_line3_a");
    registerField(fld_line3, "fld_line3");
    registerField(fld_line4, "fld_line4");
    registerField(fld_line5_a, "fld_line5_a");
    registerField(fld_line5, "fld_line5");
    registerField(fld_line6, "fld_line6");
    registerField(fld_5123, "fld_5123");
}

TaxData_RC268New::~TaxData_RC268New() = default;

int TaxData_RC268New::Calculate()
{
    return 0;
}
