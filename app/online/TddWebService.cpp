/*
 * Runs a download in two halves around a browser sign-in. First wsGetTokenC sends the SINs and
 * keeps token C, and visitTDDWebAuthUrl signs an address with it and opens the browser; then
 * webReturnSetTokenA takes token A and wsGetDataAtLast polls with it until a reply holds data,
 * which one of two parsers stores person by person. The tax year and kind from setForWhich and a
 * live run must be in place before the first step, since requests, addresses and element names
 * depend on them. Progress goes to the run, which a worker can bind to its own thread, and a run
 * that has ended stops the polling and the parsing.
 */
#include "TddWebService.h"

#include "CT1AppConfig.h"
#include "DateUtils.h"
#include "Encodings.h"
#include "FileUtils.h"
#include "Hmac.h"
#include "MyTiXmlHandle.h"
#include "NOATaxDataOnePerson.h"
#include "ProgramPlace.h"
#include "QWebClient.h"
#include "SHA1.h"
#include "SHA256.h"
#include "StringUtils.h"
#include "TDDTaxDataOnePerson.h"
#include "TddRunState.h"
#include "TemplateFiller.h"
#include "WholeCount.h"
#include "XmlHelpers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <map>

#include <unistd.h>

// Stands outside the unnamed namespace because Q_INIT_RESOURCE declares a function that has to be
// found at global scope.
void initTddResources()
{
    Q_INIT_RESOURCE(tdd);
}

namespace {
// Fills the opening tag in the request template. The closing tag is written out in wsGetTokenC, so
// the two must change together.
const char *stageElement(short kind)
{
    return kind == TddWebService::AutoFill ? "StageTDDNetfile" : "StageNOA";
}

const char *dataElement(short kind)
{
    return kind == TddWebService::AutoFill ? "GetTDDNetfile" : "GetNOA";
}

const char *authValue(short kind)
{
    return kind == TddWebService::AutoFill ? "/gol-ged/awsc/tdd/ws" : "/gol-ged/awsc/tdd/ws/noa";
}

// The values every request of the run carries: software code, creation time, a fresh nonce
// and the password digest over them.
std::map<std::string, CString> securityValues(
    const CT1AppConfig &config, const CString &taxYearText, short kind)
{
    CString code;
    CString key;
    getSoftwareCode(config, kind, code, key);
    CString created;
    getXMLDateTimeString(true, created);
    QByteArray nonce(16, '\0');
    // The range is filled as 32-bit words: 16 bytes make 4 words. The nonce size must stay a
    // multiple of four, or the last bytes would stay zero.
    QRandomGenerator::system()->fillRange(
        reinterpret_cast<quint32 *>(nonce.data()), nonce.size() / int(sizeof(quint32)));
    // The digest takes the raw nonce bytes and the same creation text that is sent; the nonce is
    // put in Base64 just for the request. Reading the clock again here would make the digest
    // disagree with the timestamp.
    CString digest;
    makeDigest(key, created, nonce, digest);
    return {{"username", code},
        {"timestamp", created},
        {"nonce", CString(Base64encode(nonce.constData(), std::size_t(nonce.size())))},
        {"digest", digest},
        {"taxyear", taxYearText}};
}

std::string lowerHex(const std::string &text)
{
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return char(std::tolower(c));
    });
    return lower;
}

// The entered SINs by the lower-case hex SHA-256 under which the service names each taxpayer.
std::map<std::string, std::string> sinsByDigest(const TddRunState *run)
{
    std::map<std::string, std::string> sins;
    if (!run)
        return sins;
    for (const std::string &sin : run->sins()) {
        // A fresh hash for each SIN keeps one digest from running into the next. A SIN entered
        // twice gives the same digest, and emplace keeps the first entry.
        SHA256 hash;
        hash.add(sin);
        sins.emplace(hash.getHash(), sin);
    }
    return sins;
}

// One connection of this thread's own to the application database, around one store.
class ExtraConnection
{
public:
    // Qt allows a connection to be used just in the thread that made it, so a worker cannot borrow
    // the GUI's. The name is fixed by the caller, so one connection must be gone before the next
    // of that name is added.
    ExtraConnection(const char *name, const QString &dbFile)
        : m_name(QString::fromLatin1(name))
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
            db.setDatabaseName(dbFile);
            db.open();
        }
        // Looked up without opening it again, as the block above has already tried to open it.
        m_db = QSqlDatabase::database(m_name, false);
    }
    ~ExtraConnection()
    {
        m_db.close();
        // The member handle has to be let go before removeDatabase, since Qt warns of a connection
        // still in use while a handle to it exists.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase *db() { return &m_db; }

private:
    QString m_name;
    QSqlDatabase m_db;
};
} // namespace

