#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

// Form T1013, authorizing or cancelling a representative.
class TaxData_T1013New : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T1013New();

    int Calculate() override;

    // Handed in by the return model: the representative identifier and the taxpayer's names,
    // SIN and telephone.
    CStringField fld_RepId {this, "fld_RepId", FieldOptions().maxLength(20)};
    CStringField fld_FirstName {this, "fld_FirstName", FieldOptions().maxLength(40)};
    CStringField fld_LastName {this, "fld_LastName", FieldOptions().maxLength(40)};
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().maxLength(11)};
    CStringField fld_Phone {this, "fld_Phone", FieldOptions().maxLength(20)};
    // Set to the day the form is created.
    CDateField fld_Date {this, "fld_Date"};
    // As entered: the representative's name, the level of access (-1 not answered, 1 or 2), the
    // date the authorization ends and a request to cancel every earlier authorization.
    CStringField fld_RepName {this, "fld_RepName", FieldOptions().maxLength(80)};
    CIntField fld_iAuthLevel {this, "fld_iAuthLevel", FieldOptions().defaultValue(-1)};
    CDateField fld_ExpiryDate {this, "fld_ExpiryDate"};
    CBoolField fld_bCancelAll {this, "fld_bCancelAll"};
};
