#include "TaxData_RC359.h"

TaxData_RC359::TaxData_RC359()
    : CTaxData_Form(Form::RC359)
{
    registerField(fld_lastname, "fld_lastname");
    registerField(fld_firstname, "fld_firstname");
    registerField(fld_sin, "fld_sin");
    registerField(fld_1, "fld_1");
    registerField(fld_2, "fld_2");
    registerField(fld_3, "fld_3");
    registerField(fld_4, "fld_4");
    registerField(fld_6, "fld_6");
    registerField(fld_6821, "fld_6821");
    registerField(fld_8, "fld_8");
    registerField(fld_9, "fld_9");
    registerField(fld_10, "fld_10");
}

TaxData_RC359::~TaxData_RC359() = default;

int TaxData_RC359::Calculate01()
{
    return 0;
}
