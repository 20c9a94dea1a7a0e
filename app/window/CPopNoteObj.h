#pragma once

#include "CEnumTaxNoteObj.h"

// Adds one "Tax Notes" item of a FolderView (the context) per note.
class CPopNoteObj : public CEnumTaxNoteObj
{
public:
    CPopNoteObj();

    bool doWork(STRUCT_NOTEDATA_ITEM_2004 *entry, void *context) override;
};
