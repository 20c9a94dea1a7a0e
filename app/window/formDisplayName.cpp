#include "formDisplayName.h"

#include "CTaxData_Form.h"
#include "GlobalTables.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"

void formDisplayName(bool markShared, STRUCT_FORMDATA_ITEM_2004 *entry, CString &text)
{
    if (!entry)
        return;
    if (markShared && entry->sharedId > 0)
        text = "S-";
    const STRUCT_FORM_INFO *info = getFormInfo(entry->type);
    const CString formName = info && info->name ? CString(info->name) : CString();
    CString ownName;
    if (entry->data)
        entry->data->GetDisplayName(ownName);
    if (IsMultipleForm(entry->type) && !ownName.IsEmpty())
        text += CString::asprintf("%s - %s (%d)",
            formName.toUtf8().constData(),
            ownName.toUtf8().constData(),
            entry->uniqueId);
    else
        text += formName;
}
