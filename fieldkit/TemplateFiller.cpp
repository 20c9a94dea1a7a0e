#include "TemplateFiller.h"

#include <QByteArray>
#include <QFile>

namespace {

// Templates are a few kilobytes; anything far larger is not a template.
constexpr qint64 MaxTemplateBytes = 4 * 1024 * 1024;

bool readTemplate(const QString &path, QByteArray &text)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    text = file.read(MaxTemplateBytes + 1);
    return text.size() <= MaxTemplateBytes && file.error() == QFile::NoError;
}

void appendXmlEscaped(QByteArray &out, const QByteArray &value)
{
    for (char ch : value) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += ch;
        }
    }
}

// Fills one line (with its line end) into out; false with the reason in result when it cannot.
// A line holding an absent optional value adds nothing, whatever else it holds.
bool fillLine(const QByteArray &line,
    const std::map<std::string, CString> &values,
    QByteArray &out,
    int &result)
{
    static const QByteArray opening("$$(");
    QByteArray filled;
    bool missing = false;
    int from = 0;
    for (;;) {
        const int start = line.indexOf(opening, from);
        if (start < 0) {
            filled += line.mid(from);
            break;
        }
        const int nameStart = start + opening.size();
        const int end = line.indexOf(')', nameStart);
        if (end <= nameStart) {
            result = TemplateMalformed;
            return false;
        }
        std::string key = line.mid(nameStart, end - nameStart).toStdString();
        const bool optional = key.size() > 1 && key.back() == '0';
        if (optional)
            key.pop_back();
        filled += line.mid(from, start - from);
        from = end + 1;
        const auto found = values.find(key);
        if (found != values.end())
            appendXmlEscaped(filled, found->second.toUtf8());
        else if (optional)
            return true;
        else
            missing = true;
    }
    if (missing) {
        result = TemplateMissingValue;
        return false;
    }
    out += filled;
    return true;
}

int fill(QByteArray &out, const QString &resourcePath, const std::map<std::string, CString> &values)
{
    QByteArray text;
    if (!readTemplate(resourcePath, text))
        return TemplateUnreadable;
    int result = TemplateFilled;
    int from = 0;
    while (from < text.size()) {
        int end = text.indexOf('\n', from);
        end = end < 0 ? text.size() : end + 1;
        if (!fillLine(text.mid(from, end - from), values, out, result))
            return result;
        from = end;
    }
    return TemplateFilled;
}

} // namespace

int processTemplatePartInString(std::string &out,
    const QString &resourcePath,
    const std::map<std::string, CString> &values,
    int /*flags*/)
{
    QByteArray filled;
    const int result = fill(filled, resourcePath, values);
    if (result == TemplateFilled)
        out.append(filled.constData(), static_cast<size_t>(filled.size()));
    return result;
}

int processTemplatePartInString(CString &out,
    const QString &resourcePath,
    const std::map<std::string, CString> &values,
    int /*flags*/)
{
    QByteArray filled;
    const int result = fill(filled, resourcePath, values);
    if (result == TemplateFilled)
        out += CString(QString::fromUtf8(filled));
    return result;
}
