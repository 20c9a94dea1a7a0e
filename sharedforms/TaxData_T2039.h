#pragma once

#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

// Form T2039, air quality improvement tax credit; kept in the return as entered (the T1 takes the
// credit at line 47557 as the user enters it).
class TaxData_T2039 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T2039();

    CStringField fld_LocationAddress {this, "fld_LocationAddress", FieldOptions().maxLength(200)};
    CFloatField fld_QualifyingExpenditures {this, "fld_QualifyingExpenditures"};
    CFloatField fld_PartnershipShare {this, "fld_PartnershipShare"};
    CFloatField fld_CreditClaimed {this, "fld_CreditClaimed"};
};
