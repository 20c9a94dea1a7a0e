#include "CField.h"

#include "MyDataStream.h"

const std::string CField::s_noKey;

CField::~CField() = default;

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
