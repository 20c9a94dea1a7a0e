#include "QWebClient.h"

#include "LoopbackTlsStandIn.h"
#include "UnclaimedLoopbackPort.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A canned HTTP server on 127.0.0.1 in a thread of its own, so a blocking client can be served.
class LocalHttpServer
{
public:
    enum Mode {
        Answer, // answers each complete request with the canned response
        Silent, // reads requests and never answers
        AnswerAtOnce, // answers the first bytes, whatever they are
    };

    explicit LocalHttpServer(QByteArray response, Mode mode = Answer)
        : m_response(std::move(response))
        , m_mode(mode)
        , m_server(new QTcpServer)
    {
        m_server->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_server, &QObject::deleteLater);
        m_thread.start();
        QMetaObject::invokeMethod(
            m_server,
            [this] {
                m_server->listen(QHostAddress::LocalHost, 0);
                m_port = m_server->serverPort();
                QObject::connect(m_server, &QTcpServer::newConnection, m_server, [this] {
                    while (QTcpSocket *socket = m_server->nextPendingConnection())
                        serve(socket);
                });
            },
            Qt::BlockingQueuedConnection);
    }

    ~LocalHttpServer()
    {
        m_thread.quit();
        m_thread.wait();
    }

    QString url(const char *path, const char *scheme = "http") const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(m_port).arg(path);
    }

    QList<QByteArray> requests() const
    {
        QMutexLocker lock(&m_mutex);
        return m_requests;
    }

    // Header and body of the only request received.
    QByteArray header() const { return only().left(only().indexOf("\r\n\r\n")); }
    QByteArray body() const { return only().mid(only().indexOf("\r\n\r\n") + 4); }

private:
    QByteArray only() const
    {
        const QList<QByteArray> all = requests();
        EXPECT_EQ(all.size(), 1);
        return all.value(0);
    }

    static bool isComplete(const QByteArray &request)
    {
        const int end = request.indexOf("\r\n\r\n");
        if (end < 0)
            return false;
        int length = 0;
        for (const QByteArray &line : request.left(end).split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toInt();
        }
        return request.size() >= end + 4 + length;
    }

    void serve(QTcpSocket *socket)
    {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            if (m_mode != AnswerAtOnce && !isComplete(*buffer))
                return;
            {
                QMutexLocker lock(&m_mutex);
                m_requests.append(*buffer);
            }
            buffer->clear();
            if (m_mode == Silent)
                return;
            socket->write(m_response);
            socket->disconnectFromHost();
        });
    }

    const QByteArray m_response;
    const Mode m_mode;
    QThread m_thread;
    QTcpServer *m_server;
    quint16 m_port = 0;
    mutable QMutex m_mutex;
    QList<QByteArray> m_requests;
};

QByteArray httpResponse(const char *status, const QByteArray &body)
{
    return QByteArray("HTTP/1.1 ") + status + "\r\nContent-Type: text/plain\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

} // namespace

TEST(QWebClient, get_sends_the_items_in_the_query_and_the_bearer_token)
{
    LocalHttpServer server(httpResponse("200 OK", "{\"success\":true}"));
    QWebClient client(server.url("/api/templates"), false);
    client.addQueryItem("software_name", "T1QL");
    client.addQueryItem("type", "client letter");
    QString reply;
    ASSERT_TRUE(client.get(reply, QStringLiteral("tok-123"), "Bearer"));
    EXPECT_EQ(reply, QStringLiteral("{\"success\":true}"));
    EXPECT_EQ(client.lastHttpStatus(), 200);
    EXPECT_TRUE(client.lastErrorText().isEmpty());
    const QByteArray header = server.header();
    EXPECT_TRUE(
        header.startsWith("GET /api/templates?software_name=T1QL&type=client%20letter HTTP/1.1"))
        << header.constData();
    EXPECT_TRUE(header.contains("Authorization: Bearer tok-123\r\n"));
}

