#pragma once

#include <QTreeWidgetItem>

// An item of the return's folder tree; it points at the list entry it shows (null for a branch
// header) without owning it.
class TreeItem : public QTreeWidgetItem
{
public:
    TreeItem();
    ~TreeItem() override;

    void *getItemData() const { return m_pItemData; }
    void setItemData(void *data) { m_pItemData = data; }

private:
    void *m_pItemData = nullptr;
};
