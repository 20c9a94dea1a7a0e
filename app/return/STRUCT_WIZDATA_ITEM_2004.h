#pragma once

#include "EnumTypes.h"

class CTaxData_Form;

// An entry of a person's interview-data list. The object is owned by the entry, except the
// provincial interview data (type 6), which its provincial manager releases.
struct STRUCT_WIZDATA_ITEM_2004
{
    ENUMTYPE_TAXWIZARD type = 0;
    CTaxData_Form *data = nullptr;
};
