// The support upload over TLS against a loopback server with a certificate made for the test:
// a server the program trusts receives the four fields; one it does not trust receives nothing.
#include "SupportFileUpload.h"

#include "TabWndApp.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A certificate authority and a server certificate for 127.0.0.1 signed by it.
struct TestCertificates
{
    bool make(const QString &folder)
    {
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        if (openssl.isEmpty())
            return false;
        const auto run = [&](const QStringList &arguments) {
            QProcess process;
            process.setWorkingDirectory(folder);
            process.start(openssl, arguments);
            return process.waitForFinished(30000) && process.exitCode() == 0;
        };
        QFile ext(folder + QStringLiteral("/san.ext"));
        if (!ext.open(QIODevice::WriteOnly))
            return false;
        ext.write("subjectAltName=IP:127.0.0.1\n");
        ext.close();
        const bool made = run({"req",
                              "-x509",
                              "-newkey",
                              "rsa:2048",
                              "-nodes",
                              "-days",
                              "1",
                              "-subj",
                              "/CN=Test CA",
                              "-keyout",
                              "ca.key",
                              "-out",
                              "ca.pem"})
            && run({"req",
                "-newkey",
                "rsa:2048",
                "-nodes",
                "-subj",
                "/CN=127.0.0.1",
                "-keyout",
                "server.key",
                "-out",
                "server.csr"})
            && run({"x509",
                "-req",
                "-in",
                "server.csr",
                "-CA",
                "ca.pem",
                "-CAkey",
                "ca.key",
                "-CAcreateserial",
                "-days",
                "1",
                "-extfile",
                "san.ext",
                "-out",
                "server.pem"});
        if (!made)
            return false;
        ca = QSslCertificate::fromPath(folder + QStringLiteral("/ca.pem"));
        const QList<QSslCertificate> own
            = QSslCertificate::fromPath(folder + QStringLiteral("/server.pem"));
        QFile keyFile(folder + QStringLiteral("/server.key"));
        if (own.isEmpty() || ca.isEmpty() || !keyFile.open(QIODevice::ReadOnly))
            return false;
        certificate = own.front();
        key = QSslKey(keyFile.readAll(), QSsl::Rsa);
        return !key.isNull();
    }
    QList<QSslCertificate> ca;
    QSslCertificate certificate;
    QSslKey key;
};

class TlsServer : public QTcpServer
{
public:
    TlsServer(const TestCertificates &certificates, QMutex &mutex, QList<QByteArray> &requests)
        : m_certificates(certificates)
        , m_mutex(mutex)
        , m_requests(requests)
    { }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(m_certificates.certificate);
        socket->setPrivateKey(m_certificates.key);
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const int end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            int length = 0;
            for (const QByteArray &line : buffer->left(end).split('\n')) {
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toInt();
            }
            if (buffer->size() < end + 4 + length)
                return;
            {
                QMutexLocker lock(&m_mutex);
                m_requests.append(*buffer);
            }
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
            socket->disconnectFromHost();
        });
        socket->startServerEncryption();
    }

private:
    const TestCertificates &m_certificates;
    QMutex &m_mutex;
    QList<QByteArray> &m_requests;
};

class SupportFileUploadTls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QSslSocket::supportsSsl() || !certificates.make(dir.path()))
            GTEST_SKIP() << "no TLS or no openssl here";
        file = dir.filePath(QStringLiteral("ann.r23"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("RETURN-BYTES");
        out.close();
        server = new TlsServer(certificates, mutex, requests);
        server->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, server, &QObject::deleteLater);
        thread.start();
        QMetaObject::invokeMethod(
            server,
            [this] {
                server->listen(QHostAddress::LocalHost, 0);
                port = server->serverPort();
            },
            Qt::BlockingQueuedConnection);
        previous = QSslConfiguration::defaultConfiguration();
    }
    void TearDown() override
    {
        QSslConfiguration::setDefaultConfiguration(previous);
        thread.quit();
        thread.wait();
    }
    QString url() const
    {
        return QStringLiteral("https://127.0.0.1:%1/php/fileupload2.php").arg(port);
    }
    QList<QByteArray> received()
    {
        QMutexLocker lock(&mutex);
        return requests;
    }

    QTemporaryDir dir;
    TestCertificates certificates;
    QString file;
    QMutex mutex;
    QList<QByteArray> requests;
    TlsServer *server = nullptr;
    QThread thread;
    quint16 port = 0;
    QSslConfiguration previous;
};

TEST_F(SupportFileUploadTls, a_trusted_server_receives_the_four_fields)
{
    QSslConfiguration trusting = previous;
    trusting.setCaCertificates(certificates.ca);
    QSslConfiguration::setDefaultConfiguration(trusting);
    TabWndApp::s_appTitle = QStringLiteral("Quillora 2023 for NetFile");
    const QDateTime now(QDate(2024, 12, 31), QTime(23, 59));
    ASSERT_TRUE(SupportFileUpload::send(
        url(), file, QStringLiteral("Ann@Example.online"), QStringLiteral("help"), now));
    const QList<QByteArray> got = received();
    ASSERT_EQ(got.size(), 1);
    const QByteArray &request = got.front();
    EXPECT_TRUE(request.startsWith("POST /php/fileupload2.php "));
    EXPECT_TRUE(request.contains("filename=\"12312359-ann.r23\""));
    EXPECT_TRUE(request.contains("RETURN-BYTES"));
    EXPECT_TRUE(request.contains("Ann@Example.online"));
    EXPECT_TRUE(request.contains("Quillora 2023 for NetFile special\nhelp"));
    EXPECT_TRUE(request.contains("name=\"path\"\r\n\r\nann.r23\r\n"));
    EXPECT_FALSE(request.contains(dir.path().toUtf8()));
}

TEST_F(SupportFileUploadTls, a_server_without_a_trusted_certificate_receives_nothing)
{
    EXPECT_FALSE(
        SupportFileUpload::send(url(), file, QStringLiteral("ann@example.com"), QString()));
    EXPECT_TRUE(received().isEmpty());
}

} // namespace