// Picks the key by the plain code first and adds the kind's letter last; the comparison would fail
// on a code that already had its letter. For example, 095 with AutoFill gives the code 095N and
// the AFR key without the MAC suffix, while another code with a notice run ends in U and takes the
// NOA key with it.
void getSoftwareCode(const CT1AppConfig &config, short kind, CString &code, CString &key)
{
    code = config.NetfileSoftwareCode;
    const bool autoFill = kind == TddWebService::AutoFill;
    if (code.CompareNoCase("095") == 0)
        key = autoFill ? config.TDDWEBSERVICE_AFR_SPKEY_NETFILE
                       : config.TDDWEBSERVICE_NOA_SPKEY_NETFILE;
    else
        key = autoFill ? config.TDDWEBSERVICE_AFR_SPKEY_NETFILE_MAC
                       : config.TDDWEBSERVICE_NOA_SPKEY_NETFILE_MAC;
    code += autoFill ? "N" : "U";
}

void makeDigest(
    const CString &password, const CString &created, const QByteArray &nonce, CString &out)
{
    // The order of nonce, creation time and password is that of the WS-Security password digest;
    // another order gives another hash.
    QByteArray input = nonce;
    input += created.toUtf8();
    input += password.toUtf8();
    SHA1 hash;
    hash.add(input.constData(), std::size_t(input.size()));
    unsigned char raw[SHA1::HashBytes];
    hash.getHash(raw);
    out = CString(Base64encode(raw, sizeof raw));
}

// The result is already URL-encoded, because Base64 can hold plus, slash and equals signs that
// mean something else in a query. The caller must put it in the address as it is, or it would be
// encoded twice.
int constructTDDWebAuthSignedkey(const CString &key, CString &out, const CString &message)
{
    const QByteArray k = key.toUtf8();
    const QByteArray m = message.toUtf8();
    unsigned char mac[SHA256::HashBytes];
    hmac<SHA256>(m.constData(), std::size_t(m.size()), k.constData(), std::size_t(k.size()), mac);
    out = CString(urlEncode(Base64encode(mac, sizeof mac)));
    return 0;
}

// Fills the template but leaves the request open: wsGetTokenC adds the SINs and the closing tags.
// A status other than 0 leaves the output as it was.
int constructTDDTokenCReq(
    const CT1AppConfig &config, const CString &taxYearText, short kind, CString &out)
{
    auto values = securityValues(config, taxYearText, kind);
    values["tagstage"] = stageElement(kind);
    std::string request;
    const int status = processTemplatePartInString(request,
        kind == TddWebService::AutoFill ? QStringLiteral(":/tdd/tdd/tdd001.xmt")
                                        : QStringLiteral(":/tdd/tdd/noa001.xmt"),
        values,
        0);
    if (status == 0)
        out = CString(request);
    return status;
}

// Unlike the token request, this one is sent as the template gives it. It is built again for each
// poll, so each carries a new nonce and time along with the latest token.
int constructTDDDataReadyReq(const CT1AppConfig &config,
    const CString &taxYearText,
    short kind,
    const std::string &token,
    CString &out)
{
    auto values = securityValues(config, taxYearText, kind);
    values["tagdata"] = dataElement(kind);
    values["tokenA"] = CString(token);
    std::string request;
    const int status = processTemplatePartInString(request,
        kind == TddWebService::AutoFill ? QStringLiteral(":/tdd/tdd/tdd004.xmt")
                                        : QStringLiteral(":/tdd/tdd/noa004.xmt"),
        values,
        0);
    if (status == 0)
        out = CString(request);
    return status;
}

void parseTDDTokenSoapResponseResult(const std::string &reply,
    const char *replyElement,
    const char *valueElement,
    StructTDDSoapResult &result)
{
    // Cleared first, so a reply that cannot be read or lacks the element yields blank fields
    // rather than those of an earlier call. wsGetTokenC relies on this: a blank return code is not
    // "0" and counts as a failed handshake.
    result = StructTDDSoapResult();
    TiXmlDocument document;
    if (!parseXmlReply(document, QByteArray::fromStdString(reply)))
        return;
    TiXmlElement *response = MyTiXmlHandle(document.FirstChildElement())
                                 .FirstChildElement("Body")
                                 .FirstChildElement(replyElement, "ns")
                                 .ToElement();
    if (!response)
        return;
    result.returnCode = getElementSubEleStringText(response, "ReturnCode");
    result.valueText = getElementSubEleStringText(response, valueElement);
}

