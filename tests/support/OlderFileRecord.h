#pragma once

#include "CTaxData_Form.h"
#include "EnumTypes.h"
#include "MyDataStream.h"

#include <QBuffer>
#include <QByteArray>

// The record read again as a file of the previous release holds it: its values, no marks. False
// when it could not be written or read so.
inline bool holdAsOlderFileHoldsIt(CTaxData_Form &record)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        MyDataStream out(&buffer, true);
        if (record.Serialize(FileVersion::V66087, CString(), out) != 0)
            return false;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream in(&buffer, false);
    return record.Serialize(FileVersion::V66087, CString(), in) == 0;
}
