#pragma once

#include "CString.h"

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>

class CT1AppConfig;
class QSqlDatabase;
class TddRunState;
class TiXmlDocument;

// The result of one service reply: its ReturnCode and the requested value's text.
struct StructTDDSoapResult
{
    CString returnCode;
    std::string valueText;
};

// The client of the CRA tax-data (kind 1) and notice-of-assessment (kind 2) download services:
// the stage request for token C, the signed sign-in address, the data polls with token A, and
// the splitting of a data reply into stored records.
class TddWebService
{
public:
    enum Kind : short { AutoFill = 1, ExpressNOA = 2 };

    explicit TddWebService(QSqlDatabase &db);
    virtual ~TddWebService();

    // Where the client finds the installation; by default the application's.
    void setEnvironment(
        const CT1AppConfig *config, const QString &runFolder, const QString &dbFile);
    const CT1AppConfig *config() const { return m_config; }
    const QString &runFolder() const { return m_runFolder; }

    void setForWhich(const CString &taxYearText, short kind);
    short forWhich() const { return m_forWhich; }
    int taxYear() const { return m_taxYear; }

    // Attaches the run that progress codes, SINs, records and messages belong to; null detaches.
    void setRun(std::shared_ptr<TddRunState> run);
    // The run of this thread's worker, else the attached one.
    std::shared_ptr<TddRunState> run() const;

    // Ties a worker thread to the run it was started for, so that it never reports into, or
    // stores for, a later run.
    class BoundRun
    {
    public:
        explicit BoundRun(std::shared_ptr<TddRunState> run);
        ~BoundRun();
        BoundRun(const BoundRun &) = delete;
        BoundRun &operator=(const BoundRun &) = delete;
    };

    void enterInQuery() { m_inQuery.store(true); }
    void leaveOutQuery() { m_inQuery.store(false); }
    bool isInQuery() const { return m_inQuery.load(); }
    // Enters only when no query runs; false otherwise.
    bool tryEnterQuery();

    int wsGetTokenC();
    int visitTDDWebAuthUrl();
    // 0 when the callback's token was taken (URL-decoded), 1 when refused.
    int webReturnSetTokenA(const std::string &token);
    int wsGetDataAtLast();

    // Split a data reply into records and store them: the number stored; -2 not XML; -5 no
    // delivery element.
    int parseTDDTaxData(FILE *log, const std::string &reply);
    int parseNOATaxData(FILE *log, const std::string &reply);

    int postProgressMessage(int code, int detail);
    // 0, -20 when the exchange failed, -99 on an exception.
    int callTDDWebService(const CString &request, std::string &reply);

    const std::string &tokenC() const { return m_tokenC; }
    const std::string &tokenA() const { return m_tokenA; }
    // The sign-in address of the last visitTDDWebAuthUrl.
    const QString &lastSignInUrl() const { return m_lastSignInUrl; }
    // The browser is handed the sign-in address in a page of the run folder, readable by the
    // user alone, since a command line is readable by every account. The page goes when the
    // callback is taken or the run ends; empty when there is none.
    QString signInPage() const;
    void removeSignInPage();

    // The data step's pauses: between polls and before parsing (the settings may shorten them).
    int pollWaitMs() const;
    int parseWaitMs() const;

    // A callback token: 6 to 255 characters of the URL-safe token set.
    static bool isAcceptableToken(const std::string &token);
    // The log file of the run folder, created readable by the user only; null when it cannot be
    // opened. kind 0 the call log, 1 the data log.
    static FILE *openLog(const QString &runFolder, int kind);
    static QString logPath(const QString &runFolder, int kind);

private:
    // Sleeps in slices, ending early when the run ends; false then.
    bool pause(int milliseconds) const;
    // The parse's first steps: false when the reply is not XML.
    bool readDataReply(FILE *log, const std::string &reply, TiXmlDocument &document);
    void logLine(FILE *log, const char *text) const;

    std::atomic<bool> m_inQuery {false};
    std::string m_tokenC;
    std::string m_tokenA;
    mutable QMutex m_runMutex;
    std::shared_ptr<TddRunState> m_run;
    short m_forWhich = 0;
    CString m_taxYearText;
    int m_taxYear = 0;
    const CT1AppConfig *m_config = nullptr;
    QString m_runFolder;
    QString m_dbFile;
    QString m_lastSignInUrl;
    mutable QMutex m_pageMutex;
    QString m_signInPage;
};

// Makes the templates, terms and lists reachable under ":/tdd/tdd/".
void initTddResources();

// The software code of the run (for example "095N") and the provider key that signs it.
void getSoftwareCode(const CT1AppConfig &config, short kind, CString &code, CString &key);
// Base64(SHA-1(nonce bytes + created + password)): the UsernameToken password digest.
void makeDigest(
    const CString &password, const CString &created, const QByteArray &nonce, CString &out);
// The signature of the sign-in address, URL-encoded.
int constructTDDWebAuthSignedkey(const CString &key, CString &out, const CString &message);
int constructTDDTokenCReq(
    const CT1AppConfig &config, const CString &taxYearText, short kind, CString &out);
int constructTDDDataReadyReq(const CT1AppConfig &config,
    const CString &taxYearText,
    short kind,
    const std::string &token,
    CString &out);
// Reads ReturnCode and the value element under soapenv:Body/<replyElement>, by local names.
void parseTDDTokenSoapResponseResult(const std::string &reply,
    const char *replyElement,
    const char *valueElement,
    StructTDDSoapResult &result);
// The request with the texts of Sin, Password, Nonce and TokenIdentifier starred out.
CString redactedTddRequest(const CString &request);
