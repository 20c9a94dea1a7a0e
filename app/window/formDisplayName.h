#pragma once

#include "CString.h"

struct STRUCT_FORMDATA_ITEM_2004;

// The name of a form entry in the return's form tree and lists: "S-" first when markShared is set
// and the entry is shared, then the form's name, with the object's own display name and the
// entry's unique id for a form that may occur several times. Appends to text.
void formDisplayName(bool markShared, STRUCT_FORMDATA_ITEM_2004 *entry, CString &text);
