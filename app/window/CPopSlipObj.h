#pragma once

#include "CEnumTaxSlipObj.h"

class TreeItem;

// Fills the "Tax Slips" branch of a FolderView (the context), reusing the items already there.
class CPopSlipObj : public CEnumTaxSlipObj
{
public:
    explicit CPopSlipObj(bool coupled);

    bool doWork(STRUCT_SLIPDATA_ITEM_2004 *entry, void *context) override;
    bool begin(void *context) override;
    bool end(void *context) override;

    bool m_bCoupled;
    // The next existing child that may be reused.
    TreeItem *m_pCursor = nullptr;
};
