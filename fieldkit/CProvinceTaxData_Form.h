#pragma once

#include "CTaxData_Form.h"

// Base of the provincial and territorial tax forms (the 428 forms).
class CProvinceTaxData_Form : public CTaxData_Form
{
    Q_OBJECT

public:
    explicit CProvinceTaxData_Form(ENUMTYPE_FORM formId);
};
