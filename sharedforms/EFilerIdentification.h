#pragma once

#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FieldGroup.h"

// The preparer and the taxpayer's identification, alike on the T183 and the T185: the preparer's
// business name, e-filer number and software code from the settings, then the identification
// handed in by the return model.
struct EFilerIdentification : FieldGroup<CTaxData_Form>
{
    using FieldGroup::FieldGroup;
    CStringField preparerName {this, "fld_PreparerName", FieldOptions().maxLength(80)};
    CStringField eFileNum {this, "fld_EFileNum", FieldOptions().maxLength(20)};
    CStringField softwareCode {this, "fld_SoftwareCode", FieldOptions().maxLength(20)};
    CStringField firstName {this, "fld_FirstName", FieldOptions().maxLength(40)};
    CStringField lastName {this, "fld_LastName", FieldOptions().maxLength(40)};
    CStringField sin {this, "fld_SIN", FieldOptions().maxLength(11)};
    CStringField address {this, "fld_Address", FieldOptions().maxLength(120)};
    CStringField poBox {this, "fld_POBox", FieldOptions().maxLength(40)};
    CStringField ruralRoute {this, "fld_RuralRoute", FieldOptions().maxLength(40)};
    CStringField city {this, "fld_City", FieldOptions().maxLength(80)};
    CStringField postalCode {this, "fld_PostalCode", FieldOptions().maxLength(10)};
};
