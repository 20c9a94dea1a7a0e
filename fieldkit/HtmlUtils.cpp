#include "HtmlUtils.h"

#include "StringUtils.h"

CString toHtmlEscaped(const CString &text)
{
    return text.toQString().toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

bool toHtmlOneLineItem(CString &html, const std::string &value, const char *label, const char *dflt)
{
    const QByteArray shown = QByteArray::fromStdString(value).trimmed();
    if (shown.isEmpty() || stricmp(shown.constData(), dflt) == 0)
        return false;
    html += toHtmlEscaped(CString(label));
    html += ": ";
    html += toHtmlEscaped(CString(shown.toStdString()));
    html += "<br>\n";
    return true;
}

void toHtmlNewLine(CString &html)
{
    html += "<br>\n";
}
