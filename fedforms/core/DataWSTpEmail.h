#pragma once

#include "CBoolField.h"
#include "CStringField.h"
#include "CWSBaseData.h"

// Consent to e-mail notifications from the CRA and the address, typed twice.
class DataWSTpEmail : public CWSBaseData
{
public:
    DataWSTpEmail();

    int Calculate() override;
    // False when consent is given and the two addresses differ beyond letter case.
    bool validate() const;

    CBoolField fld_bAgreeTPEmail {this, "fld_bAgreeTPEmail"};
    CStringField fld_TPEmail1 {this, "fld_TPEmail1", FieldOptions().maxLength(80)};
    CStringField fld_TPEmail2 {this, "fld_TPEmail2", FieldOptions().maxLength(80)};
};