// Masks the text of the listed elements before a request is logged. The name, any prefix and the
// attributes stay, and a fixed run of eight asterisks does not give away the length. An element is
// matched just when it holds plain text without children, so a new secret element in a template
// needs its name added here.
CString redactedTddRequest(const CString &request)
{
    static const QRegularExpression secret(
        QStringLiteral("<((?:[A-Za-z0-9_]+:)?(?:Sin|Password|Nonce|TokenIdentifier))(\\s[^>]*)?>"
                       "[^<]*</\\1>"));
    QString text = request.toQString();
    text.replace(secret, QStringLiteral("<\\1\\2>********</\\1>"));
    return text;
}

TddWebService::TddWebService(QSqlDatabase &)
{
    initTddResources();
    // Without a current program place the configuration has to come from setEnvironment; until
    // then wsGetTokenC and wsGetDataAtLast return -5.
    if (ProgramPlace *place = ProgramPlace::current())
        setEnvironment(&place->config(), place->runFolder(), place->dbFilePath());
}

TddWebService::~TddWebService()
{
    removeSignInPage();
}

// Keeps the pointer to the configuration, which must therefore outlive its use by the steps.
void TddWebService::setEnvironment(
    const CT1AppConfig *config, const QString &runFolder, const QString &dbFile)
{
    m_config = config;
    m_runFolder = runFolder;
    m_dbFile = dbFile;
}

void TddWebService::setForWhich(const CString &taxYearText, short kind)
{
    m_taxYearText = taxYearText;
    // The text goes into requests and addresses and the number to the parsers; text that is not a
    // number gives 0.
    m_taxYear = taxYearText.toQString().toInt();
    m_forWhich = kind;
}

void TddWebService::setRun(std::shared_ptr<TddRunState> run)
{
    // The sign-in page belongs to the run that wrote it.
    removeSignInPage();
    // The page was removed under its own mutex before this one is taken, so the two locks are not
    // held together.
    QMutexLocker lock(&m_runMutex);
    m_run = std::move(run);
}

QString TddWebService::signInPage() const
{
    QMutexLocker lock(&m_pageMutex);
    return m_signInPage;
}

void TddWebService::removeSignInPage()
{
    QMutexLocker lock(&m_pageMutex);
    if (!m_signInPage.isEmpty())
        QFile::remove(m_signInPage);
    // Forgotten whether or not the file could be removed, so calling this again does nothing more.
    m_signInPage.clear();
}

namespace {

// A page that sends the browser on to the address at once, with a link for a browser that does
// not follow it by itself.
QByteArray forwardingPage(const QString &address)
{
    // The address joins its parameters with ampersands, which must be escaped inside the
    // attributes; the browser turns them back. The single arg call below does not scan the
    // inserted text again, so percent escapes in the address are not taken for place markers.
    const QString escaped = address.toHtmlEscaped();
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
                          "<meta name=\"referrer\" content=\"no-referrer\">\n"
                          "<meta http-equiv=\"refresh\" content=\"0; url=%1\">\n"
                          "<title>CRA sign-in</title></head>\n"
                          "<body><p><a href=\"%1\">Continue to the CRA sign-in page</a></p>"
                          "</body></html>\n")
        .arg(escaped)
        .toUtf8();
}

} // namespace

namespace {
// Lets a worker keep answering to the run it was started for, even after setRun has put another in
// its place.
thread_local std::shared_ptr<TddRunState> t_boundRun;
}

TddWebService::BoundRun::BoundRun(std::shared_ptr<TddRunState> run)
{
    t_boundRun = std::move(run);
}

TddWebService::BoundRun::~BoundRun()
{
    // Clears the binding rather than restoring an earlier one, so BoundRun objects must not be
    // nested on one thread.
    t_boundRun.reset();
}

std::shared_ptr<TddRunState> TddWebService::run() const
{
    // The thread's own run comes first and needs no lock, as no other thread can see it. The
    // returned shared pointer keeps the run alive for as long as the caller holds it.
    if (t_boundRun)
        return t_boundRun;
    QMutexLocker lock(&m_runMutex);
    return m_run;
}

