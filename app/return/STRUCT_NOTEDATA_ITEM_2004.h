#pragma once

class TaxData_TaxNote;

// An entry of a person's note list: the caller's note id and the owned note object.
struct STRUCT_NOTEDATA_ITEM_2004
{
    int noteId = 0;
    TaxData_TaxNote *data = nullptr;
};
