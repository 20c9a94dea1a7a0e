#pragma once

#include "EnumTypes.h"

class CTaxData_Form;

// An entry of a person's form list: the form id, the entry's unique id within the person, the
// unique id of the spouse's copy when the form is shared (0 otherwise), the form object, which
// the entry owns, and whether the calculation added the form (until the person adds it or types
// on it).
struct STRUCT_FORMDATA_ITEM_2004
{
    ENUMTYPE_FORM type = 0;
    int uniqueId = 0;
    int sharedId = 0;
    CTaxData_Form *data = nullptr;
    bool addedByCalculation = false;
};