bool TddWebService::tryEnterQuery()
{
    bool expected = false;
    // Test and set are one atomic step, so of several threads arriving together just one gets
    // true; the others get false while the flag stays set.
    return m_inQuery.compare_exchange_strong(expected, true);
}

// Returns 1 when there is no live run and 0 when the code was handed on. A 0 does not prove it was
// taken, as the run still drops a code that follows 99 or a failure.
int TddWebService::postProgressMessage(int code, int detail)
{
    const std::shared_ptr<TddRunState> current = run();
    if (!current || current->ended())
        return 1;
    current->post(code, detail);
    return 0;
}

int TddWebService::pollWaitMs() const
{
    bool ok = false;
    const int ms = m_config ? m_config->TDDWaitMs.toQString().toInt(&ok) : 0;
    // A missing configuration, text that is not a number or a negative value gives 4000; a plain 0
    // is accepted and means no wait.
    return ok && ms >= 0 ? ms : 4000;
}

int TddWebService::parseWaitMs() const
{
    bool ok = false;
    const int ms = m_config ? m_config->TDDWaitMs.toQString().toInt(&ok) : 0;
    // Reads the same setting but caps it at one second: 4000 gives 1000, 200 stays 200, and an
    // unusable value gives 1000.
    return ok && ms >= 0 ? std::min(ms, 1000) : 1000;
}

bool TddWebService::pause(int milliseconds) const
{
    const std::shared_ptr<TddRunState> current = run();
    // Sleeps in slices so that the end of a run is noticed within about 50 ms: 120 ms becomes 50,
    // 50 and 20. False tells the caller to stop, and it also comes back at once when there is no
    // run.
    for (int waited = 0; waited < milliseconds; waited += 50) {
        if (!current || current->ended())
            return false;
        QThread::msleep(std::min(50, milliseconds - waited));
    }
    return current && !current->ended();
}

QString TddWebService::logPath(const QString &runFolder, int kind)
{
    // Two files, because wsGetDataAtLast keeps the second open while callTDDWebService opens and
    // closes the first for each request.
    return QDir::toNativeSeparators(runFolder + QLatin1Char('/')
        + (kind == 0 ? QStringLiteral("tddlog.txt") : QStringLiteral("tddlog2.txt")));
}

FILE *TddWebService::openLog(const QString &runFolder, int kind)
{
    if (runFolder.isEmpty())
        return nullptr;
    // Readable by the user only before anything is written to it, and never a link's target.
    QFile file(logPath(runFolder, kind));
    if (!openOwnFile(file, QIODevice::WriteOnly | QIODevice::Append))
        return nullptr;
    // The QFile closes its own descriptor when it leaves scope, so the stream gets a duplicate,
    // which the caller releases with fclose. If fdopen fails, nobody owns the duplicate and it is
    // closed here. A null result just means no logging.
    const int handle = ::dup(file.handle());
    FILE *log = handle >= 0 ? ::fdopen(handle, "a") : nullptr;
    if (!log && handle >= 0)
        ::close(handle);
    return log;
}

void TddWebService::logLine(FILE *log, const char *text) const
{
    if (!log)
        return;
    std::fputs(text, log);
    std::fflush(log);
}

bool TddWebService::isAcceptableToken(const std::string &token)
{
    // Lengths of 6 to 255 pass on to the character test; 5 or 256 fail here.
    if (token.size() < 6 || token.size() > 255)
        return false;
    return std::all_of(token.begin(), token.end(), [](unsigned char c) {
        return std::isalnum(c) || std::strchr("-_.~+/=", c);
    });
}

int TddWebService::webReturnSetTokenA(const std::string &token)
{
    // Decoded before the test, so length and characters are judged on the form that is later sent.
    // A refused token leaves the stored one and the sign-in page as they were, so a later good
    // callback can still succeed.
    const std::string decoded = urlDecode(token);
    if (!isAcceptableToken(decoded))
        return 1;
    m_tokenA = decoded;
    // The browser has come back: the page has done its work.
    removeSignInPage();
    return 0;
}

