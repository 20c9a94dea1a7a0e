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
    CStringField preparerName {this, "fld_PreparerName", "", 80};
    CStringField eFileNum {this, "fld_EFileNum", "", 20};
    CStringField softwareCode {this, "fld_SoftwareCode", "", 20};
    CStringField firstName {this, "fld_FirstName", "", 40};
    CStringField lastName {this, "fld_LastName", "", 40};
    CStringField sin {this, "fld_SIN", "", 11};
    CStringField address {this, "fld_Address", "", 120};
    CStringField poBox {this, "fld_POBox", "", 40};
    CStringField ruralRoute {this, "fld_RuralRoute", "", 40};
    CStringField city {this, "fld_City", "", 80};
    CStringField postalCode {this, "fld_PostalCode", "", 10};
};
