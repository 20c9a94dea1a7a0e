#pragma once

#include "EnumTypes.h"

class CTaxData_Form;

// Makes the data object of a kind of slip: the return model's slips and the tables gathered once
// from one slip of each kind (its foreign boxes) alike.
class SlipFactory
{
public:
    // Null for an id no slip kind has.
    static CTaxData_Form *make(ENUMTYPE_SLIP slipId);
};
