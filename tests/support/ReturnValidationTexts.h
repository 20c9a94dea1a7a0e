#pragma once

#include "CFamilyTaxData.h"
#include "CString.h"
#include "_STRUCT_FORM_VALIDATE_INFO.h"

#include <QStringList>

#include <list>

// Every message validation gives the filer, or the spouse of a coupled return, as texts.
inline QStringList returnValidationTexts(CFamilyTaxData &family, bool spouse = false)
{
    std::list<_STRUCT_FORM_VALIDATE_INFO *> records;
    CString name;
    family.ValidateTaxReturn(2, records, name, spouse);
    QStringList texts;
    for (auto *record : records) {
        for (const CString &message : record->messages)
            texts << message.toQString();
        delete record;
    }
    return texts;
}
