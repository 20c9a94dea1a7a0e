/*
 * Turns one downloaded notice item into a database row and, when the item has a T1 notice, an HTML
 * page on disk. parseXMLData fills the members that saveToSqliteDB later reads, so it must run
 * first. Saving masks the account number in the XML, finds or creates the taxpayer's id, gets a
 * page from the relay or composes a message, and stores the XML with the page's path or the
 * message. A relay failure does not stop the save: the row then holds a message asking for a new
 * download.
 */
#include "NOATaxDataOnePerson.h"

#include "DateUtils.h"
#include "FileReplace.h"
#include "MyTiXmlHandle.h"
#include "QWebClient.h"
#include "StringUtils.h"
#include "TaxYear.h"
#include "TddDataStore.h"
#include "XmlHelpers.h"

#include <QDir>
#include <QFile>

#include <functional>

NOATaxDataOnePerson::NOATaxDataOnePerson(
    const CString &noticeFolder, const CString &htmlFolder, int taxYear)
    : m_htmlFolder(htmlFolder)
    , m_noticeFolder(noticeFolder)
    , m_taxYear(taxYear)
{ }

NOATaxDataOnePerson::~NOATaxDataOnePerson() = default;

int NOATaxDataOnePerson::parseXMLData(TiXmlElement *item)
{
    const MyTiXmlHandle h(item);
    TiXmlElement *id = h.FirstChildElement("IndividualTaxpayerIdentifier").ToElement();
    if (!id)
        return -1;
    // GetText gives null for an element without text, and a std::string must not be built from
    // null.
    m_taxpayerId = id->GetText() ? id->GetText() : "";
    for (TiXmlElement *summary = h.FirstChildElement("AssessmentSummaryText").ToElement(); summary;
         summary = summary->NextSiblingElement()) {
        const char *lang = summary->Attribute("xml:lang");
        // The language test ignores case; when several elements pass it, the last one wins, and
        // when none does m_summaryText keeps its value.
        if (lang && stricmp(lang, "en") == 0)
            m_summaryText = summary->GetText() ? summary->GetText() : "";
    }
    m_hasT1Notice = !h.FirstChildElement("T1Notice").isEmpty();
    return 0;
}

std::string NOATaxDataOnePerson::maskSin(const std::string &sin)
{
    // 123456789 becomes xxxxx6789. The size test keeps substr from throwing on a value shorter
    // than five characters, which yields the mask alone.
    return "xxxxx" + (sin.size() > 5 ? sin.substr(5) : std::string());
}

void NOATaxDataOnePerson::maskAccountNumber(std::string &xml, const std::string &mask)
{
    // A plain text search first: XML without the name is neither parsed nor written anew.
    if (xml.find("MaskedAccountNumber") == std::string::npos)
        return;
    TiXmlDocument document;
    if (!parseXmlReply(document, QByteArray::fromStdString(xml)))
        return;
    // The loop goes through siblings and the recursion goes down; std::function gives the lambda a
    // name by which it can call itself.
    std::function<void(TiXmlElement *)> walk = [&](TiXmlElement *element) {
        for (; element; element = element->NextSiblingElement()) {
            if (MyTiXmlHandle::NameMatches(element->Value(), "MaskedAccountNumber", nullptr)) {
                // Clear drops the old text and any other children before the mask goes in; the
                // element then owns the new text node.
                element->Clear();
                element->LinkEndChild(new TiXmlText(mask.c_str()));
            } else {
                walk(element->FirstChildElement());
            }
        }
    };
    walk(document.FirstChildElement());
    xml = documentAsXml(document);
}

CString NOATaxDataOnePerson::messageFor(const std::string &maskedSin, const std::string &summary)
{
    if (summary.empty())
        return QStringLiteral("For tax payer (S.I.N. %1), no message presents.")
            .arg(QString::fromStdString(maskedSin));
    // Both values go into one arg call, so a %1 or %2 inside the summary text is not taken for a
    // placeholder.
    return QStringLiteral("For tax payer (S.I.N. %1), %2.")
        .arg(QString::fromStdString(maskedSin), QString::fromUtf8(summary.c_str()));
}

