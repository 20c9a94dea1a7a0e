#pragma once

#include "TreeItem.h"

struct STRUCT_FORMDATA_ITEM_2004;

// A folder-tree item under "Tax Forms": its entry is a form entry.
class TreeItemForm : public TreeItem
{
public:
    TreeItemForm();
    ~TreeItemForm() override;

    STRUCT_FORMDATA_ITEM_2004 *getData_FormInfo() const
    {
        return static_cast<STRUCT_FORMDATA_ITEM_2004 *>(getItemData());
    }
    void setData_FormInfo(STRUCT_FORMDATA_ITEM_2004 *entry) { setItemData(entry); }
};
