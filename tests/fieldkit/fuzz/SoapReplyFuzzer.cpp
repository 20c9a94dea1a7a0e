// libFuzzer target for the XML and SOAP replies of the web services, read as the web clients read
// them: parsed by parseXmlReply, then every element is walked with the framework's null-safe
// handle and its child readers. Any reply is refused or gives texts or defaults, never a crash.
#include "MyTiXmlHandle.h"
#include "XmlHelpers.h"

#include <vector>

#include <cstdint>
#include <cstdlib>

namespace {

// Queries as the clients write them: plain, qualified and hinted names.
struct Query
{
    const char *name;
    const char *prefixHint;
};
const Query queries[] = {
    {"Envelope", nullptr},
    {"Body", "soap"},
    {"soapenv:Body", nullptr},
    {"Fault", nullptr},
    {"faultstring", nullptr},
    {"Response", "ns"},
    {"ns2:Response", "ns"},
    {"Status", nullptr},
};

void readElement(TiXmlElement *element)
{
    const MyTiXmlHandle handle(element);
    handle.Text();
    for (const Query &query : queries) {
        handle.FirstChildElement(query.name, query.prefixHint).Text();
        handle.ChildElement(query.name, 1).Text();
        handle.NextSiblingElement(query.name).Text();
        getElementSubEleStringText(element, query.name);
        getElementSubEleStringAsBool(element, query.name, true);
        getElementSubEleStringAttribute(element, query.name, "code", "none");
        MyTiXmlHandle::NameMatches(element->Value(), query.name, query.prefixHint);
    }
    // The element's own children by their own names, as a reply's known layout is read.
    for (MyTiXmlHandle child = handle.FirstChildElement(); !child.isEmpty();
         child = child.NextSiblingElement()) {
        const char *name = child.Element()->Value();
        if (getElementSubEleStringText(element, name) == nullptr)
            std::abort();
        handle.FirstChildElement(name, "ns").ChildElement(0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TiXmlDocument document;
    if (!parseXmlReply(document, QByteArray(reinterpret_cast<const char *>(data), int(size))))
        return 0;
    // Walked without recursion: a reply may nest deeper than a stack should.
    std::vector<TiXmlElement *> pending;
    if (TiXmlElement *root = document.RootElement())
        pending.push_back(root);
    while (!pending.empty()) {
        TiXmlElement *element = pending.back();
        pending.pop_back();
        readElement(element);
        for (TiXmlElement *child = element->FirstChildElement(); child;
             child = child->NextSiblingElement())
            pending.push_back(child);
    }
    return 0;
}
