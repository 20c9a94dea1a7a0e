#include "CEnumTaxNoteObj.h"

bool CEnumTaxNoteObj::doWork(STRUCT_NOTEDATA_ITEM_2004 *, void *)
{
    ++m_nCount;
    return true;
}
