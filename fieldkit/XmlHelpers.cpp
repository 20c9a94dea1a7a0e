#include "XmlHelpers.h"

#include "MyTiXmlHandle.h"

#include <QByteArray>
#include <QTextCodec>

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

} // namespace

bool parseXmlReply(TiXmlDocument &document, const QByteArray &reply)
{
    document.Clear();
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
