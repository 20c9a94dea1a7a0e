#pragma once

#include "CString.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QString>

#include <string>

class QNetworkRequest;

// A blocking HTTP(S) client for one request: the call waits in a local event loop until the
// exchange ends or the time-out passes. Usable from worker threads: every call builds its own
// network manager in the calling thread. TLS is always verified and errors are never ignored.
// A redirect is followed only to the same scheme, host and port, as the credentials and the body
// go with it; any other ends the call with the redirect's status.
class QWebClient
{
public:
    // replyIsPage: the reply is a page (HTML or text), so an answer with a non-2xx status still
    // counts as a reply. Otherwise only a 2xx answer does.
    explicit QWebClient(const QString &url, bool replyIsPage = false);
    // A multipart upload: the local file goes in the part fieldName under the file name
    // uploadName, the query items as text parts before it.
    QWebClient(const QString &url,
        const QString &localFile,
        const QString &uploadName,
        const QString &fieldName);

    QWebClient(const QWebClient &) = delete;
    QWebClient &operator=(const QWebClient &) = delete;

    // A named value: the form body of post, the URL query of get.
    void addQueryItem(const QString &name, const QString &value);

    // Each call returns true when a reply came; otherwise the reply is left empty.
    // basicCredential: the Base64 "user:password" text sent under the scheme "Basic", or null.
    bool post(QString &reply, const char *basicCredential);
    // credential sent under the given scheme ("Bearer"); an empty credential sends none.
    bool post(QString &reply, const QString &credential, const char *scheme);
    bool get(QString &reply, const QString &credential = QString(), const char *scheme = nullptr);

    // Posts body as is with the given content type; soapAction and basicCredential may be null.
    bool postSoapXML(const CString &body,
        const char *contentType,
        const char *soapAction,
        const char *basicCredential,
        std::string &reply);
    bool postSoapXML(const CString &body,
        const char *contentType,
        const char *soapAction,
        const char *basicCredential,
        QString &reply);
    bool postSoapXML(const CString &body,
        const char *contentType,
        const char *soapAction,
        const char *basicCredential,
        CString &reply);

    // For tests: certificate authorities trusted besides the system's, so a stand-in server on
    // the loopback is verified like any other. Verification itself is never relaxed.
    // Replaces the whole list; an empty list leaves only the system's authorities.
    static void setExtraCaCertificates(const QList<QSslCertificate> &certificates);
    static QList<QSslCertificate> extraCaCertificates();

    void setTimeout(int milliseconds) { m_nTimeoutMs = milliseconds; }
    int timeout() const { return m_nTimeoutMs; }
    // The HTTP status of the last call, 0 when no answer came.
    int lastHttpStatus() const { return m_nLastStatus; }
    // Why the last call gave no reply; empty after a reply.
    const QString &lastErrorText() const { return m_lastError; }

private:
    enum class Method { Get, Post };
    bool exchange(Method method,
        const QByteArray &authorization,
        const QByteArray *rawBody,
        const char *contentType,
        const char *soapAction,
        QByteArray &reply);
    QByteArray formBody() const;
    bool exchangeText(Method method, const QByteArray &authorization, QString &reply);
    static QByteArray authorizationValue(const char *scheme, const QByteArray &credential);

    QString m_url;
    bool m_bReplyIsPage = false;
    QString m_localFile;
    QString m_uploadName;
    QString m_fieldName;
    QList<QPair<QString, QString>> m_items;
    int m_nTimeoutMs = 60000;
    int m_nLastStatus = 0;
    QString m_lastError;
};