// Returns 0 with the reply, -20 when the post failed and -99 when something was thrown; the reply
// is empty in both failures. The configuration must be set, which both callers test first.
int TddWebService::callTDDWebService(const CString &request, std::string &reply)
{
    reply.clear();
    FILE *log = openLog(m_runFolder, 0);
    const bool fullLog = m_config && m_config->FullLog;
    if (log) {
        const QByteArray stamp = QDateTime::currentDateTime().toString(Qt::TextDate).toUtf8();
        std::fprintf(log, "\n\n%s\n", stamp.constData());
        // The body is logged just when both switches are on, and then with its secrets masked.
        if (fullLog && m_config->MODEDEBUG)
            std::fputs(redactedTddRequest(request).toUtf8().constData(), log);
        std::fputs("\n\n", log);
    }
    int result = 0;
    try {
        const QString address
            = QStringLiteral("https://%1%2%3%4")
                  .arg(m_config->TDDWEBSERVICE_HOST.toQString(),
                      m_config->TDDWEBSERVICE_URLPATH_DATADELIVERY_1.toQString(),
                      m_taxYearText.toQString(),
                      m_forWhich == AutoFill ? m_config->TDDWEBSERVICE_URLPATH_TDD_2.toQString()
                                             : m_config->TDDWEBSERVICE_URLPATH_NOA_2.toQString());
        QWebClient client(address, false);
        if (client.postSoapXML(request, "text/xml; charset=UTF-8", nullptr, nullptr, reply)) {
            if (log && fullLog)
                std::fprintf(log,
                    "request %d bytes, reply %d bytes\n",
                    int(request.toUtf8().size()),
                    int(reply.size()));
        } else {
            if (log)
                std::fprintf(log,
                    "TDD web service step failed.\nstatus %d: %s\n",
                    client.lastHttpStatus(),
                    client.lastErrorText().toUtf8().constData());
            reply.clear();
            result = -20;
        }
    } catch (...) {
        if (log)
            std::fprintf(log,
                "Please try again, make sure Quillora is permitted by firewall to use Internet.\n");
        reply.clear();
        result = -99;
    }
    // Reached after the catch as well, so the stream is closed on each outcome.
    if (log)
        std::fclose(log);
    return result;
}

// First half of the exchange: sends the entered SINs and stores token C for the sign-in address.
// Progress runs 5, 10, 15; a failure after the first post is reported as 1000 with the returned
// value as its detail.
int TddWebService::wsGetTokenC()
{
    const std::shared_ptr<TddRunState> current = run();
    if (!current || !m_config)
        return -5;
    postProgressMessage(5, 0);
    CString request;
    if (constructTDDTokenCReq(*m_config, m_taxYearText, m_forWhich, request) != 0) {
        postProgressMessage(1000, -10);
        return -10;
    }
    // The template ends inside the stage element, so the SINs go in here as its last children.
    // Escaping keeps odd input from breaking the XML.
    for (const std::string &sin : current->sins())
        request += "<Sin>" + CString(sin).toQString().toHtmlEscaped() + "</Sin>";
    request += m_forWhich == AutoFill ? "</StageTDDNetfile></S:Body></S:Envelope>"
                                      : "</StageNOA></S:Body></S:Envelope>";
    std::string reply;
    const int r = callTDDWebService(request, reply);
    if (r != 0) {
        postProgressMessage(1000, r);
        return r;
    }
    postProgressMessage(10, 0);
    StructTDDSoapResult result;
    parseTDDTokenSoapResponseResult(reply,
        m_forWhich == AutoFill ? "StageTDDNetfileResponse" : "StageNOAResponse",
        "TokenIdentifier",
        result);
    if (result.returnCode.CompareNoCase("0") != 0) {
        // Detail 100 is the one for which the run's status text speaks of a failed handshake.
        postProgressMessage(1000, 100);
        return 100;
    }
    postProgressMessage(15, 0);
    m_tokenC = result.valueText;
    return 0;
}

