#include "TaxData_T2043.h"

TaxData_T2043::TaxData_T2043()
    : CTaxData_Form(Form::T2043)
{
    registerField(fld_CreditOwnFarming, "fld_CreditOwnFarming");
    registerField(fld_CreditPartnerships, "fld_CreditPartnerships");
    registerField(fld_47556, "fld_47556");
}

int TaxData_T2043::Calculate01()
{
    fld_47556 = fld_CreditOwnFarming.value + fld_CreditPartnerships.value;
    return 0;
}
