#pragma once

#include "CEnumTaxWizardObj.h"

// Adds one "Quillora Wizard" item of a FolderView (the context) per interview data object.
class CPopWizObj : public CEnumTaxWizardObj
{
public:
    CPopWizObj();

    bool doWork(STRUCT_WIZDATA_ITEM_2004 *entry, void *context) override;
};
