#pragma once

#include <vector>

class CMemoryBlock;
class FixedBarcodeItem;

// The fixed part of a barcode record: its items in construction order. The items are usually
// members of a derived record class; the list does not own them.
class List_FixedBarcodeItem
{
public:
    List_FixedBarcodeItem() = default;
    List_FixedBarcodeItem(const List_FixedBarcodeItem &) = delete;
    List_FixedBarcodeItem &operator=(const List_FixedBarcodeItem &) = delete;
    virtual ~List_FixedBarcodeItem();

    // Appends every item's text in list order, each exactly its width.
    void OutputToMemoryBlock(CMemoryBlock &block) const;

    int GetCount() const { return static_cast<int>(m_items.size()); }
    int GetTotalWidth() const;

private:
    friend class FixedBarcodeItem;
    void add(FixedBarcodeItem *item) { m_items.push_back(item); }
    void remove(FixedBarcodeItem *item);

    std::vector<FixedBarcodeItem *> m_items;
};
