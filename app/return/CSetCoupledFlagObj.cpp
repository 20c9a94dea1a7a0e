#include "CSetCoupledFlagObj.h"

#include "CTaxData_Form.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"

bool CSetCoupledFlagObj::doWork(STRUCT_FORMDATA_ITEM_2004 *entry, void *context)
{
    if (entry && entry->data && context)
        entry->data->setCoupledReturn(*static_cast<bool *>(context));
    ++m_nCount;
    return true;
}