// Returns 0 when the desktop took the page and 99 otherwise. It needs token C from wsGetTokenC,
// and it posts no failure code itself, so the caller has to act on the result.
int TddWebService::visitTDDWebAuthUrl()
{
    if (!m_config)
        return 99;
    CString code;
    CString key;
    getSoftwareCode(*m_config, m_forWhich, code, key);
    const CString timestamp = QString::number(QDateTime::currentSecsSinceEpoch());
    const std::string host = m_config->TDDWEBSERVER_HOST.toStdString();
    const std::string path = m_config->TDDWEBSERVER_URLPATH_AUTH.toStdString();
    const std::string auth = urlEncode(authValue(m_forWhich));
    const std::string tokenAndYear = urlEncode(m_tokenC + m_taxYearText.toStdString());
    // The signed text must repeat what the address sends: code, encoded host and path, time,
    // encoded auth value, language, then token and year encoded as one piece. A change to one of
    // them, such as the language, has to be made in the address too.
    const CString message = code + CString(urlEncode(host + path)) + timestamp + CString(auth)
        + "en" + CString(tokenAndYear);
    CString signature;
    constructTDDWebAuthSignedkey(key, signature, message);
    const std::shared_ptr<TddRunState> current = run();
    if (!current)
        return 99;
    // Where the sign-in page sends the browser back: the listener, with this run's value.
    const std::string returnAddress = "http://127.0.0.1:"
        + std::to_string(m_config->tddListenerPort()) + current->callbackPath().toStdString();
    // All nine values go in with one arg call, which replaces the markers in a single pass.
    // Chained calls would take an escape such as %2F inside a value for marker 2.
    const QString address = QStringLiteral("https://%1%2?spID=%3&timestamp=%4&auth=%5&key=%6&t=%7"
                                           "&lang=en&swtaxyear=%8&returnurl=%9")
                                .arg(QString::fromStdString(host),
                                    QString::fromStdString(path),
                                    code.toQString(),
                                    timestamp.toQString(),
                                    QString::fromStdString(auth),
                                    signature.toQString(),
                                    QString::fromStdString(urlEncode(m_tokenC)),
                                    m_taxYearText.toQString(),
                                    QString::fromStdString(urlEncode(returnAddress)));
    m_lastSignInUrl = address;
    // The address carries the run's callback value: the browser opener's command line, which
    // any account can read, names only the private page that forwards to it.
    removeSignInPage();
    QString page;
    {
        quint32 words[4];
        QRandomGenerator::system()->fillRange(words);
        QString name = QStringLiteral("signin-");
        // Each word is padded to 8 hex digits, so the four give a random name part of 32 digits
        // that does not repeat from run to run in practice.
        for (quint32 word : words)
            name += QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0'));
        page = QDir(m_runFolder).filePath(name + QStringLiteral(".html"));
        QFile file(page);
        const QByteArray text = forwardingPage(address);
        if (m_runFolder.isEmpty() || !openOwnFile(file, QIODevice::WriteOnly))
            return 99;
        // The flush is part of the test, since write may just fill a buffer and a full disk would
        // show up later. A partial page is deleted by hand because it has not been recorded for
        // removeSignInPage yet.
        const bool written = file.write(text) == text.size() && file.flush();
        file.close();
        if (!written) {
            QFile::remove(page);
            return 99;
        }
        QMutexLocker lock(&m_pageMutex);
        m_signInPage = page;
    }
    postProgressMessage(20, 0);
    const QUrl url = QUrl::fromLocalFile(page);
    bool accepted = false;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return 99;
    // The desktop browser is asked from the GUI thread.
    if (QThread::currentThread() == app->thread())
        accepted = QDesktopServices::openUrl(url);
    else
        QMetaObject::invokeMethod(
            app,
            [url] { return QDesktopServices::openUrl(url); },
            Qt::BlockingQueuedConnection,
            &accepted);
    return accepted ? 0 : 99;
}

