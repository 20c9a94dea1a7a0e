#include "CField.h"

#include "MyDataStream.h"

const std::string CField::s_noKey;

CField::CField(int code,
    bool entry,
    bool calc,
    ENUMTYPE_FIELD_ATTR attr,
    int extra,
    unsigned since,
    unsigned last)
    : m_nCode(code)
    , m_nAttr(attr)
    , m_nExtra(extra)
    , m_nSince(since)
    , m_nLast(last)
    , m_bEntry(entry)
    , m_bCalc(calc)
{ }

CField::~CField() = default;

void CField::Serialize(unsigned version, MyDataStream &ar)
{
    if (!IsStoredIn(version))
        return;
    SerializeValue(ar);
}

void CField::SetVersionRange(unsigned since, unsigned last)
{
    m_nSince = since;
    m_nLast = last;
}

void CField::writeToString(CString &out) const
{
    out += CString(GetKey());
    out += "=";
    out += toString();
    out += "\n";
}

void CField::writeToXmlForPdf(CString &out) const
{
    const QString value = toString().toQString().toHtmlEscaped();
    out += CString(QStringLiteral("<field key=\"%1\">%2</field>\n")
                       .arg(QString::fromStdString(GetKey()).toHtmlEscaped(), value));
}
