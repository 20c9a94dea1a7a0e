#pragma once

#include "CEnumTaxFormObj.h"

// Collects the T1 barcode lines of every form but the statements, which have records of their
// own. The context is the NetfileGenObjParamStru.
class CNetfileGenObj : public CEnumTaxFormObj
{
public:
    CNetfileGenObj() { m_nCount = 0; }
    bool doWork(STRUCT_FORMDATA_ITEM_2004 *entry, void *context) override;
};
