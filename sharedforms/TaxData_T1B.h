#pragma once

#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

// Form T1B, request for a mandatory refund setoff; kept in the return as entered, with no
// calculation.
class TaxData_T1B : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T1B();

    CStringField fld_Name {this, "fld_Name", FieldOptions().maxLength(80)};
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().maxLength(11)};
    CStringField fld_SpouseName {this, "fld_SpouseName", FieldOptions().maxLength(80)};
    CStringField fld_SpouseSIN {this, "fld_SpouseSIN", FieldOptions().maxLength(11)};
    CFloatField fld_Amount {this, "fld_Amount"};
};
