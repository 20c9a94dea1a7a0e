#include "TaxData_UnusedForm.h"

TaxData_UnusedForm::TaxData_UnusedForm()
    : CTaxData_Form(Form::RETIRED_200)
{
    registerField(fld_separate90_notused, "fld_separate90_notused");
    registerField(fld_prison90, "fld_prison90");
    registerField(fld_child18, "fld_child18");
    registerField(fld_Tax46, "fld_Tax46");
    registerField(fld_Tax46_spouse, "fld_Tax46_spouse");
    registerField(fld_NonRefCredit, "fld_NonRefCredit");
    registerField(fld_NonRefCredit_spouse, "fld_NonRefCredit_spouse");
}

TaxData_UnusedForm::~TaxData_UnusedForm() = default;
