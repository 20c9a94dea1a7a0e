#include "QWebClient.h"

#include <QEventLoop>
#include <QFile>
#include <QHttpMultiPart>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

// A quoted-string parameter of a Content-Disposition header: a quote or line break in a file
// name would otherwise break the part's header.
QByteArray dispositionParameter(const QString &text)
{
    QByteArray value = text.toUtf8();
    for (char &ch : value) {
        if (ch == '"' || ch == '\r' || ch == '\n')
            ch = '_';
    }
    return '"' + value + '"';
}

bool isHttpAnswerError(QNetworkReply::NetworkError error)
{
    // Content (2xx codes of the enum) and server (4xx codes of the enum) errors mean the server
    // answered with a non-2xx status; everything else is a transport, TLS or protocol failure.
    return (error >= QNetworkReply::ContentAccessDenied
               && error <= QNetworkReply::UnknownContentError)
        || (error >= QNetworkReply::InternalServerError
            && error <= QNetworkReply::UnknownServerError);
}

int defaultPort(const QUrl &url)
{
    return url.port(
        url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
}

// Scheme, host and port all equal: a redirect there reaches the same party.
bool isSameOrigin(const QUrl &from, const QUrl &to)
{
    return from.scheme().compare(to.scheme(), Qt::CaseInsensitive) == 0
        && from.host().compare(to.host(), Qt::CaseInsensitive) == 0
        && defaultPort(from) == defaultPort(to);
}

// The test trust hook's authorities; clients of any thread read them under the lock.
QMutex &extraCaLock()
{
    static QMutex lock;
    return lock;
}

QList<QSslCertificate> &extraCaList()
{
    static QList<QSslCertificate> certificates;
    return certificates;
}

} // namespace

void QWebClient::setExtraCaCertificates(const QList<QSslCertificate> &certificates)
{
    QMutexLocker lock(&extraCaLock());
    extraCaList() = certificates;
}

QList<QSslCertificate> QWebClient::extraCaCertificates()
{
    QMutexLocker lock(&extraCaLock());
    return extraCaList();
}

QWebClient::QWebClient(const QString &url, bool replyIsPage)
    : m_url(url)
    , m_bReplyIsPage(replyIsPage)
{ }

QWebClient::QWebClient(const QString &url,
    const QString &localFile,
    const QString &uploadName,
    const QString &fieldName)
    : m_url(url)
    , m_localFile(localFile)
    , m_uploadName(uploadName)
    , m_fieldName(fieldName)
{ }

void QWebClient::addQueryItem(const QString &name, const QString &value)
{
    m_items.append(qMakePair(name, value));
}

bool QWebClient::post(QString &reply, const char *basicCredential)
{
    return exchangeText(
        Method::Post, authorizationValue("Basic", QByteArray(basicCredential)), reply);
}

bool QWebClient::post(QString &reply, const QString &credential, const char *scheme)
{
    return exchangeText(Method::Post, authorizationValue(scheme, credential.toUtf8()), reply);
}

bool QWebClient::get(QString &reply, const QString &credential, const char *scheme)
{
    return exchangeText(Method::Get, authorizationValue(scheme, credential.toUtf8()), reply);
}

bool QWebClient::exchangeText(Method method, const QByteArray &authorization, QString &reply)
{
    QByteArray body;
    const bool ok = exchange(method, authorization, nullptr, nullptr, nullptr, body);
    reply = QString::fromUtf8(body);
    return ok;
}

bool QWebClient::postSoapXML(const CString &body,
    const char *contentType,
    const char *soapAction,
    const char *basicCredential,
    std::string &reply)
{
    QByteArray answer;
    const QByteArray request = body.toUtf8();
    const bool ok = exchange(Method::Post,
        authorizationValue("Basic", QByteArray(basicCredential)),
        &request,
        contentType,
        soapAction,
        answer);
    reply = answer.toStdString();
    return ok;
}

bool QWebClient::postSoapXML(const CString &body,
    const char *contentType,
    const char *soapAction,
    const char *basicCredential,
    QString &reply)
{
    std::string answer;
    const bool ok = postSoapXML(body, contentType, soapAction, basicCredential, answer);
    reply = QString::fromStdString(answer);
    return ok;
}

bool QWebClient::postSoapXML(const CString &body,
    const char *contentType,
    const char *soapAction,
    const char *basicCredential,
    CString &reply)
{
    std::string answer;
    const bool ok = postSoapXML(body, contentType, soapAction, basicCredential, answer);
    reply = answer;
    return ok;
}

QByteArray QWebClient::formBody() const
{
    QByteArray body;
    for (const auto &item : m_items) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(item.first) + '=' + QUrl::toPercentEncoding(item.second);
    }
    return body;
}