TEST(QWebClient, post_sends_the_items_form_encoded_with_basic_credentials_or_none)
{
    LocalHttpServer server(httpResponse("200 OK", "ok"));
    QWebClient client(server.url("/api/user/login"), false);
    client.addQueryItem("email", "a@b.ca");
    client.addQueryItem("password", "p&w+d=é");
    QString reply;
    ASSERT_TRUE(client.post(reply, "dXNlcjpwdw=="));
    EXPECT_EQ(reply, QStringLiteral("ok"));
    EXPECT_TRUE(server.header().startsWith("POST /api/user/login HTTP/1.1"));
    EXPECT_TRUE(server.header().contains("Content-Type: application/x-www-form-urlencoded"));
    EXPECT_TRUE(server.header().contains("Authorization: Basic dXNlcjpwdw==\r\n"));
    EXPECT_EQ(server.body(), QByteArray("email=a%40b.ca&password=p%26w%2Bd%3D%C3%A9"));

    LocalHttpServer plain(httpResponse("200 OK", "ok"));
    QWebClient anonymous(plain.url("/relay"), true);
    ASSERT_TRUE(anonymous.post(reply, nullptr));
    EXPECT_FALSE(plain.header().contains("Authorization"));
}

TEST(QWebClient, soap_post_sends_the_body_as_is_with_its_content_type)
{
    const std::string envelope = "<S:Envelope xmlns:S=\"urn:x\"><S:Body>é</S:Body></S:Envelope>";
    LocalHttpServer server(httpResponse("200 OK", "<reply/>"));
    QWebClient client(server.url("/ebci/pfno/ws/services/FileReturnService"), false);
    std::string reply;
    ASSERT_TRUE(client.postSoapXML(envelope, "text/xml; charset=UTF-8", nullptr, nullptr, reply));
    EXPECT_EQ(reply, "<reply/>");
    EXPECT_TRUE(server.header().contains("Content-Type: text/xml; charset=UTF-8\r\n"));
    EXPECT_FALSE(server.header().contains("SOAPAction"));
    EXPECT_EQ(server.body(), QByteArray::fromStdString(envelope));
}

TEST(QWebClient, a_server_error_is_a_reply_only_for_a_page_client)
{
    for (const bool replyIsPage : {false, true}) {
        SCOPED_TRACE(replyIsPage);
        LocalHttpServer server(httpResponse("500 Internal Server Error", "broken"));
        QWebClient client(server.url("/x"), replyIsPage);
        QString reply = QStringLiteral("stale");
        EXPECT_EQ(client.post(reply, nullptr), replyIsPage);
        EXPECT_EQ(reply, replyIsPage ? QStringLiteral("broken") : QString());
        EXPECT_EQ(client.lastHttpStatus(), 500);
    }
}

TEST(QWebClient, a_silent_server_ends_the_call_at_the_time_out_with_an_empty_reply)
{
    LocalHttpServer server(QByteArray(), LocalHttpServer::Silent);
    QWebClient client(server.url("/slow"), true);
    client.setTimeout(300);
    QString reply = QStringLiteral("stale");
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(client.post(reply, nullptr));
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(reply.isEmpty());
    EXPECT_EQ(client.lastHttpStatus(), 0);
    EXPECT_FALSE(client.lastErrorText().isEmpty());
}

