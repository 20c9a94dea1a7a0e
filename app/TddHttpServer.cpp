#include "TddHttpServer.h"

#include "CT1AppConfig.h"
#include "DlgTDDProgressWait.h"
#include "Encodings.h"
#include "QServerSocket.h"
#include "TddRunState.h"
#include "TemplateFiller.h"
#include "ThreadTDDGetData.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QTcpSocket>

#include <stdexcept>

TddHttpServer *TddHttpServer::s_server = nullptr;
QList<QPointer<QThread>> TddHttpServer::s_workers;

namespace {
const char *const kGreeting = "Hello from Quillora 2023";
const char *const kLoggedOut = "You have logged out of CRA secure session!";

// The request line's parts; false when the line is not "METHOD target HTTP/version".
bool splitRequestLine(
    const QByteArray &request, QByteArray &method, QByteArray &path, QByteArray &query)
{
    int end = request.indexOf('\n');
    QByteArray line = (end < 0 ? request : request.left(end));
    if (line.endsWith('\r'))
        line.chop(1);
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() != 3 || !parts[2].startsWith("HTTP/") || parts[2].size() > 5 + 31)
        return false;
    method = parts[0];
    const int mark = parts[1].indexOf('?');
    path = mark < 0 ? parts[1] : parts[1].left(mark);
    query = mark < 0 ? QByteArray() : parts[1].mid(mark + 1);
    return true;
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

        QByteArray method;
        QByteArray path;
        QByteArray query;
        const bool wellFormed = splitRequestLine(arrData, method, path, query);
        const bool tokenPath = wellFormed && method == "GET"
            && (path == "/taxdata" || path == "/TAXDATA" || path == "/expnoa");
        bool validToken = false;
        bool startWorker = false;
        if (tokenPath && query.startsWith("t=")) {
            const std::string token = query.mid(2).toStdString();
            validToken = TddWebService::isAcceptableToken(urlDecode(token));
            if (validToken && waiting && !m_service.isInQuery()) {
                m_service.postProgressMessage(25, 0);
                m_service.postProgressMessage(30, 0);
                m_service.webReturnSetTokenA(token);
                startWorker = m_service.tryEnterQuery();
            }
        }
        const bool logout = wellFormed && path == "/logout";
        const CT1AppConfig *config = m_service.config();
        const QByteArray stopWord = config ? config->TDDStopWord.toUtf8() : QByteArray();
        if (!tokenPath && !logout && !stopWord.isEmpty() && arrData.contains(stopWord))
            return;

        QByteArray reply = "HTTP/1.0 200 OK\n";
        QByteArray body;
        if (validToken) {
            reply += "Content-Type: text/html\n";
            body = logoutPage();
        } else {
            reply += "Content-Type: text/plain\n";
            body = logout ? kLoggedOut : kGreeting;
        }
        reply += "Content-Length: " + QByteArray::number(body.size()) + "\n\n";
        socket->write(reply + body);
        socket->flush();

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
