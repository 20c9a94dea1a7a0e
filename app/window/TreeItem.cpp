/*
 * Item type 0 is the default of QTreeWidgetItem.
 */
#include "TreeItem.h"

TreeItem::TreeItem()
    : QTreeWidgetItem(0)
{ }

TreeItem::~TreeItem() = default;
