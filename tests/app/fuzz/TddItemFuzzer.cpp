// libFuzzer target for the auto-fill and Express NOA item readers: any reply is refused by the
// XML reader, or its root element is read as a taxpayer item and shown, never a crash.
#include "NOATaxDataOnePerson.h"
#include "TDDTaxDataOnePerson.h"
#include "XmlHelpers.h"

#include <QByteArray>

#include <tinyxml.h>

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TiXmlDocument document;
    if (!parseXmlReply(document, QByteArray(reinterpret_cast<const char *>(data), int(size))))
        return 0;
    TiXmlElement *item = document.RootElement();

    TDDTaxDataOnePerson person(2023);
    const int parsed = person.parseXMLData(item);
    if (parsed != 0 && parsed != -1 && parsed != TDDTaxDataOnePerson::AmountOutOfRange)
        std::abort();
    if (parsed == TDDTaxDataOnePerson::AmountOutOfRange && person.m_amountOutOfRange.empty())
        std::abort();
    CString html;
    person.toHtml(html, "046454286", "2024-03-01 10:00:00");

    NOATaxDataOnePerson notice(CString(), CString(), 2023);
    if (notice.parseXMLData(item) == 0) {
        std::string xml = elementAsStandaloneXml(item);
        NOATaxDataOnePerson::maskAccountNumber(xml, "xxxxx4286");
    }
    return 0;
}