QByteArray QWebClient::authorizationValue(const char *scheme, const QByteArray &credential)
{
    if (credential.isEmpty())
        return QByteArray();
    if (!scheme || !*scheme)
        return credential;
    return QByteArray(scheme) + ' ' + credential;
}

bool QWebClient::exchange(Method method,
    const QByteArray &authorization,
    const QByteArray *rawBody,
    const char *contentType,
    const char *soapAction,
    QByteArray &reply)
{
    reply.clear();
    m_nLastStatus = 0;
    m_lastError.clear();

    QUrl url(m_url, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Only HTTP(S): the network manager would otherwise read file: or qrc: addresses.
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        m_lastError = QStringLiteral("not an http or https address");
        return false;
    }
    if (method == Method::Get && !m_items.isEmpty()) {
        QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
        if (!query.isEmpty())
            query += '&';
        url.setQuery(QString::fromLatin1(query + formBody()), QUrl::StrictMode);
    }

    QNetworkRequest request(url);
    // Every redirect is checked here: the credentials and the body would follow it.
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    if (!authorization.isEmpty())
        request.setRawHeader("Authorization", authorization);
    if (soapAction)
        request.setRawHeader("SOAPAction", soapAction);
    const QList<QSslCertificate> extraAuthorities = extraCaCertificates();
    if (!extraAuthorities.isEmpty()) {
        QSslConfiguration tls = request.sslConfiguration();
        tls.addCaCertificates(extraAuthorities);
        request.setSslConfiguration(tls);
    }

    // Built per call in the calling thread, so worker threads can call too.
    QNetworkAccessManager manager;
    std::unique_ptr<QHttpMultiPart> multipart;
    QNetworkReply *started = nullptr;
    if (method == Method::Get) {
        started = manager.get(request);
    } else if (rawBody) {
        request.setHeader(QNetworkRequest::ContentTypeHeader,
            QByteArray(contentType ? contentType : "application/octet-stream"));
        started = manager.post(request, *rawBody);
    } else if (!m_localFile.isEmpty()) {
        multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
        for (const auto &item : m_items) {
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                QByteArray("form-data; name=") + dispositionParameter(item.first));
            part.setBody(item.second.toUtf8());
            multipart->append(part);
        }
        auto *file = new QFile(m_localFile, multipart.get());
        if (!file->open(QIODevice::ReadOnly)) {
            m_lastError = QStringLiteral("cannot read the file to upload");
            return false;
        }
        QHttpPart filePart;
        filePart.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
        filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
            QByteArray("form-data; name=") + dispositionParameter(m_fieldName)
                + "; filename=" + dispositionParameter(m_uploadName));
        filePart.setBodyDevice(file);
        multipart->append(filePart);
        started = manager.post(request, multipart.get());
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        started = manager.post(request, formBody());
    }
    // Declared after the multipart, so the reply goes first.
    std::unique_ptr<QNetworkReply> answer(started);

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    QUrl refusedTarget;
    QNetworkReply *const pending = answer.get();
    // Compared with the address first asked: the reply already carries the new one.
    QObject::connect(pending, &QNetworkReply::redirected, pending, [&, pending](const QUrl &to) {
        const QUrl target = url.resolved(to);
        if (isSameOrigin(url, target)) {
            emit pending->redirectAllowed();
            return;
        }
        refusedTarget = target;
        pending->abort();
    });
    QObject::connect(pending, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    if (!answer->isFinished()) {
        timer.start(m_nTimeoutMs);
        // No user input in the meantime, so nothing re-enters the window that called.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (timedOut) {
        answer->abort();
        m_lastError = QStringLiteral("no answer within the time-out");
        return false;
    }

    const QVariant status = answer->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    m_nLastStatus = status.isValid() ? status.toInt() : 0;
    if (!refusedTarget.isEmpty()) {
        m_lastError = QStringLiteral("the server answered with status %1, a redirect to another "
                                     "site (%2), which was not followed")
                          .arg(m_nLastStatus)
                          .arg(refusedTarget.host());
        return false;
    }
    const QNetworkReply::NetworkError error = answer->error();
    const bool ok = m_nLastStatus > 0
        && ((error == QNetworkReply::NoError && m_nLastStatus / 100 == 2)
            || (m_bReplyIsPage && (error == QNetworkReply::NoError || isHttpAnswerError(error))));
    if (!ok) {
        m_lastError = error != QNetworkReply::NoError
            ? answer->errorString()
            : QStringLiteral("the server answered with status %1").arg(m_nLastStatus);
        return false;
    }
    reply = answer->readAll();
    return true;
}
