#pragma once

#include "QWebClient.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSslCertificate>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The HTTPS stand-in services of loopback_standin.py on 127.0.0.1, with a certificate authority
// made for this run that QWebClient is told to trust. Verification stays on.
class LoopbackTlsStandIn
{
public:
    // The e-signature stand-in checks "msg1" against this proof constant.
    static constexpr const char *kProofKey = "TESTPROOF0123456789ABCDE";

    LoopbackTlsStandIn()
        : LoopbackTlsStandIn(QStringLiteral("loopback_standin.py"),
            {QStringLiteral("--proof"), QString::fromLatin1(kProofKey)})
    { }

    // Another stand-in script of this folder; it is given --cert, --key and --record, then
    // arguments.
    LoopbackTlsStandIn(const QString &script, const QStringList &arguments)
    {
        const QString dir = m_dir.path();
        QFile ext(dir + "/server.ext");
        ext.open(QIODevice::WriteOnly);
        ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                  "extendedKeyUsage=serverAuth\n");
        ext.close();
        const QStringList curve {
            "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
        m_ready = openssl(QStringList {"req", "-x509"} + curve
                      + QStringList {"-keyout",
                          dir + "/ca.key",
                          "-out",
                          dir + "/ca.pem",
                          "-days",
                          "2",
                          "-subj",
                          "/CN=Quillora test CA",
                          "-addext",
                          "basicConstraints=critical,CA:TRUE",
                          "-addext",
                          "keyUsage=critical,keyCertSign,cRLSign"})
            && openssl(QStringList {"req"} + curve
                + QStringList {"-keyout",
                    dir + "/server.key",
                    "-out",
                    dir + "/server.csr",
                    "-subj",
                    "/CN=127.0.0.1"})
            && openssl({"x509",
                "-req",
                "-in",
                dir + "/server.csr",
                "-CA",
                dir + "/ca.pem",
                "-CAkey",
                dir + "/ca.key",
                "-CAcreateserial",
                "-out",
                dir + "/server.pem",
                "-days",
                "2",
                "-extfile",
                dir + "/server.ext"});
        if (!m_ready)
            return;
        m_server.start(QStringLiteral("python3"),
            QStringList {QStringLiteral(QUILLORA_TEST_SUPPORT_SOURCE_DIR "/") + script,
                "--cert",
                dir + "/server.pem",
                "--key",
                dir + "/server.key",
                "--record",
                recordPath()}
                + arguments);
        m_ready = m_server.waitForStarted() && m_server.waitForReadyRead(20000);
        const QByteArray line = m_server.readLine().trimmed();
        m_ready = m_ready && line.startsWith("PORT ");
        m_port = line.mid(5).toInt();
        QWebClient::setExtraCaCertificates(QSslCertificate::fromPath(dir + "/ca.pem"));
    }

    ~LoopbackTlsStandIn()
    {
        QWebClient::setExtraCaCertificates({});
        m_server.kill();
        m_server.waitForFinished();
    }

    bool ready() const { return m_ready && m_port > 0; }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    QString folder() const { return m_dir.path(); }

    // Every request received so far: method, path, headers and body.
    QList<QJsonObject> requests() const
    {
        QList<QJsonObject> all;
        QFile file(recordPath());
        if (file.open(QIODevice::ReadOnly)) {
            while (!file.atEnd()) {
                const QByteArray line = file.readLine().trimmed();
                if (!line.isEmpty())
                    all.append(QJsonDocument::fromJson(line).object());
            }
        }
        return all;
    }

private:
    QString recordPath() const { return m_dir.path() + "/requests.jsonl"; }

    static bool openssl(const QStringList &arguments)
    {
        QProcess process;
        process.start(QStringLiteral("openssl"), arguments);
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }

    QTemporaryDir m_dir;
    QProcess m_server;
    bool m_ready = false;
    int m_port = 0;
};
