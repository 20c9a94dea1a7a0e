/*
 * Appends one tree item per note and counts it. Existing children are not looked at, so filling a
 * branch that still holds its notes would list them twice.
 */
#include "CPopNoteObj.h"

#include "FolderView.h"
#include "STRUCT_NOTEDATA_ITEM_2004.h"
#include "TaxData_TaxNote.h"
#include "TreeItem.h"

CPopNoteObj::CPopNoteObj() = default;

bool CPopNoteObj::doWork(STRUCT_NOTEDATA_ITEM_2004 *entry, void *context)
{
    if (!entry)
        return true;
    ++m_nCount;
    auto *view = static_cast<FolderView *>(context);
    CString text;
    // A note without data still gets an item, with a blank label.
    if (entry->data)
        entry->data->GetDisplayName(text);
    auto *item = new TreeItem;
    item->setText(0, text.toQString());
    item->setItemData(entry);
    view->notesItem().addChild(item);
    return true;
}
