#pragma once

#include "CBoolField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

// Form RC59X, cancellation of a business consent; kept in the return as entered.
class TaxData_RC59X_e : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_RC59X_e();

    CStringField fld_BusinessName {this, "fld_BusinessName", FieldOptions().maxLength(80)};
    CStringField fld_BusinessNumber {this, "fld_BusinessNumber", FieldOptions().maxLength(15)};
    CStringField fld_RepName {this, "fld_RepName", FieldOptions().maxLength(80)};
    CStringField fld_RepId {this, "fld_RepId", FieldOptions().maxLength(20)};
    CBoolField fld_bCancelAll {this, "fld_bCancelAll"};
};
