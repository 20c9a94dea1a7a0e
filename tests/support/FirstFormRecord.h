#pragma once

#include "CFamilyTaxData.h"
#include "IndividualTaxData.h"
#include "MyDataStream.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"

#include <QByteArray>
#include <QtEndian>

// Where the record of the filer's first form ends in a return file's bytes, found from what the
// record is, not from the reader: read is the family read whole from bytes. The record holds the
// form, its ids and who added it, then its length and its body. -1 when it is not found.
inline int firstFormRecordEnd(const QByteArray &bytes, CFamilyTaxData &read)
{
    const auto &forms = read._getIndvTaxData(CFamilyTaxData::FilerIndex)->getFormList();
    if (forms.empty())
        return -1;
    const STRUCT_FORMDATA_ITEM_2004 *first = forms.front();
    QByteArray entry;
    MyDataStream out(&entry);
    out << qint32(first->type) << qint32(first->uniqueId) << qint32(first->sharedId)
        << qint32(first->addedByCalculation);
    const int at = bytes.indexOf(entry);
    const int lengthAt = at + entry.size();
    if (at < 0 || lengthAt + 4 > bytes.size())
        return -1;
    return lengthAt + 4 + qFromLittleEndian<qint32>(bytes.constData() + lengthAt);
}