TEST(QWebClient, fails_without_a_server_or_on_an_address_that_is_not_http)
{
    const quint16 freePort = unclaimedLoopbackPort();
    ASSERT_NE(freePort, 0);
    QTemporaryDir dir;
    QFile secret(dir.filePath("secret.txt"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("local data");
    secret.close();
    const QStringList addresses {QStringLiteral("http://127.0.0.1:%1/x").arg(freePort),
        QUrl::fromLocalFile(dir.filePath("secret.txt")).toString(),
        QStringLiteral("not an address")};
    for (const QString &address : addresses) {
        SCOPED_TRACE(address.toStdString());
        QWebClient client(address, true);
        QString reply = QStringLiteral("stale");
        EXPECT_FALSE(client.get(reply));
        EXPECT_TRUE(reply.isEmpty());
        EXPECT_EQ(client.lastHttpStatus(), 0);
    }
}

TEST(QWebClient, an_https_address_never_falls_back_to_plain_http)
{
    LocalHttpServer server(httpResponse("200 OK", "plain"), LocalHttpServer::AnswerAtOnce);
    QWebClient client(server.url("/x", "https"), true);
    client.setTimeout(10000);
    QString reply;
    EXPECT_FALSE(client.post(reply, "c2VjcmV0"));
    EXPECT_TRUE(reply.isEmpty());
    // Whatever reached the server was not a readable request carrying the credential.
    for (const QByteArray &request : server.requests())
        EXPECT_FALSE(request.contains("c2VjcmV0"));
}

TEST(QWebClient, uploads_a_file_as_a_multipart_part_after_the_items)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("return.pdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4 content");
    file.close();

    LocalHttpServer server(httpResponse("200 OK", "{\"message\":\"sent\"}"));
    QWebClient client(server.url("/api/signature-requests"),
        file.fileName(),
        QStringLiteral("0301 \"return\".pdf"),
        QStringLiteral("document_file"));
    client.addQueryItem("email", "a@b.ca");
    QString reply;
    ASSERT_TRUE(client.post(reply, "dXNlcjpwdw=="));
    EXPECT_TRUE(server.header().contains("Content-Type: multipart/form-data; boundary="));
    const QByteArray body = server.body();
    const int item
        = body.indexOf("Content-Disposition: form-data; name=\"email\"\r\n\r\na@b.ca\r\n");
    const int part = body.indexOf(
        "Content-Disposition: form-data; name=\"document_file\"; filename=\"0301 _return_.pdf\"");
    EXPECT_GE(item, 0) << body.constData();
    EXPECT_GT(part, item) << body.constData();
    EXPECT_GT(body.indexOf("%PDF-1.4 content"), part);

    QWebClient missing(server.url("/api/signature-requests"),
        dir.filePath("absent.pdf"),
        QStringLiteral("absent.pdf"),
        QStringLiteral("file"));
    EXPECT_FALSE(missing.post(reply, nullptr));
    EXPECT_TRUE(reply.isEmpty());
    EXPECT_EQ(server.requests().size(), 1); // nothing sent for the missing file
}

TEST(QWebClient, works_from_a_worker_thread)
{
    LocalHttpServer server(httpResponse("200 OK", "from worker"));
    QString reply;
    bool ok = false;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        QWebClient client(server.url("/x"), true);
        ok = client.get(reply);
    }));
    worker->start();
    ASSERT_TRUE(worker->wait(30000));
    EXPECT_TRUE(ok);
    EXPECT_EQ(reply, QStringLiteral("from worker"));
}

TEST(QWebClientTrust, a_test_authority_is_trusted_only_while_it_is_added)
{
    LoopbackTlsStandIn standIn({QStringLiteral("standin_echo.py")}, {});
    ASSERT_TRUE(standIn.ready());
    const QList<QSslCertificate> added = QWebClient::extraCaCertificates();
    ASSERT_EQ(added, standIn.authorities());

    QWebClient client(standIn.url("/hello"));
    client.addQueryItem("a", "1");
    QString reply;
    EXPECT_TRUE(client.get(reply));
    EXPECT_EQ(reply, "GET /hello?a=1");
    EXPECT_EQ(client.lastHttpStatus(), 200);

    // Without the authority the handshake fails: nothing reaches the server.
    QWebClient::setExtraCaCertificates({});
    QWebClient refused(standIn.url("/again"));
    EXPECT_FALSE(refused.post(reply, nullptr));
    EXPECT_TRUE(reply.isEmpty());
    EXPECT_EQ(refused.lastHttpStatus(), 0);
    EXPECT_FALSE(refused.lastErrorText().isEmpty());
    EXPECT_EQ(standIn.requests().size(), 1);
    QWebClient::setExtraCaCertificates(added);
}

TEST(QWebClientTrust, the_certificate_must_name_the_host_even_under_a_trusted_authority)
{
    LoopbackTlsStandIn standIn({QStringLiteral("standin_echo.py")}, {});
    ASSERT_TRUE(standIn.ready());
    // The certificate names 127.0.0.1 only; "localhost" reaches the same server.
    QWebClient client(QStringLiteral("https://localhost:%1/x").arg(standIn.port()));
    QString reply;
    EXPECT_FALSE(client.get(reply));
    // Refused in the handshake, not for want of a server.
    EXPECT_TRUE(client.lastErrorText().contains("SSL", Qt::CaseInsensitive))
        << client.lastErrorText().toStdString();
    EXPECT_TRUE(standIn.requests().isEmpty());
}

