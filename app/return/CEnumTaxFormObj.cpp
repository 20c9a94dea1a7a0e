#include "CEnumTaxFormObj.h"

bool CEnumTaxFormObj::doWork(STRUCT_FORMDATA_ITEM_2004 *, void *)
{
    ++m_nCount;
    return true;
}

bool CEnumTaxFormObj::begin(void *)
{
    return true;
}

bool CEnumTaxFormObj::end(void *)
{
    return true;
}
