#include "CEnumTaxWizardObj.h"

bool CEnumTaxWizardObj::doWork(STRUCT_WIZDATA_ITEM_2004 *, void *)
{
    ++m_nCount;
    return true;
}
