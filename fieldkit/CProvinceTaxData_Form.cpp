#include "CProvinceTaxData_Form.h"

CProvinceTaxData_Form::CProvinceTaxData_Form(ENUMTYPE_FORM formId)
    : CTaxData_Form(formId)
{ }
