#pragma once

#include <QByteArray>

class CString;
class MyDataStream;

// The byte buffer of one barcode record, written to the return file as one length-prefixed frame.
class CMemoryBlock
{
public:
    CMemoryBlock() = default;

    void Init() { m_bytes.clear(); }
    // Adds the text without its terminating zero; null adds nothing.
    void Append(const char *text);
    void Append(const CString &text);
    void Append(const char *bytes, int count);

    int size() const { return m_bytes.size(); }
    bool isEmpty() const { return m_bytes.isEmpty(); }
    const char *data() const { return m_bytes.constData(); }
    const QByteArray &bytes() const { return m_bytes; }

    // The frame of the return file: the length as an int32, then the bytes.
    void WriteToT1BarcodeArchive(MyDataStream &ar) const;

private:
    QByteArray m_bytes;
};
