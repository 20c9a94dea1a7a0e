#include "CPopWizObj.h"

#include "BaseTaxPage.h"
#include "CTaxData_Form.h"
#include "FolderView.h"
#include "GlobalTables.h"
#include "STRUCT_WIZDATA_ITEM_2004.h"
#include "TreeItem.h"

#include <QtAlgorithms>

#include <list>
#include <vector>

CPopWizObj::CPopWizObj() = default;

namespace {

// Whether the interview has a page to open; one without would show an empty page.
bool hasPages(CTaxData_Form *data)
{
    if (!data)
        return false;
    std::vector<CTaxData_Form::PageMaker> makers;
    if (data->getUIPageMakers(makers) > 0)
        return true;
    std::list<BaseTaxPage *> pages;
    data->getUIPages(pages, nullptr);
    const bool any = !pages.empty();
    qDeleteAll(pages);
    return any;
}

} // namespace

bool CPopWizObj::doWork(STRUCT_WIZDATA_ITEM_2004 *entry, void *context)
{
    if (!entry || !hasPages(entry->data))
        return true;
    ++m_nCount;
    auto *view = static_cast<FolderView *>(context);
    QString text;
    if (entry->type >= 0 && entry->type < Global_TaxWizard_Num
        && Global_TaxWizard_Info[entry->type].name)
        text = QString::fromUtf8(Global_TaxWizard_Info[entry->type].name);
    auto *item = new TreeItem;
    item->setText(0, text);
    item->setItemData(entry);
    view->wizardItem().addChild(item);
    return true;
}
