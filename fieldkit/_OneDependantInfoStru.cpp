#include "_OneDependantInfoStru.h"

#include "MathUtils.h"

#include <cstring>

namespace {

// Copies at most size - 1 bytes of UTF-8, backing off so that no character is cut in two.
void copyName(char *buffer, int size, const CString &name)
{
    const QByteArray utf8 = name.toUtf8();
    int length = qMin(utf8.size(), size - 1);
    if (length < utf8.size()) {
        // A continuation byte (10xxxxxx) at the cut means the character started earlier.
        while (length > 0 && (uchar(utf8.at(length)) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(buffer, utf8.constData(), size_t(length));
    buffer[length] = '\0';
}

CString fromBuffer(const char *buffer, int size)
{
    return CString(QString::fromUtf8(buffer, int(qstrnlen(buffer, uint(size)))));
}

} // namespace

_OneDependantInfoStru::_OneDependantInfoStru()
{
    Clear();
}

void _OneDependantInfoStru::Clear()
{
    std::memset(m_szFirstName, 0, sizeof m_szFirstName);
    std::memset(m_szLastName, 0, sizeof m_szLastName);
    m_dob = QDate();
    m_nRelationship = 0;
    m_dNetIncome = 0.0;
    m_nInfirm = HealthNone;
    m_sInfirmNature.Empty();
    m_sAddress.Empty();
    m_nProvince = 0;
}

bool _OneDependantInfoStru::operator==(const _OneDependantInfoStru &other) const
{
    return qstrncmp(m_szFirstName, other.m_szFirstName, NameBufferSize) == 0
        && qstrncmp(m_szLastName, other.m_szLastName, NameBufferSize) == 0 && m_dob == other.m_dob
        && m_nRelationship == other.m_nRelationship
        && amountsEqual(m_dNetIncome, other.m_dNetIncome) && m_nInfirm == other.m_nInfirm
        && m_sInfirmNature == other.m_sInfirmNature && m_sAddress == other.m_sAddress
        && m_nProvince == other.m_nProvince;
}

void _OneDependantInfoStru::setFirstName(const CString &name)
{
    copyName(m_szFirstName, NameBufferSize, name);
}

void _OneDependantInfoStru::setLastName(const CString &name)
{
    copyName(m_szLastName, NameBufferSize, name);
}

CString _OneDependantInfoStru::firstName() const
{
    return fromBuffer(m_szFirstName, NameBufferSize);
}

CString _OneDependantInfoStru::lastName() const
{
    return fromBuffer(m_szLastName, NameBufferSize);
}

void _OneDependantInfoStru::getName(CString &name) const
{
    name = firstName().toQString().trimmed() + QLatin1Char(' ') + lastName().toQString().trimmed();
    name.Trim();
}

bool _OneDependantInfoStru::IsInUse() const
{
    return !firstName().toQString().trimmed().isEmpty()
        || !lastName().toQString().trimmed().isEmpty() || m_dob.isValid();
}

int _OneDependantInfoStru::GetAge() const
{
    return m_dob.isValid() ? 2023 - m_dob.year() : -1;
}

bool _OneDependantInfoStru::IsMedExpForLine330() const
{
    const int age = GetAge();
    return IsInUse() && IsOwnChildRelationship(m_nRelationship) && age >= 0 && age <= 17;
}

CString _OneDependantInfoStru::getInfirmStatusStr() const
{
    switch (m_nInfirm) {
    case HealthNone:
        return CString();
    case HealthDisabled:
        return CString("Disabled");
    default:
        return CString("Infirm");
    }
}

bool _OneDependantInfoStru::IsChildRelationship(int code)
{
    return IsOwnChildRelationship(code) || (code >= 6 && code <= 11);
}
