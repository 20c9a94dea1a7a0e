#include "CReservedArea.h"

#include "MyDataStream.h"
#include "ReturnFileLimits.h"

CString CReservedArea::GetString(int index) const
{
    return index >= 1 && index <= kCount ? m_strings[index - 1] : CString();
}

void CReservedArea::SetString(int index, const CString &text)
{
    if (index >= 1 && index <= kCount)
        m_strings[index - 1] = text;
}

void CReservedArea::writeToArchive(MyDataStream &ar) const
{
    ar << qint32(kCount);
    for (const CString &s : m_strings)
        ar.writeString(s, ReturnFileLimits::MaxTextBytes);
}

bool CReservedArea::readFromArchive(MyDataStream &ar)
{
    for (CString &s : m_strings)
        s.Empty();
    qint32 count = 0;
    if (!ar.readCount(count, 64))
        return false;
    for (int i = 0; i < count; ++i) {
        CString s;
        if (!ar.readString(s, ReturnFileLimits::MaxTextBytes))
            return false;
        if (i < kCount)
            m_strings[i] = s;
    }
    return true;
}
