#pragma once

#include "CTaxData_Form.h"
#include "EnumTypes.h"
#include "MyDataStream.h"

#include <QBuffer>
#include <QByteArray>

#include <gtest/gtest.h>

// The record read again as a file of the previous release holds it: its values, no marks.
inline void readAsOlderFileHoldsIt(CTaxData_Form &record)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        MyDataStream out(&buffer, true);
        ASSERT_EQ(record.Serialize(FileVersion::V66087, CString(), out), 0);
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream in(&buffer, false);
    ASSERT_EQ(record.Serialize(FileVersion::V66087, CString(), in), 0);
}
