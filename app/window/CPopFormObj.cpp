/*
 * Refreshes the forms branch of a tree in one pass of begin, doWork per entry, and end. A cursor
 * walks the children already present: each shown entry overwrites the one under it, entries beyond
 * the last child get new items, and end removes the children left over. With 3 children and 2
 * shown entries, two are rewritten and the third is removed.
 */
#include "CPopFormObj.h"

#include "FolderView.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "TreeItemForm.h"
#include "formDisplayName.h"
#include "formHasPages.h"

CPopFormObj::CPopFormObj(bool coupled, CMultiProvsTaxMgr *provinces)
    : m_bCoupled(coupled)
    , m_pProvinces(provinces)
{ }

bool CPopFormObj::begin(void *context)
{
    // The cast from void* is unchecked, so the context must really point to a FolderView.
    auto *view = static_cast<FolderView *>(context);
    TreeItem &branch = view->formsItem();
    m_pCursor = branch.childCount() > 0 ? static_cast<TreeItem *>(branch.child(0)) : nullptr;
    return true;
}

bool CPopFormObj::doWork(STRUCT_FORMDATA_ITEM_2004 *entry, void *context)
{
    if (!entry || formReachedThroughResult(entry->type))
        return true;
    // A record without a page (kept for its checks and barcode lines) would open on an empty
    // page; Remove still reaches it.
    if (!formHasPages(entry->type, entry->data, m_pProvinces))
        return true;
    // Counts shown forms only, as skipped entries have returned already and leave the cursor where
    // it was.
    ++m_nCount;
    auto *view = static_cast<FolderView *>(context);
    CString text;
    formDisplayName(m_bCoupled, entry, text);
    if (m_pCursor) {
        m_pCursor->setText(0, text.toQString());
        m_pCursor->setItemData(entry);
        // Becomes null after the last child, which sends later entries to the branch that appends.
        m_pCursor = view->nextSibling(m_pCursor);
    } else {
        auto *item = new TreeItemForm;
        item->setText(0, text.toQString());
        item->setData_FormInfo(entry);
        view->formsItem().addChild(item);
    }
    return true;
}

bool CPopFormObj::end(void *context)
{
    auto *view = static_cast<FolderView *>(context);
    view->removeItemAndRest(&view->formsItem(), m_pCursor);
    m_pCursor = nullptr;
    return true;
}
