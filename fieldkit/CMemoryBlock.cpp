#include "CMemoryBlock.h"

#include "CString.h"
#include "MyDataStream.h"

void CMemoryBlock::Append(const char *text)
{
    if (text)
        m_bytes.append(text);
}

void CMemoryBlock::Append(const CString &text)
{
    m_bytes.append(text.toUtf8());
}

void CMemoryBlock::Append(const char *bytes, int count)
{
    if (bytes && count > 0)
        m_bytes.append(bytes, count);
}

void CMemoryBlock::WriteToT1BarcodeArchive(MyDataStream &ar) const
{
    ar << static_cast<qint32>(m_bytes.size());
    if (!m_bytes.isEmpty())
        ar.Write(m_bytes.constData(), m_bytes.size());
}