CString NOATaxDataOnePerson::relayFailedMessage(const std::string &maskedSin)
{
    return QStringLiteral(
        "For tax payer (S.I.N. %1), the notice page could not be made; please download it again.")
        .arg(QString::fromStdString(maskedSin));
}

int NOATaxDataOnePerson::saveToSqliteDB(
    QSqlDatabase *db, FILE *log, const std::string &sin, std::string &xml)
{
    try {
        CString time;
        getXMLDateTimeString(false, time);
        const std::string masked = maskSin(sin);
        // Masking comes before the relay post and the database update because both take xml; the
        // caller's string changes too.
        maskAccountNumber(xml, masked);
        CString name;
        int id = locateIDForSIN(db, sin.c_str(), name);
        if (id == 0)
            id = saveSINReturnID(db, sin.c_str());
        if (id == 0) {
            // A row under no taxpayer would never be listed.
            if (log) {
                std::fprintf(log, "cannot locate id=%d\n", 0);
                std::fflush(log);
            }
            return 0;
        }
        CString stored;
        int made = 0;
        if (m_hasT1Notice) {
            // The taxpayer id keeps apart taxpayers whose SINs end alike.
            const CString path = QDir(m_htmlFolder.toQString())
                                     .filePath(QStringLiteral("noa%1_%2_%3.html")
                                                   .arg(QLatin1String(TaxYear::Text))
                                                   .arg(QString::fromStdString(masked))
                                                   .arg(id));
            made = toHtmlFileXslt2(path, time.toUtf8().constData(), xml, log) ? 1 : 0;
            stored = made ? path : relayFailedMessage(masked);
        } else {
            stored = messageFor(masked, m_summaryText);
        }
        const int result = updateNOADataForSIN(
            db, id, time.toUtf8().constData(), xml.c_str(), stored.toUtf8().constData(), m_taxYear);
        if (log) {
            if (m_hasT1Notice)
                std::fprintf(log, "xslt=%d save into db=%d\n", made, result);
            else
                std::fprintf(log, "save into db=%d\n", result);
            std::fflush(log);
        }
        // made is 1 only when stored holds the page's path, so this removes the page just written,
        // to which no row would refer.
        if (!result && made)
            QFile::remove(stored.toQString());
        return result;
    } catch (...) {
        if (log) {
            std::fprintf(log, "failed to save into db\n");
            std::fflush(log);
        }
        return -1;
    }
}

bool NOATaxDataOnePerson::toHtmlFileXslt2(
    const CString &path, const char *time, const std::string &xml, FILE *log)
{
    // Without a relay host nothing is sent, and saveToSqliteDB stores the failure message instead.
    if (m_relayHost.isEmpty())
        return false;
    QWebClient client(QStringLiteral("https://%1/expnoaserv/ExpNOAServ").arg(m_relayHost), false);
    client.setTimeout(60000);
    client.addQueryItem(QStringLiteral("noaxml"), QString::fromUtf8(xml.c_str()));
    client.addQueryItem(QStringLiteral("testtime"), QString::fromUtf8(time));
    client.addQueryItem(QStringLiteral("taxyear"), QLatin1String(TaxYear::Text));
    client.addQueryItem(
        QStringLiteral("xsltType"), QStringLiteral("t1noa_") + QLatin1String(TaxYear::Text));
    QString page;
    // A blank page counts as a failure, so it does not reach the file at path.
    if (!client.post(page, nullptr) || page.trimmed().isEmpty()) {
        if (log)
            std::fprintf(log, "notice relay failed, status %d\n", client.lastHttpStatus());
        return false;
    }
    return replaceWithBytes(path.toQString(), page.toUtf8());
}
