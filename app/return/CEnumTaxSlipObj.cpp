#include "CEnumTaxSlipObj.h"

bool CEnumTaxSlipObj::doWork(STRUCT_SLIPDATA_ITEM_2004 *, void *)
{
    ++m_nCount;
    return true;
}

bool CEnumTaxSlipObj::begin(void *)
{
    return true;
}

bool CEnumTaxSlipObj::end(void *)
{
    return true;
}
