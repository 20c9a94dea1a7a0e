#pragma once

#include "CString.h"

#include <QString>

#include <cstdio>
#include <string>

class QSqlDatabase;
class TiXmlElement;

// One taxpayer's downloaded notice of assessment: with a T1 notice it becomes an HTML page made
// by the notice relay service, otherwise a one-line message; either is stored per tax year.
class NOATaxDataOnePerson
{
public:
    NOATaxDataOnePerson(const CString &noticeFolder, const CString &htmlFolder, int taxYear);
    virtual ~NOATaxDataOnePerson();

    // Reads one notice item; -1 when it has no taxpayer identifier.
    int parseXMLData(TiXmlElement *item);
    // Masks the account number in xml, makes the page or the message and stores the row. 1 when
    // stored, 0 when not, -1 after an exception.
    int saveToSqliteDB(QSqlDatabase *db, FILE *log, const std::string &sin, std::string &xml);
    // Fetches the page from the relay and writes it to path; false, with no file, when the relay
    // gave no page or the file could not be written.
    bool toHtmlFileXslt2(const CString &path, const char *time, const std::string &xml, FILE *log);

    // The relay's host[:port]; HTTPS, verified.
    void setRelayHost(const QString &host) { m_relayHost = host; }

    // "xxxxx" in place of the first five characters.
    static std::string maskSin(const std::string &sin);
    // The text of every MaskedAccountNumber element replaced by mask; xml unchanged when it holds
    // none or does not parse.
    static void maskAccountNumber(std::string &xml, const std::string &mask);
    // The message stored in place of a page.
    static CString messageFor(const std::string &maskedSin, const std::string &summary);
    static CString relayFailedMessage(const std::string &maskedSin);

    CString m_htmlFolder;
    CString m_noticeFolder;
    int m_taxYear;
    std::string m_taxpayerId;
    std::string m_summaryText;
    bool m_hasT1Notice = false;

private:
    QString m_relayHost;
};
