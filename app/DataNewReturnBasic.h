#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CWSBaseData.h"

// The record of the new-return interview: the filer's and the spouse's identity and the forms
// the user asked for. The wizard pages bind to its fields; the family's NewData reads it.
class DataNewReturnBasic : public CWSBaseData
{
public:
    DataNewReturnBasic();
    ~DataNewReturnBasic() override;

    CStringField fld_FirstName {"", 30};
    CStringField fld_LastName {"", 30};
    CStringField fld_SinNum {"", 9};
    CDateField fld_dob;
    CIntField fld_iProv {0};
    CIntField fld_nMaritalStatus {-1};
    CStringField fld_FirstNameOfSpouse {"", 30};
    CStringField fld_LastNameOfSpouse {"", 30};
    CStringField fld_SinNumOfSpouse {"", 9};
    CDateField fld_dobSpouse;
    CBoolField fld_bSch3;
    CBoolField fld_bSch4;
    CBoolField fld_bSch6;
    CBoolField fld_bSch7;
    CBoolField fld_bSch9;
    CBoolField fld_bSch11;
    CBoolField fld_bSch15;
    CBoolField fld_bT776;
    CBoolField fld_bT2125;
    CBoolField fld_bT1DD;
    CBoolField fld_bCoupled;
    CBoolField fld_bSpouseNonResident;
    CIntField fld_iSpouseProv {0};
};
