#include "List_FixedBarcodeItem.h"

#include "CMemoryBlock.h"
#include "FixedBarcodeItem.h"

#include <algorithm>

List_FixedBarcodeItem::~List_FixedBarcodeItem()
{
    // Items that outlive the list must not reach back into it.
    for (FixedBarcodeItem *item : m_items)
        item->m_pList = nullptr;
}

void List_FixedBarcodeItem::OutputToMemoryBlock(CMemoryBlock &block) const
{
    for (const FixedBarcodeItem *item : m_items)
        block.Append(item->GetValue().constData(), item->GetValue().size());
}

int List_FixedBarcodeItem::GetTotalWidth() const
{
    int total = 0;
    for (const FixedBarcodeItem *item : m_items)
        total += item->GetWidth();
    return total;
}

void List_FixedBarcodeItem::remove(FixedBarcodeItem *item)
{
    m_items.erase(std::remove(m_items.begin(), m_items.end(), item), m_items.end());
}
