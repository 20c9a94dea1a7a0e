#include "TaxData_RC383.h"

TaxData_RC383::TaxData_RC383()
    : CTaxData_Form(Form::RC383)
{
    registerField(fld_Lastname, "fld_Lastname");
    registerField(fld_Firstname, "fld_Firstname");
    registerField(fld_SIN, "fld_SIN");
    registerField(fld_overwrite_5875, "fld_overwrite_5875");
    registerField(fld_5875, "fld_5875");
    registerField(fld_overwrite_5881, "fld_overwrite_5881");
    registerField(fld_5881, "fld_5881");
    registerField(fld_total, "fld_total");
    registerField(fld_Line4, "fld_Line4");
    registerField(fld_Line5, "fld_Line5");
    registerField(fld_5882, "fld_5882");
    registerField(fld_5883, "fld_5883");
    registerField(fld_5897, "fld_5897");
    registerField(fld_TotalRepayment, "fld_TotalRepayment");
}

TaxData_RC383::~TaxData_RC383() = default;

int TaxData_RC383::Calculate01()
{
    return 0;
}
