#include "XmlHelpers.h"

#include "MyTiXmlHandle.h"

#include <QByteArray>

namespace {

TiXmlElement *namedChild(TiXmlElement *element, char const *name)
{
    if (!name)
        return nullptr;
    return MyTiXmlHandle(element).FirstChildElement(name).ToElement();
}

} // namespace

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
