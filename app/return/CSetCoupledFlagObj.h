#pragma once

#include "CEnumTaxFormObj.h"

// Sets the coupled flag of every form object to the bool that the context points to.
class CSetCoupledFlagObj : public CEnumTaxFormObj
{
public:
    bool doWork(STRUCT_FORMDATA_ITEM_2004 *entry, void *context) override;
};
