#pragma once

#include "CEnumTaxFormObj.h"

class CMultiProvsTaxMgr;
class TreeItem;

// Fills the "Tax Forms" branch of a FolderView (the context), reusing the items already there.
class CPopFormObj : public CEnumTaxFormObj
{
public:
    // provinces: the person's managers, which make the provincial forms.
    CPopFormObj(bool coupled, CMultiProvsTaxMgr *provinces);

    bool doWork(STRUCT_FORMDATA_ITEM_2004 *entry, void *context) override;
    bool begin(void *context) override;
    bool end(void *context) override;

    bool m_bCoupled;
    // The next existing child that may be reused.
    TreeItem *m_pCursor = nullptr;
    CMultiProvsTaxMgr *m_pProvinces;
};
