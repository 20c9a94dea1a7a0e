#include "CWebInfoUtil.h"

#include "ProgramPlace.h"

#include "QWebClient.h"

#include <exception>

CWebInfoUtil::CWebInfoUtil()
    : m_url(QStringLiteral("https://") + ProgramPlace::productWebHost() + scriptPath())
{ }

CWebInfoUtil::CWebInfoUtil(const QString &scriptUrl)
    : m_url(scriptUrl)
{ }

CWebInfoUtil::~CWebInfoUtil() = default;

int CWebInfoUtil::parseReply(const QString &reply, QString &word)
{
    word.clear();
    int pos = 0;
    const int size = reply.size();
    while (pos < size && reply.at(pos).isSpace())
        ++pos;
    int start = pos;
    if (pos < size && (reply.at(pos) == QLatin1Char('-') || reply.at(pos) == QLatin1Char('+')))
        ++pos;
    const int digits = pos;
    while (pos < size && reply.at(pos).isDigit())
        ++pos;
    if (pos == digits)
        return -1;
    bool ok = false;
    const int status = reply.mid(start, pos - start).toInt(&ok);
    if (!ok)
        return -1;
    while (pos < size && reply.at(pos).isSpace())
        ++pos;
    start = pos;
    while (pos < size && !reply.at(pos).isSpace())
        ++pos;
    word = reply.mid(start, pos - start);
    return status;
}

int CWebInfoUtil::getInfoByTwoKeyWords(const char *kw1, const char *kw2, CString &info)
{
    try {
        QWebClient client(m_url, true);
        client.setTimeout(m_nTimeoutMs);
        client.addQueryItem(QStringLiteral("kw1"), QString::fromUtf8(kw1));
        client.addQueryItem(QStringLiteral("kw2"), QString::fromUtf8(kw2));
        QString reply;
        client.post(reply, nullptr);
        QString word;
        const int status = parseReply(reply, word);
        if (status >= 199 && status <= 201)
            info = word;
        return status;
    } catch (const std::exception &) {
        return -100;
    } catch (...) {
        return -100;
    }
}
