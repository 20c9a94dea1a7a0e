#include "XmlHelpers.h"

#include "MyTiXmlHandle.h"

#include <QByteArray>
#include <QTextCodec>

#include <algorithm>
#include <cstring>

namespace {

TiXmlElement *namedChild(TiXmlElement *element, char const *name)
{
    if (!name)
        return nullptr;
    return MyTiXmlHandle(element).FirstChildElement(name).ToElement();
}

bool isWellFormedUtf8(const QByteArray &text)
{
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(text.constData(), text.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

// The position just past the first occurrence of end at or after from; size when there is none.
std::size_t skipPast(const char *text, std::size_t size, std::size_t from, const char *end)
{
    const std::size_t length = std::strlen(end);
    for (std::size_t i = from; i + length <= size; ++i) {
        if (std::memcmp(text + i, end, length) == 0)
            return i + length;
    }
    return size;
}

bool startsWith(const char *text, std::size_t size, std::size_t at, const char *start)
{
    const std::size_t length = std::strlen(start);
    return at + length <= size && std::memcmp(text + at, start, length) == 0;
}

// TinyXML's test for an element's first name character: an ASCII letter, '_' or a byte from 127.
bool startsElementName(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x7F;
}

} // namespace

bool isXmlWithinBounds(const char *text, std::size_t size)
{
    int depth = 0;
    std::size_t i = 0;
    while (i < size) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        if (startsWith(text, size, i, "<!--")) {
            i = skipPast(text, size, i + 4, "-->");
        } else if (startsWith(text, size, i, "<![CDATA[")) {
            i = skipPast(text, size, i + 9, "]]>");
        } else if (startsWith(text, size, i, "</")) {
            depth = std::max(0, depth - 1);
            i = skipPast(text, size, i + 2, ">");
        } else if (i + 1 < size && startsElementName(static_cast<unsigned char>(text[i + 1]))) {
            // A start tag: its attributes are counted by their '=' outside quoted values.
            int attributes = 0;
            char quote = 0;
            bool closed = false;
            for (++i; i < size; ++i) {
                const char c = text[i];
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '=') {
                    if (++attributes > kMaxXmlAttributes)
                        return false;
                } else if (c == '>') {
                    closed = text[i - 1] != '/';
                    ++i;
                    break;
                }
            }
            if (closed && ++depth > kMaxXmlDepth)
                return false;
        } else {
            // Declarations, "<!DOCTYPE ...>" and what TinyXML keeps as an unknown node end at
            // the next '>', as TinyXML reads them.
            i = skipPast(text, size, i + 1, ">");
        }
    }
    return true;
}

bool parseXmlReply(TiXmlDocument &document, const QByteArray &reply)
{
    document.Clear();
    if (!isXmlWithinBounds(reply.constData(), std::size_t(reply.size()))) {
        document.SetError(TiXmlBase::TIXML_ERROR, nullptr, nullptr, TIXML_ENCODING_UTF8);
        return false;
    }
    if (!isWellFormedUtf8(reply)) {
        document.SetError(TiXmlBase::TIXML_ERROR, nullptr, nullptr, TIXML_ENCODING_UTF8);
        return false;
    }
    document.Parse(reply.constData(), nullptr, TIXML_ENCODING_UTF8);
    if (document.Error()) {
        document.Clear();
        return false;
    }
    return true;
}

const char *getElementSubEleStringText(TiXmlElement *element, char const *name)
{
    return MyTiXmlHandle(namedChild(element, name)).Text();
}

bool getElementSubEleStringAsBool(TiXmlElement *element, char const *name, bool dflt)
{
    const QByteArray text
        = QByteArray(getElementSubEleStringText(element, name)).trimmed().toLower();
    if (text == "true" || text == "yes" || text == "y" || text == "1")
        return true;
    if (text == "false" || text == "no" || text == "n" || text == "0")
        return false;
    return dflt;
}

const char *getElementSubEleStringAttribute(
    TiXmlElement *element, char const *name, char const *attribute, char const *dflt)
{
    const char *fallback = dflt ? dflt : "";
    const TiXmlElement *child = namedChild(element, name);
    const char *value = child && attribute ? child->Attribute(attribute) : nullptr;
    return value ? value : fallback;
}

namespace {
std::string printCompact(const TiXmlNode &node)
{
    TiXmlPrinter printer;
    printer.SetIndent("");
    printer.SetLineBreak("");
    node.Accept(&printer);
    return printer.Str();
}
} // namespace

std::string elementAsStandaloneXml(const TiXmlElement *element)
{
    if (!element)
        return std::string();
    TiXmlElement copy(*element);
    for (const TiXmlNode *up = element->Parent(); up; up = up->Parent()) {
        const TiXmlElement *ancestor = up->ToElement();
        if (!ancestor)
            continue;
        for (const TiXmlAttribute *a = ancestor->FirstAttribute(); a; a = a->Next()) {
            const std::string name = a->Name();
            if ((name == "xmlns" || name.rfind("xmlns:", 0) == 0) && !copy.Attribute(name.c_str()))
                copy.SetAttribute(name.c_str(), a->Value());
        }
    }
    return printCompact(copy);
}

std::string documentAsXml(const TiXmlDocument &document)
{
    return printCompact(document);
}