// Second half of the exchange: asks for the data with token A until it is ready, then has it
// parsed and stored. Return code 20 means the reply holds the data, 0 means ask again with the
// token just returned, and anything else ends the run as a failure.
int TddWebService::wsGetDataAtLast()
{
    const std::shared_ptr<TddRunState> current = run();
    if (!current || !m_config)
        return -5;
    FILE *log = openLog(m_runFolder, 1);
    // The one way out once the log is open: closes it, posts the code unless it is 0, and passes
    // the detail back as the result. An ended run leaves through code 0, with nothing posted.
    const auto finish = [&](int code, int detail) {
        if (log)
            std::fclose(log);
        log = nullptr;
        if (code)
            postProgressMessage(code, detail);
        return detail;
    };
    std::string token = m_tokenA;
    const char *replyElement = m_forWhich == AutoFill ? "GetTDDNetfileResponse" : "GetNOAResponse";
    // The start value and the limit below allow three requests. They post 50, 55, 56, then 60, 65,
    // 66, then 70, 75, 76; at 76 the next step would reach 86, so the run fails with -30.
    for (int p = 56;; p += 10) {
        CString request;
        if (constructTDDDataReadyReq(*m_config, m_taxYearText, m_forWhich, token, request) != 0)
            return finish(1000, -10);
        postProgressMessage(p - 6, 0);
        std::string reply;
        const int r = callTDDWebService(request, reply);
        // Tested before the result, so a run closed during the request is not reported as a
        // network failure.
        if (current->ended())
            return finish(0, 0);
        if (r != 0)
            return finish(1000, r == -99 ? -99 : -20);
        postProgressMessage(p - 1, 0);
        TiXmlDocument check;
        if (!parseXmlReply(check, QByteArray::fromStdString(reply)))
            return finish(1000, -2);
        StructTDDSoapResult result;
        parseTDDTokenSoapResponseResult(reply, replyElement, "TokenIdentifier", result);
        const int rc = wholeCount(myStringToDouble(result.returnCode));
        if (log)
            std::fprintf(log, "data reply code %d\n", rc);
        if (rc == 20) {
            int n = 0;
            try {
                n = m_forWhich == AutoFill ? parseTDDTaxData(log, reply)
                                           : parseNOATaxData(log, reply);
            } catch (...) {
                n = -99;
            }
            if (n < 0)
                return finish(1000, n);
            // The count is stored before 99 is posted, because the observer may read it as soon as
            // it is told. Three stored records give the detail 1003, from which the status text
            // takes the 1000 off again.
            current->setRecords(n);
            return finish(99, n + 1000);
        }
        if (rc != 0)
            return finish(1000, rc);
        // The next request uses the token of this reply, while m_tokenA keeps the one from the
        // browser.
        token = result.valueText;
        if (token.size() <= 6)
            logLine(log, "token is short\n");
        if (!pause(pollWaitMs()))
            return finish(0, 0);
        postProgressMessage(p, 0);
        if (p + 10 >= 86)
            return finish(1000, -30);
    }
}

bool TddWebService::readDataReply(FILE *log, const std::string &reply, TiXmlDocument &document)
{
    logLine(log, "enter parse data\ndb alive\n");
    postProgressMessage(80, 0);
    // The result of the pause is not needed: the item loops test for an ended run before they
    // store anything.
    pause(parseWaitMs());
    if (!parseXmlReply(document, QByteArray::fromStdString(reply)))
        return false;
    postProgressMessage(81, 0);
    return true;
}

// Returns the number of people stored, -2 when the reply cannot be read and -5 when it has no
// delivery element. People who are skipped do not make it fail; they are just missing from the
// number.
int TddWebService::parseTDDTaxData(FILE *log, const std::string &reply)
{
    const std::shared_ptr<TddRunState> current = run();
    TiXmlDocument document;
    if (!readDataReply(log, reply, document))
        return -2;
    TiXmlElement *delivery = MyTiXmlHandle(document.FirstChildElement())
                                 .FirstChildElement("Body")
                                 .FirstChildElement("GetTDDNetfileResponse", "ns")
                                 .FirstChildElement("TaxDataDelivery", "ns")
                                 .ToElement();
    if (!delivery)
        return -5;
    const std::map<std::string, std::string> sins = sinsByDigest(current.get());
    int count = 0;
    int stored = 0;
    for (TiXmlElement *item = MyTiXmlHandle(delivery)
                                  .FirstChildElement("TaxData", "ns")
                                  .FirstChildElement("IndividualIncomeTaxDataItem", "ns")
                                  .ToElement();
         item;
         item = item->NextSiblingElement()) {
        // NextSiblingElement returns siblings of other names too, so each one is checked.
        if (!MyTiXmlHandle::NameMatches(item->Value(), "IndividualIncomeTaxDataItem", nullptr))
            continue;
        // An ended run stops before the next person; those already stored stay in the database.
        if (current && current->ended())
            break;
        ++count;
        postProgressMessage(85, 0);
        TDDTaxDataOnePerson person(m_taxYear);
        const int parsed = person.parseXMLData(item);
        if (log)
            std::fprintf(log, "parse %d (%d)\n", count, parsed);
        const auto found = sins.find(lowerHex(person.m_taxpayerId));
        // The user is told which SIN had the amount, but the record is still skipped below because
        // the parse result is not 0.
        if (parsed == TDDTaxDataOnePerson::AmountOutOfRange && found != sins.end() && current) {
            const std::string masked = NOATaxDataOnePerson::maskSin(found->second);
            current->setMessage(found->second,
                TDDTaxDataOnePerson::amountOutOfRangeMessage(masked, person.m_amountOutOfRange));
        }
        // A person whose digest matches none of the entered SINs is not stored. The log gets just
        // the first eight characters of the identifier.
        if (parsed != 0 || found == sins.end()) {
            if (log)
                std::fprintf(log, "skipping %d (%.8s)\n", count, person.m_taxpayerId.c_str());
            continue;
        }
        postProgressMessage(90, 0);
        // Made anew for each person and gone at the end of the pass, which frees the fixed name
        // for the next one.
        ExtraConnection connection("TDD_DB_Connection", m_dbFile);
        // Here 0 means stored, whereas the notice class reports a stored record as 1.
        if (person.saveToSqliteDB(connection.db(), log, found->second, elementAsStandaloneXml(item))
            == 0)
            ++stored;
        if (log)
            std::fprintf(
                log, "save %d (%s)\n", count, NOATaxDataOnePerson::maskSin(found->second).c_str());
    }
    if (log)
        std::fflush(log);
    return stored;
}

