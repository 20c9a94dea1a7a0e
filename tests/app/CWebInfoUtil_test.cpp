// The information query of the product web site, the new-version message and the e-signature
// proof text.
#include "CWebInfoUtil.h"

#include "CT1AppConfig.h"
#include "TabWndApp.h"
#include "_formPennaroServiceMsg1.h"

#include <QMutex>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One canned HTTP answer per connection from a thread of its own, so the blocking client can be
// served; keeps the request bodies.
class CannedHttpServer
{
public:
    explicit CannedHttpServer(const QByteArray &body)
        : m_server(new QTcpServer)
    {
        m_response = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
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
    ~CannedHttpServer()
    {
        m_thread.quit();
        m_thread.wait();
    }

    QString url() const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(CWebInfoUtil::scriptPath());
    }
    QByteArray lastRequest() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lastRequest;
    }

private:
    void serve(QTcpSocket *socket)
    {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const int end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const int at = buffer->toLower().indexOf("content-length:");
            const int length = at < 0
                ? 0
                : buffer->mid(at + 15, buffer->indexOf('\r', at) - at - 15).trimmed().toInt();
            if (buffer->size() < end + 4 + length)
                return;
            {
                QMutexLocker lock(&m_mutex);
                m_lastRequest = *buffer;
            }
            socket->write(m_response);
            socket->disconnectFromHost();
        });
    }

    QByteArray m_response;
    QThread m_thread;
    QTcpServer *m_server;
    quint16 m_port = 0;
    mutable QMutex m_mutex;
    QByteArray m_lastRequest;
};

} // namespace

TEST(CWebInfoUtil, reads_the_status_and_the_word_of_a_reply)
{
    struct Row
    {
        const char *reply;
        int status;
        const char *word;
    };
    const Row rows[] = {
        {"200 20240301", 200, "20240301"},
        {"  201   x\n", 201, "x"},
        {"198 x", 198, "x"},
        {"-5 down", -5, "down"},
        {"404", 404, ""},
        {"<html>not found</html>", -1, ""},
        {"", -1, ""},
        // A long word is taken whole.
        {"200 abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz tail",
            200,
            "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz"},
    };
    for (const Row &row : rows) {
        QString word;
        EXPECT_EQ(CWebInfoUtil::parseReply(QString::fromUtf8(row.reply), word), row.status)
            << row.reply;
        EXPECT_EQ(word, QString::fromUtf8(row.word)) << row.reply;
    }
}

TEST(CWebInfoUtil, posts_both_keywords_and_keeps_the_word_only_for_status_199_to_201)
{
    struct Row
    {
        const char *reply;
        int status;
        const char *info; // "kept" when the earlier value must stay
    };
    const Row rows[] = {
        {"200 20240301", 200, "20240301"},
        {"201 x", 201, "x"},
        {"199 y", 199, "y"},
        {"198 x", 198, "kept"},
        {"404 20250101", 404, "kept"},
        {"oops", -1, "kept"},
    };
    for (const Row &row : rows) {
        CannedHttpServer server(row.reply);
        CWebInfoUtil util(server.url());
        CString info = "kept";
        EXPECT_EQ(util.getInfoByTwoKeyWords("QT1NonResi-2023", "latest", info), row.status);
        EXPECT_EQ(info.toQString(), QString::fromUtf8(row.info)) << row.reply;
        const QByteArray request = server.lastRequest();
        EXPECT_TRUE(request.startsWith("POST /phpproj/vexlo/info/quillorainfo.php "))
            << request.constData();
        EXPECT_TRUE(request.endsWith("kw1=QT1NonResi-2023&kw2=latest")) << request.constData();
    }
}

TEST(CWebInfoUtil, no_server_gives_minus_one_and_leaves_the_info)
{
    quint16 port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    CWebInfoUtil util(QStringLiteral("http://127.0.0.1:%1/x").arg(port));
    CString info = "kept";
    EXPECT_EQ(util.getInfoByTwoKeyWords("a", "b", info), -1);
    EXPECT_EQ(info.toQString(), QStringLiteral("kept"));
}

TEST(CWebInfoUtil, only_a_later_release_date_makes_the_new_version_message)
{
    EXPECT_EQ(TabWndApp::newVersionText(QStringLiteral("20240229"), QStringLiteral("quillora.ca")),
        QStringLiteral("There is a new version of Quillora 2023. You can go to quillora.ca to "
                       "download/install it again."));
    for (const char *date : {"20240228", "20240227", "2023", ""})
        EXPECT_TRUE(
            TabWndApp::newVersionText(QString::fromLatin1(date), QStringLiteral("q.ca")).isEmpty())
            << date;
}

TEST(CWebInfoUtil, the_proof_text_joins_ids_form_text_and_the_configured_constant)
{
    const CT1AppConfig config;
    CString out;
    _formPennaroServiceMsg1("FLNGRCD", CString("T1135"), CString(), out);
    EXPECT_EQ(out.toQString(),
        QStringLiteral("T1QL2023FLNGRCDT1QL2023_T1135") + config.PennaroProofKey.toQString());
    _formPennaroServiceMsg1("DOCDELI", CString("T1GEN"), CString("abc"), out);
    EXPECT_EQ(out.toQString(),
        QStringLiteral("T1QL2023DOCDELIT1QL2023_T1GENabc") + config.PennaroProofKey.toQString());
}
