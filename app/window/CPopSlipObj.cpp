/*
 * Refreshes the slips branch of a tree by overwriting its children in order, from begin through
 * one doWork per slip to end. The cursor is the only state between calls, so begin must run first:
 * a cursor left null would append every slip after the old ones.
 */
#include "CPopSlipObj.h"

#include "FolderView.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "TreeItem.h"

CPopSlipObj::CPopSlipObj(bool coupled)
    : m_bCoupled(coupled)
{ }

bool CPopSlipObj::begin(void *context)
{
    auto *view = static_cast<FolderView *>(context);
    TreeItem &branch = view->slipsItem();
    m_pCursor = branch.childCount() > 0 ? static_cast<TreeItem *>(branch.child(0)) : nullptr;
    return true;
}

bool CPopSlipObj::doWork(STRUCT_SLIPDATA_ITEM_2004 *entry, void *context)
{
    // A null entry neither counts nor uses up an existing child.
    if (!entry)
        return true;
    ++m_nCount;
    auto *view = static_cast<FolderView *>(context);
    CString text;
    slipDisplayName(m_bCoupled, entry, text);
    if (m_pCursor) {
        m_pCursor->setText(0, text.toQString());
        m_pCursor->setItemData(entry);
        m_pCursor = view->nextSibling(m_pCursor);
    } else {
        auto *item = new TreeItem;
        item->setText(0, text.toQString());
        item->setItemData(entry);
        view->slipsItem().addChild(item);
    }
    return true;
}

bool CPopSlipObj::end(void *context)
{
    auto *view = static_cast<FolderView *>(context);
    // Drops the children the cursor never reached: with 5 old items and 3 slips, the fourth and
    // fifth go.
    view->removeItemAndRest(&view->slipsItem(), m_pCursor);
    m_pCursor = nullptr;
    return true;
}
