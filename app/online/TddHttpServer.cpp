#include "TddHttpServer.h"

#include "CT1AppConfig.h"
#include "DlgTDDProgressWait.h"
#include "Encodings.h"
#include "QServerSocket.h"
#include "TaxYear.h"
#include "TddRunState.h"
#include "TemplateFiller.h"
#include "ThreadTDDGetData.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QMultiMap>
#include <QTcpSocket>

#include <stdexcept>

TddHttpServer *TddHttpServer::s_server = nullptr;
QList<QPointer<QThread>> TddHttpServer::s_workers;

namespace {
const QByteArray kGreeting = QByteArray("Hello from ") + TaxYear::ProductTitle;
const char *const kLoggedOut = "You have logged out of CRA secure session!";

// One request as the listener reads it.
struct Request
{
    QByteArray method;
    QByteArray path;
    QByteArray query;
    // Header names in lower case; a name sent twice keeps every value.
    QMultiMap<QByteArray, QByteArray> headers;
};

// False when the request line is not "METHOD target HTTP/version".
bool parseRequest(const QByteArray &data, Request &request)
{
    int headerEnd = data.indexOf("\r\n\r\n");
    const int bareEnd = data.indexOf("\n\n");
    if (bareEnd >= 0 && (headerEnd < 0 || bareEnd < headerEnd))
        headerEnd = bareEnd;
    QList<QByteArray> lines = data.left(headerEnd < 0 ? data.size() : headerEnd).split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    const QList<QByteArray> parts = lines.value(0).split(' ');
    if (parts.size() != 3 || !parts[2].startsWith("HTTP/") || parts[2].size() > 5 + 31)
        return false;
    request.method = parts[0];
    const int mark = parts[1].indexOf('?');
    request.path = mark < 0 ? parts[1] : parts[1].left(mark);
    request.query = mark < 0 ? QByteArray() : parts[1].mid(mark + 1);
    for (int i = 1; i < lines.size() && !lines[i].isEmpty(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon <= 0)
            return false;
        request.headers.insert(
            lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    return true;
}

// The one value of a header; empty when absent, and refused (false) when sent more than once.
bool singleHeader(const Request &request, const char *name, QByteArray &value)
{
    const QList<QByteArray> values = request.headers.values(name);
    value = values.value(0);
    return values.size() <= 1;
}

// This listener's own origin: the loopback address or localhost with its port.
bool isOwnAuthority(const QByteArray &authority, quint16 port)
{
    const QByteArray lower = authority.toLower();
    const QByteArray suffix = ':' + QByteArray::number(port);
    return lower == "127.0.0.1" + suffix || lower == "localhost" + suffix;
}

// Compares without stopping at the first difference, so timing does not tell the run's value.
bool sameSecret(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size() || a.isEmpty())
        return false;
    unsigned char difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

// Why the request is refused before its path is looked at: 0 when it is not, else the status.
int refusal(const Request &request, quint16 port)
{
    QByteArray host;
    if (!singleHeader(request, "host", host) || !isOwnAuthority(host, port))
        return 400;
    QByteArray origin;
    if (!singleHeader(request, "origin", origin))
        return 400;
    if (request.headers.contains("origin")
        && !(origin.toLower().startsWith("http://")
            && isOwnAuthority(origin.mid(int(sizeof("http://")) - 1), port)))
        return 403;
    QByteArray site;
    QByteArray mode;
    QByteArray dest;
    singleHeader(request, "sec-fetch-site", site);
    singleHeader(request, "sec-fetch-mode", mode);
    singleHeader(request, "sec-fetch-dest", dest);
    site = site.toLower();
    // The sign-in page sends the browser back from its own site, so a top-level navigation is
    // let through (the run's value guards it); a script, frame or image of another site is not.
    const bool topLevelNavigation
        = request.method == "GET" && mode.toLower() == "navigate" && dest.toLower() == "document";
    if ((site == "cross-site" || site == "same-site") && !topLevelNavigation)
        return 403;
    return 0;
}

QByteArray statusLine(int status)
{
    switch (status) {
    case 200:
        return "HTTP/1.0 200 OK\n";
    case 403:
        return "HTTP/1.0 403 Forbidden\n";
    default:
        return "HTTP/1.0 400 Bad Request\n";
    }
}

void answer(QTcpSocket *socket, int status, const QByteArray &type, const QByteArray &body)
{
    socket->write(statusLine(status) + "Content-Type: " + type
        + "\nContent-Length: " + QByteArray::number(body.size()) + "\n\n" + body);
    socket->flush();
}
} // namespace

TddHttpServer::TddHttpServer(QSqlDatabase &db)
    : m_service(db)
{ }

TddHttpServer::~TddHttpServer() = default;

TddHttpServer *TddHttpServer::getInstance(QSqlDatabase &db, DlgTDDProgressWait *dlg)
{
    if (!s_server)
        s_server = new TddHttpServer(db);
    s_server->setProgressDlg(dlg);
    return s_server;
}

void TddHttpServer::setProgressDlg(DlgTDDProgressWait *dlg)
{
    m_progressDlg = dlg;
    m_service.setRun(dlg ? dlg->runState() : nullptr);
}

DlgTDDProgressWait *TddHttpServer::progressDlg() const
{
    return m_progressDlg;
}

void TddHttpServer::writeLog(const char *text) const
{
    // The data log is opened the client's way, so it is created readable by the user only.
    FILE *log = TddWebService::openLog(m_service.runFolder(), 1);
    if (!log)
        return;
    const QByteArray stamp
        = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
    std::fprintf(log, "Log: %s %s\n", stamp.constData(), text);
    std::fclose(log);
}

void TddHttpServer::startAndListen(int port)
{
    stop();
    try {
        m_listener = new QServerSocket(quint16(port), this);
        connect(m_listener, &QServerSocket::dataReceived, this, &TddHttpServer::dataReceived);
        writeLog("http server up\n");
    } catch (const std::exception &) {
        m_listener = nullptr;
        writeLog("http server cannot listen\n");
    }
}

void TddHttpServer::stop()
{
    if (!m_listener)
        return;
    writeLog("http server down\n");
    m_listener->close();
    delete m_listener;
    m_listener = nullptr;
}

quint16 TddHttpServer::port() const
{
    return m_listener ? m_listener->serverPort() : 0;
}

QByteArray TddHttpServer::logoutPage() const
{
    const CT1AppConfig *config = m_service.config();
    std::string page;
    processTemplatePartInString(page,
        QStringLiteral(":/tdd/tdd/tdd_logouthtml.xmt"),
        {{"crajsurl", config ? config->TDDWEBSERVER_URLPATH_CRAJS : CString()}},
        0);
    return QByteArray::fromStdString(page);
}

void TddHttpServer::dataReceived(QTcpSocket *socket, QByteArray arrData)
{
    try {
        const std::shared_ptr<TddRunState> run = m_service.run();
        const int progress = run ? run->progress() : 0;
        // A token is taken only while this run waits for the browser.
        const bool waiting = run && !run->ended() && progress >= 20 && progress < 40;

        Request request;
        const bool wellFormed = parseRequest(arrData, request);
        const bool get = wellFormed && request.method == "GET";
        // The sign-in page returns to the run's own address: a token path followed by its value.
        bool tokenPath = false;
        if (get && run) {
            const QByteArray key = run->callbackKey();
            for (const char *prefix : {"/taxdata/", "/TAXDATA/", "/expnoa/"}) {
                if (request.path.startsWith(prefix)
                    && sameSecret(request.path.mid(int(qstrlen(prefix))), key))
                    tokenPath = true;
            }
        }
        const bool logout = get && request.path == "/logout";
        const CT1AppConfig *config = m_service.config();
        const QByteArray stopWord = config ? config->TDDStopWord.toUtf8() : QByteArray();
        if (!tokenPath && !logout && !stopWord.isEmpty() && arrData.contains(stopWord))
            return;

        const int refused = wellFormed ? refusal(request, port()) : 400;
        if (refused != 0) {
            answer(socket, refused, "text/plain", refused == 403 ? "Forbidden" : "Bad request");
            return;
        }
        if (!tokenPath && !logout) {
            answer(socket, 400, "text/plain", "Bad request");
            return;
        }

        bool validToken = false;
        bool startWorker = false;
        if (tokenPath && request.query.startsWith("t=")) {
            const std::string token = request.query.mid(2).toStdString();
            validToken = TddWebService::isAcceptableToken(urlDecode(token));
            if (validToken && waiting && !m_service.isInQuery()) {
                m_service.postProgressMessage(25, 0);
                m_service.postProgressMessage(30, 0);
                m_service.webReturnSetTokenA(token);
                startWorker = m_service.tryEnterQuery();
            }
        }
        if (validToken)
            answer(socket, 200, "text/html", logoutPage());
        else
            answer(socket, 200, "text/plain", logout ? QByteArray(kLoggedOut) : kGreeting);

        if (startWorker) {
            m_service.postProgressMessage(40, 0);
            auto *worker = new ThreadTDDGetData(&m_service, nullptr);
            registerWorker(worker);
            worker->start(QThread::InheritPriority);
        }
    } catch (...) {
        writeLog("svr accept exception\n");
        m_service.postProgressMessage(1000, 0);
    }
}

void TddHttpServer::registerWorker(QThread *worker)
{
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    s_workers.removeAll(nullptr);
    s_workers.append(worker);
}

bool TddHttpServer::waitForWorkers(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    bool allDone = true;
    for (const QPointer<QThread> &worker : qAsConst(s_workers)) {
        if (worker && !worker->wait(deadline))
            allDone = false;
    }
    s_workers.removeAll(nullptr);
    return allDone;
}
