#include "TddHttpServer.h"

#include "TddRunState.h"
#include "TddTestEnvironment.h"

#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Sends one request to the listener and collects everything until the connection closes.
QByteArray exchange(quint16 port, const QByteArray &request, int waitMs = 3000)
{
    QTcpSocket socket;
    QByteArray received;
    QEventLoop loop;
    QObject::connect(&socket, &QTcpSocket::connected, [&] { socket.write(request); });
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { received += socket.readAll(); });
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    socket.connectToHost(QHostAddress::LocalHost, port);
    loop.exec();
    received += socket.readAll();
    return received;
}

void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A data service that takes connections and never answers until told to drop them.
class SilentService : public QTcpServer
{
public:
    SilentService()
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                held.append(socket);
        });
    }
    void dropAll()
    {
        for (QTcpSocket *socket : held)
            socket->abort();
    }
    QList<QTcpSocket *> held;
};

class TddListener : public ::testing::Test
{
protected:
    void SetUp() override
    {
        env.writeKeyFile(QStringLiteral("TDDWEBSERVICE_HOST=127.0.0.1:%1\nTDDStopWord=%2\n")
                             .arg(service.serverPort())
                             .arg(stopWord));
        QSqlDatabase db;
        server = TddHttpServer::getInstance(db, nullptr);
        server->service().setEnvironment(&env.config, env.runFolder(), env.dbFile());
        server->service().setForWhich("2023", 1);
        run = std::make_shared<TddRunState>(1, std::vector<std::string> {"046454286"});
        run->post(20, 0);
        server->service().setRun(run);
        server->startAndListen(0);
        ASSERT_TRUE(server->isRunning());
    }
    void TearDown() override
    {
        run->end();
        service.dropAll();
        EXPECT_TRUE(TddHttpServer::waitForWorkers(10000));
        server->stop();
        server->setProgressDlg(nullptr);
    }
    QByteArray ask(const QByteArray &requestLine)
    {
        return exchange(server->port(), requestLine + "\r\nHost: localhost\r\n\r\n");
    }

    QString stopWord = QStringLiteral("quitabc1234");
    SilentService service;
    TddTestEnvironment env;
    TddHttpServer *server = nullptr;
    std::shared_ptr<TddRunState> run;
};

QByteArray page(const QByteArray &type, const QByteArray &body)
{
    return "HTTP/1.0 200 OK\nContent-Type: " + type
        + "\nContent-Length: " + QByteArray::number(body.size()) + "\n\n" + body;
}

} // namespace

TEST_F(TddListener, answers_by_request_line_with_lf_only_headers)
{
    struct Case
    {
        QByteArray request;
        QByteArray reply;
    };
    const Case cases[] = {
        {"GET /taxdata?t=abc HTTP/1.1", page("text/plain", "Hello from Quillora 2023")},
        {"GET /logout HTTP/1.1", page("text/plain", "You have logged out of CRA secure session!")},
        {"GET /favicon.ico HTTP/1.1", page("text/plain", "Hello from Quillora 2023")},
        {"GET /taxdata?t=ab%3Ccdefg HTTP/1.1", page("text/plain", "Hello from Quillora 2023")},
        {"GET /quitabc1234 HTTP/1.1", QByteArray()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ask(c.request), c.reply) << c.request.constData();
    EXPECT_EQ(page("text/plain", "Hello from Quillora 2023").count("Content-Length: 24"), 1);
    // None of these is a callback: the run still waits for its browser.
    EXPECT_EQ(run->progress(), 20);
    EXPECT_FALSE(server->service().isInQuery());
}

TEST_F(TddListener, a_valid_callback_gets_the_page_and_starts_one_data_worker)
{
    const QByteArray first = ask("GET /taxdata?t=abc%2Bdef HTTP/1.1");
    const QByteArray logout = server->logoutPage();
    EXPECT_TRUE(logout.contains("src=\"https://"));
    EXPECT_EQ(first, page("text/html", logout));
    EXPECT_EQ(server->service().tokenA(), "abc+def");
    EXPECT_TRUE(server->service().isInQuery());
    EXPECT_GE(run->progress(), 40);
    spin(500);
    // A second callback while the worker polls: the page again, no second worker.
    EXPECT_EQ(ask("GET /TAXDATA?t=zzzzzzzz HTTP/1.1"), page("text/html", logout));
    spin(500);
    EXPECT_EQ(service.held.size(), 1);
    EXPECT_EQ(server->service().tokenA(), "abc+def");
}

TEST_F(TddListener, an_oversize_request_gets_no_answer)
{
    EXPECT_TRUE(ask("GET /taxdata?t=" + QByteArray(70 * 1024, 'a') + " HTTP/1.1").isEmpty());
    EXPECT_EQ(run->progress(), 20);
}

TEST_F(TddListener, no_token_is_taken_when_no_run_waits)
{
    run->post(10, 0); // not yet sent to the browser
    TddRunState early(1, {});
    auto notWaiting = std::make_shared<TddRunState>(1, std::vector<std::string> {});
    notWaiting->post(15, 0);
    server->service().setRun(notWaiting);
    ask("GET /expnoa?t=abcdefgh HTTP/1.1");
    EXPECT_FALSE(server->service().isInQuery());
    EXPECT_EQ(notWaiting->progress(), 15);
    server->service().setRun(run);
}
