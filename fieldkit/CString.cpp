#include "CString.h"

#include <cstdarg>
#include <cstring>

namespace {
// Records build thousands of empty texts; they all share one.
QString fromUtf8OrEmpty(const char *utf8)
{
    static const QString empty = QString::fromUtf8("");
    if (!utf8)
        return QString();
    return *utf8 ? QString::fromUtf8(utf8) : empty;
}
} // namespace

CString::CString(const char *utf8)
    : m_text(fromUtf8OrEmpty(utf8))
{ }

CString::CString(const QString &text)
    : m_text(text)
{ }

CString::CString(const std::string &utf8)
    : m_text(QString::fromStdString(utf8))
{ }

CString &CString::operator=(const char *utf8)
{
    m_text = fromUtf8OrEmpty(utf8);
    return *this;
}

CString &CString::operator=(const QString &text)
{
    m_text = text;
    return *this;
}

CString &CString::operator=(const std::string &utf8)
{
    m_text = QString::fromStdString(utf8);
    return *this;
}

QChar CString::GetAt(int index) const
{
    if (index < 0 || index >= m_text.length())
        return QChar();
    return m_text.at(index);
}

static int sign(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

// Plain ASCII compares the same as Latin-1, without decoding into a new string: the slips compare
// their currency codes on every calculation.
static bool isAscii(const char *text)
{
    for (; *text; ++text) {
        if (uchar(*text) >= 0x80)
            return false;
    }
    return true;
}

static int compareUtf8(const QString &text, const char *other, Qt::CaseSensitivity cs)
{
    if (!other)
        other = "";
    if (isAscii(other))
        return sign(text.compare(QLatin1String(other), cs));
    return sign(text.compare(QString::fromUtf8(other), cs));
}

int CString::Compare(const char *other) const
{
    return compareUtf8(m_text, other, Qt::CaseSensitive);
}

int CString::Compare(const CString &other) const
{
    return sign(m_text.compare(other.m_text, Qt::CaseSensitive));
}

int CString::CompareNoCase(const char *other) const
{
    return compareUtf8(m_text, other, Qt::CaseInsensitive);
}

int CString::CompareNoCase(const CString &other) const
{
    return sign(m_text.compare(other.m_text, Qt::CaseInsensitive));
}

int CString::Find(const char *sub, int start) const
{
    return m_text.indexOf(QString::fromUtf8(sub ? sub : ""), qMax(0, start));
}

int CString::Find(QChar ch, int start) const
{
    return m_text.indexOf(ch, qMax(0, start));
}

CString &CString::MakeLower()
{
    m_text = m_text.toLower();
    return *this;
}

CString &CString::MakeUpper()
{
    m_text = m_text.toUpper();
    return *this;
}

CString &CString::TrimLeft()
{
    int i = 0;
    while (i < m_text.length() && m_text.at(i).isSpace())
        ++i;
    m_text.remove(0, i);
    return *this;
}

CString &CString::TrimRight()
{
    int n = m_text.length();
    while (n > 0 && m_text.at(n - 1).isSpace())
        --n;
    m_text.truncate(n);
    return *this;
}

CString &CString::Trim()
{
    m_text = m_text.trimmed();
    return *this;
}

int CString::Replace(const char *oldText, const char *newText)
{
    const QString from = QString::fromUtf8(oldText ? oldText : "");
    if (from.isEmpty())
        return 0;
    const int count = m_text.count(from);
    m_text.replace(from, QString::fromUtf8(newText ? newText : ""));
    return count;
}

CString CString::Left(int count) const
{
    return CString(m_text.left(qMax(0, count)));
}

CString CString::Right(int count) const
{
    return CString(m_text.right(qMax(0, count)));
}

CString CString::Mid(int first, int count) const
{
    return CString(m_text.mid(qMax(0, first), count));
}

void CString::Format(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    m_text = QString::vasprintf(format, ap);
    va_end(ap);
}

CString CString::asprintf(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    CString result(QString::vasprintf(format, ap));
    va_end(ap);
    return result;
}

CString &CString::operator+=(const CString &other)
{
    m_text += other.m_text;
    return *this;
}

CString &CString::operator+=(const char *other)
{
    m_text += QString::fromUtf8(other ? other : "");
    return *this;
}

CString &CString::operator+=(QChar ch)
{
    m_text += ch;
    return *this;
}

CString operator+(const CString &a, const CString &b)
{
    return CString(a.m_text + b.m_text);
}

CString operator+(const CString &a, const char *b)
{
    return CString(a.m_text + QString::fromUtf8(b ? b : ""));
}

CString operator+(const char *a, const CString &b)
{
    return CString(QString::fromUtf8(a ? a : "") + b.m_text);
}

bool operator<(const CString &a, const CString &b)
{
    return a.m_text.toUtf8() < b.m_text.toUtf8();
}
