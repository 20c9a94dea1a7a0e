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

    CStringField fld_FirstName {this, "fld_FirstName", FieldOptions().maxLength(30)};
    CStringField fld_LastName {this, "fld_LastName", FieldOptions().maxLength(30)};
    CStringField fld_SinNum {this, "fld_sin", FieldOptions().maxLength(9)};
    CDateField fld_dob {this, "fld_dob"};
    CIntField fld_iProv {this, "fld_TaxPronv"};
    CIntField fld_nMaritalStatus {this, "fld_MaritalStatus", FieldOptions().defaultValue(-1)};
    CStringField fld_FirstNameOfSpouse {
        this, "fld_FirstNameOfSpouse", FieldOptions().maxLength(30)};
    CStringField fld_LastNameOfSpouse {this, "fld_LastNameOfSpouse", FieldOptions().maxLength(30)};
    CStringField fld_SinNumOfSpouse {this, "fld_SinNumOfSpouse", FieldOptions().maxLength(9)};
    CDateField fld_dobSpouse {this, "fld_dobSpouse"};
    CBoolField fld_bSch3 {this, "fld_bSch3"};
    CBoolField fld_bSch4 {this, "fld_bSch4"};
    CBoolField fld_bSch6 {this, "fld_bSch6"};
    CBoolField fld_bSch7 {this, "fld_bSch7"};
    CBoolField fld_bSch9 {this, "fld_bSch9"};
    CBoolField fld_bSch11 {this, "fld_bSch11"};
    CBoolField fld_bSch15 {this, "fld_bSch15"};
    CBoolField fld_bT776 {this, "fld_bT776"};
    CBoolField fld_bT2125 {this, "fld_bT2125"};
    CBoolField fld_bT1DD {this, "fld_bT1DD"};
    CBoolField fld_bCoupled {this, "fld_bCoupled"};
    CBoolField fld_bSpouseNonResident {this, "fld_bSpouseNonResident"};
    CIntField fld_iSpouseProv {this, "fld_iSpouseProv"};
};
