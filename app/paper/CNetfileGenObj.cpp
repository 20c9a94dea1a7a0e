#include "CNetfileGenObj.h"

#include "CTaxData_Form.h"
#include "GlobalTables.h"
#include "NetfileGenObjParamStru.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"

bool CNetfileGenObj::doWork(STRUCT_FORMDATA_ITEM_2004 *entry, void *context)
{
    ++m_nCount;
    auto *param = static_cast<NetfileGenObjParamStru *>(context);
    if (!entry || !entry->data || !param)
        return true;
    const ENUMTYPE_FORM type = entry->type;
    if (type == Form::RETIRED_109 || type == Form::RETIRED_19 || type == Form::RETIRED_22
        || type == Form::RETIRED_33 || IsSFDForm(type))
        return true;
    // A foreign tax credit form moves the country count on itself: it picks its line codes by
    // how many came before it.
    entry->data->WriteNetfile(param->m_nPurpose, *param);
    return true;
}
