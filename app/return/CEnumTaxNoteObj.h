#pragma once

struct STRUCT_NOTEDATA_ITEM_2004;

// Visitor over a person's note list (IndividualTaxData::EnumTaxNotes): doWork on each entry
// in list order until one returns false.
class CEnumTaxNoteObj
{
public:
    virtual ~CEnumTaxNoteObj() = default;

    // Counts the entry and goes on.
    virtual bool doWork(STRUCT_NOTEDATA_ITEM_2004 *entry, void *context);

    int m_nCount = 0;
};