// Same contract as parseTDDTaxData, but each notice is stored with a copy of the whole reply cut
// down to that one item.
int TddWebService::parseNOATaxData(FILE *log, const std::string &reply)
{
    const std::shared_ptr<TddRunState> current = run();
    TiXmlDocument document;
    if (!readDataReply(log, reply, document))
        return -2;
    TiXmlElement *data = MyTiXmlHandle(document.FirstChildElement())
                             .FirstChildElement("Body")
                             .FirstChildElement("GetNOAResponse")
                             .FirstChildElement("NoticeOfAssessment")
                             .FirstChildElement("NoticeOfAssessmentData")
                             .ToElement();
    if (!data)
        return -5;
    const std::map<std::string, std::string> sins = sinsByDigest(current.get());
    const CString noticeFolder = m_config ? m_config->ResourcesPath + "/noa" : CString();
    const CString htmlFolder = m_config ? m_config->NoaPath : CString();
    // Notice pages show the taxpayer's income and assessment.
    if (!htmlFolder.IsEmpty())
        makePrivateFolderExists(htmlFolder);
    int count = 0;
    int stored = 0;
    int index = -1;
    for (TiXmlElement *item = data->FirstChildElement(); item; item = item->NextSiblingElement()) {
        // Counts each child element, whatever its name, because the pruning loop below counts the
        // same way. Moving it past the name test would keep the wrong item.
        ++index;
        if (!MyTiXmlHandle::NameMatches(item->Value(), "NoticeOfAssessmentItem", nullptr))
            continue;
        if (current && current->ended())
            break;
        ++count;
        postProgressMessage(85, 0);
        NOATaxDataOnePerson notice(noticeFolder, htmlFolder, m_taxYear);
        if (m_config)
            notice.setRelayHost(m_config->NOARELAYSERVER.toQString());
        // A notice that fails to parse is treated like one with an unknown SIN, so one test covers
        // both.
        const auto found
            = notice.parseXMLData(item) < 0 ? sins.end() : sins.find(lowerHex(notice.m_taxpayerId));
        if (found == sins.end()) {
            if (log)
                std::fprintf(log, "skipping %d (%.8s)\n", count, notice.m_taxpayerId.c_str());
            continue;
        }
        postProgressMessage(90, 0);
        // A notice without a T1 part leaves a message for the user and is still saved below.
        if (!notice.m_hasT1Notice && current)
            current->setMessage(found->second,
                NOATaxDataOnePerson::messageFor(
                    NOATaxDataOnePerson::maskSin(found->second), notice.m_summaryText));
        // The reply as it came, holding this one item under its data element.
        TiXmlDocument single(document);
        // Not tested for null: the same path was found in the document this was copied from.
        TiXmlElement *singleData = MyTiXmlHandle(single.FirstChildElement())
                                       .FirstChildElement("Body")
                                       .FirstChildElement("GetNOAResponse")
                                       .FirstChildElement("NoticeOfAssessment")
                                       .FirstChildElement("NoticeOfAssessmentData")
                                       .ToElement();
        int k = 0;
        for (TiXmlElement *other = singleData->FirstChildElement(); other;) {
            // The next sibling is fetched first because RemoveChild deletes the node. With four
            // children and index 2, those at 0, 1 and 3 go and the third stays.
            TiXmlElement *next = other->NextSiblingElement();
            if (k++ != index)
                singleData->RemoveChild(other);
            other = next;
        }
        std::string xml = documentAsXml(single);
        ExtraConnection connection("NOA_DB_Connection", m_dbFile);
        // Here 1 means stored; another result leaves the count alone and the loop goes on.
        if (notice.saveToSqliteDB(connection.db(), log, found->second, xml) == 1)
            ++stored;
    }
    if (log)
        std::fflush(log);
    return stored;
}
