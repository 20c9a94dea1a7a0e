#pragma once

#include "EnumTypes.h"

class CTaxData_Form;

// An entry of a person's slip list: slip id, unique id (drawn from the same counter as the
// forms'), the unique id of the spouse's copy or 0, and the owned slip object.
struct STRUCT_SLIPDATA_ITEM_2004
{
    ENUMTYPE_SLIP type = 0;
    int uniqueId = 0;
    int sharedId = 0;
    CTaxData_Form *data = nullptr;
};
