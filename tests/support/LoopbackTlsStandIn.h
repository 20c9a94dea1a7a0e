#pragma once

#include "QWebClient.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSslCertificate>
#include <QStringList>
#include <QTemporaryDir>

// HTTPS stand-in services on 127.0.0.1 for the web clients' tests (loopback_standin.py): a
// certificate authority and a server certificate for 127.0.0.1 are made for this run with
// openssl, and QWebClient is told to trust that authority for as long as the stand-in lives.
// Verification itself stays on.
//
// What the server answers comes from scenario modules, Python files of this folder (or given by
// absolute path) that the server tries in order; each picks its scenario from the request. The
// server records every request it receives; requests() reads them back.
class LoopbackTlsStandIn
{
public:
    // The e-signature module checks "msg1" against this proof constant (option "proof").
    static constexpr const char *kProofKey = "TESTPROOF0123456789ABCDE";

    // The filing and e-signature services by default; options are NAME=VALUE texts the modules
    // read.
    explicit LoopbackTlsStandIn(const QStringList &modules
        = {QStringLiteral("standin_netfile.py"), QStringLiteral("standin_esign.py")},
        const QStringList &options = {QStringLiteral("proof=") + QLatin1String(kProofKey)})
    {
        m_ready = m_dir.isValid() && makeCertificates();
        if (!m_ready)
            return;
        QStringList arguments {
            QStringLiteral(QUILLORA_TEST_SUPPORT_SOURCE_DIR "/loopback_standin.py"),
            QStringLiteral("--cert"),
            path("server.pem"),
            QStringLiteral("--key"),
            path("server.key"),
            QStringLiteral("--record"),
            recordPath()};
        for (const QString &module : modules) {
            arguments << QStringLiteral("--module")
                      << (QFileInfo(module).isAbsolute()
                                 ? module
                                 : QStringLiteral(QUILLORA_TEST_SUPPORT_SOURCE_DIR "/") + module);
        }
        for (const QString &option : options)
            arguments << QStringLiteral("--set") << option;
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(QStringLiteral("python3"), arguments);
        m_ready = m_server.waitForStarted() && m_server.waitForReadyRead(20000);
        const QByteArray line = m_server.readLine().trimmed();
        m_ready = m_ready && line.startsWith("PORT ");
        m_port = line.mid(5).toInt();
        m_authorities = QSslCertificate::fromPath(path("ca.pem"));
        QWebClient::setExtraCaCertificates(QWebClient::extraCaCertificates() + m_authorities);
    }

    ~LoopbackTlsStandIn()
    {
        // Only this stand-in's authority goes: another stand-in may still be running.
        QList<QSslCertificate> trusted = QWebClient::extraCaCertificates();
        for (const QSslCertificate &authority : m_authorities)
            trusted.removeAll(authority);
        QWebClient::setExtraCaCertificates(trusted);
        if (m_server.state() != QProcess::NotRunning) {
            // Closing its input stops the server; kill it if it does not.
            m_server.closeWriteChannel();
            if (!m_server.waitForFinished(5000)) {
                m_server.kill();
                m_server.waitForFinished();
            }
        }
    }

    LoopbackTlsStandIn(const LoopbackTlsStandIn &) = delete;
    LoopbackTlsStandIn &operator=(const LoopbackTlsStandIn &) = delete;

    bool ready() const { return m_ready && m_port > 0; }
    // host[:port] as the program's server settings hold it.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    QString url(const QString &path) const { return QStringLiteral("https://") + host() + path; }
    int port() const { return m_port; }
    QString folder() const { return m_dir.path(); }
    // The authority made for this run, for a client that does not go through QWebClient.
    const QList<QSslCertificate> &authorities() const { return m_authorities; }

    // Every request received so far, oldest first: "method", "path" (with its query),
    // "headers" (name to value) and "body" (UTF-8 text).
    QList<QJsonObject> requests() const { return readJsonLines(recordPath()); }

    // The JSON objects of a file of one object a line, such as a module's own record.
    static QList<QJsonObject> readJsonLines(const QString &path)
    {
        QList<QJsonObject> all;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            while (!file.atEnd()) {
                const QByteArray line = file.readLine().trimmed();
                if (!line.isEmpty())
                    all.append(QJsonDocument::fromJson(line).object());
            }
        }
        return all;
    }

    // The requests whose path starts with pathStart.
    QList<QJsonObject> requestsTo(const QString &pathStart) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject &request : requests()) {
            if (request[QStringLiteral("path")].toString().startsWith(pathStart))
                found << request;
        }
        return found;
    }

private:
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
    QString recordPath() const { return path("requests.jsonl"); }

    bool makeCertificates() const
    {
        QFile ext(path("server.ext"));
        if (!ext.open(QIODevice::WriteOnly))
            return false;
        ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                  "extendedKeyUsage=serverAuth\n");
        ext.close();
        const QStringList curve {QStringLiteral("-newkey"),
            QStringLiteral("ec"),
            QStringLiteral("-pkeyopt"),
            QStringLiteral("ec_paramgen_curve:prime256v1"),
            QStringLiteral("-nodes")};
        return openssl(QStringList {QStringLiteral("req"), QStringLiteral("-x509")} + curve
                   + QStringList {QStringLiteral("-keyout"),
                       path("ca.key"),
                       QStringLiteral("-out"),
                       path("ca.pem"),
                       QStringLiteral("-days"),
                       QStringLiteral("2"),
                       QStringLiteral("-subj"),
                       QStringLiteral("/CN=Quillora test CA"),
                       QStringLiteral("-addext"),
                       QStringLiteral("basicConstraints=critical,CA:TRUE"),
                       QStringLiteral("-addext"),
                       QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")})
            && openssl(QStringList {QStringLiteral("req")} + curve
                + QStringList {QStringLiteral("-keyout"),
                    path("server.key"),
                    QStringLiteral("-out"),
                    path("server.csr"),
                    QStringLiteral("-subj"),
                    QStringLiteral("/CN=127.0.0.1")})
            && openssl({QStringLiteral("x509"),
                QStringLiteral("-req"),
                QStringLiteral("-in"),
                path("server.csr"),
                QStringLiteral("-CA"),
                path("ca.pem"),
                QStringLiteral("-CAkey"),
                path("ca.key"),
                QStringLiteral("-CAcreateserial"),
                QStringLiteral("-out"),
                path("server.pem"),
                QStringLiteral("-days"),
                QStringLiteral("2"),
                QStringLiteral("-extfile"),
                path("server.ext")});
    }

    static bool openssl(const QStringList &arguments)
    {
        QProcess process;
        process.start(QStringLiteral("openssl"), arguments);
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }

    QTemporaryDir m_dir;
    QProcess m_server;
    QList<QSslCertificate> m_authorities;
    bool m_ready = false;
    int m_port = 0;
};
