/*
 * Appends one tree item for each interview data object that has pages, labelled from the global
 * wizard table. Existing children are neither reused nor removed here.
 */
#include "CPopWizObj.h"

#include "CTaxData_Form.h"
#include "FolderView.h"
#include "GlobalTables.h"
#include "STRUCT_WIZDATA_ITEM_2004.h"
#include "TreeItem.h"
#include "formHasPages.h"

CPopWizObj::CPopWizObj() = default;

bool CPopWizObj::doWork(STRUCT_WIZDATA_ITEM_2004 *entry, void *context)
{
    if (!entry || !formHasPages(entry->data))
        return true;
    ++m_nCount;
    auto *view = static_cast<FolderView *>(context);
    QString text;
    // The type indexes the table, so it is range-checked first. A type outside the table, or one
    // without a name there, still gets an item with an empty label.
    if (entry->type >= 0 && entry->type < Global_TaxWizard_Num
        && Global_TaxWizard_Info[entry->type].name)
        text = QString::fromUtf8(Global_TaxWizard_Info[entry->type].name);
    auto *item = new TreeItem;
    item->setText(0, text);
    item->setItemData(entry);
    view->wizardItem().addChild(item);
    return true;
}