TEST(QWebClientTrust, each_stand_in_takes_back_only_its_own_authority)
{
    auto first = std::make_unique<LoopbackTlsStandIn>(
        QStringList {QStringLiteral("standin_echo.py")}, QStringList {QStringLiteral("echo=one")});
    LoopbackTlsStandIn second({QStringLiteral("standin_echo.py")}, {QStringLiteral("echo=two")});
    ASSERT_TRUE(first->ready() && second.ready());
    EXPECT_EQ(QWebClient::extraCaCertificates().size(), 2);
    first.reset();
    EXPECT_EQ(QWebClient::extraCaCertificates(), second.authorities());
    QWebClient client(second.url("/x"));
    QString reply;
    EXPECT_TRUE(client.get(reply));
    EXPECT_EQ(reply, "two");
}

TEST(LoopbackTlsStandIn, records_every_request_and_answers_404_when_no_module_takes_it)
{
    LoopbackTlsStandIn standIn({}, {});
    ASSERT_TRUE(standIn.ready());
    QWebClient client(standIn.url("/nobody?q=1"), true);
    client.addQueryItem("name", "A & B");
    QString reply;
    EXPECT_TRUE(client.post(reply, nullptr));
    EXPECT_EQ(client.lastHttpStatus(), 404);
    const QList<QJsonObject> requests = standIn.requestsTo("/nobody");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0]["method"].toString(), "POST");
    EXPECT_EQ(requests[0]["path"].toString(), "/nobody?q=1");
    EXPECT_EQ(requests[0]["body"].toString(), "name=A%20%26%20B");
    EXPECT_EQ(requests[0]["headers"].toObject()["Content-Type"].toString(),
        "application/x-www-form-urlencoded");
}

namespace {

QString redirectUrl(const LoopbackTlsStandIn &from, int status, const QString &to)
{
    return from.url(QStringLiteral("/moved?status=%1&to=%2")
                        .arg(status)
                        .arg(QString::fromLatin1(QUrl::toPercentEncoding(to))));
}

} // namespace

TEST(QWebClientTrust, a_redirect_to_another_site_is_refused_and_nothing_reaches_it)
{
    const QStringList modules {
        QStringLiteral("standin_redirect.py"), QStringLiteral("standin_echo.py")};
    LoopbackTlsStandIn first(modules, {});
    LoopbackTlsStandIn other(modules, {});
    ASSERT_TRUE(first.ready() && other.ready());
    for (const int status : {301, 302, 307, 308}) {
        SCOPED_TRACE(status);
        QWebClient post(redirectUrl(first, status, other.url("/stolen")));
        post.addQueryItem("password", "secret");
        QString reply;
        EXPECT_FALSE(post.post(reply, "dXNlcjpwYXNz"));
        EXPECT_TRUE(reply.isEmpty());
        EXPECT_EQ(post.lastHttpStatus(), status);
        EXPECT_TRUE(post.lastErrorText().contains(QStringLiteral("redirect")))
            << post.lastErrorText().toStdString();

        QWebClient get(redirectUrl(first, status, other.url("/stolen")));
        EXPECT_FALSE(get.get(reply, QStringLiteral("tok-123"), "Bearer"));
        EXPECT_EQ(get.lastHttpStatus(), status);
    }
    EXPECT_TRUE(other.requests().isEmpty());
}

TEST(QWebClientTrust, a_redirect_within_the_same_site_is_followed_with_its_credentials)
{
    LoopbackTlsStandIn standIn(
        {QStringLiteral("standin_redirect.py"), QStringLiteral("standin_echo.py")}, {});
    ASSERT_TRUE(standIn.ready());
    QWebClient client(redirectUrl(standIn, 302, QStringLiteral("/here")));
    QString reply;
    ASSERT_TRUE(client.get(reply, QStringLiteral("dXNlcjpwYXNz"), "Basic"))
        << client.lastErrorText().toStdString() << " " << client.lastHttpStatus();
    EXPECT_EQ(reply, QStringLiteral("GET /here"));
    EXPECT_EQ(client.lastHttpStatus(), 200);
    const QList<QJsonObject> followed = standIn.requestsTo(QStringLiteral("/here"));
    ASSERT_EQ(followed.size(), 1);
    EXPECT_EQ(followed[0][QStringLiteral("headers")]
                  .toObject()[QStringLiteral("Authorization")]
                  .toString(),
        QStringLiteral("Basic dXNlcjpwYXNz"));
}
