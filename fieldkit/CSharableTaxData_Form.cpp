#include "CSharableTaxData_Form.h"

CSharableTaxData_Form::CSharableTaxData_Form(ENUMTYPE_FORM formId)
    : CTaxData_Form(formId)
{
    registerField(fld_bOverwritePercentIfShared, "fld_bOverwritePercentIfShared");
    registerField(fld_sharedAmount, "fld_sharedAmount");
}
