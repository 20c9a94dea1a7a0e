#include "TaxData_RC267New.h"

TaxData_RC267New::TaxData_RC267New()
    : CTaxData_Form(Form::RC267)
{
    registerField(fld_contribution, "fld_contribution");
    registerField(fld_exclusion, "fld_exclusion");
    registerField(fld_5124, "fld_5124");
    registerField(fld_5122, "fld_5122");
    registerField(fld_part2_1, "fld_part2_1");
    registerField(fld_PurchaseLimit, "fld_PurchaseLimit");
    registerField(fld_5123, "fld_5123");
}

TaxData_RC267New::~TaxData_RC267New() = default;

int TaxData_RC267New::Calculate()
{
    return 0;
}
