#pragma once

#include "CDateField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

// Form RC59, business consent for a representative; kept in the return as entered.
class TaxData_RC59_e : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_RC59_e();

    CStringField fld_BusinessName {this, "fld_BusinessName", FieldOptions().maxLength(80)};
    CStringField fld_BusinessNumber {this, "fld_BusinessNumber", FieldOptions().maxLength(15)};
    CStringField fld_RepName {this, "fld_RepName", FieldOptions().maxLength(80)};
    CStringField fld_RepId {this, "fld_RepId", FieldOptions().maxLength(20)};
    // -1 not answered, 1 or 2.
    CIntField fld_iAuthLevel {this, "fld_iAuthLevel", FieldOptions().defaultValue(-1)};
    CDateField fld_ExpiryDate {this, "fld_ExpiryDate"};
};
