/*
 * Keeps what one run shares across threads: a progress code, its status text, messages per SIN and
 * an end flag. Progress enters through post, which sets the text and tells the observer under one
 * mutex, while the code and the flag are atomics that can be read without it. Calling end drops
 * the observer and makes later posts return early.
 */
#include "TddRunState.h"

#include <QMutexLocker>
#include <QRandomGenerator>

namespace {
// The kind of an Express NOA run (the web-service client's ExpressNOA).
constexpr short kNoticeRun = 2;

QByteArray newCallbackKey()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char *>(words), sizeof(words)).toHex();
}
} // namespace

TddRunState::TddRunState(short kind, const std::vector<std::string> &sins)
    : m_kind(kind)
    , m_sins(sins)
    , m_callbackKey(newCallbackKey())
{ }

QByteArray TddRunState::callbackPath() const
{
    return (m_kind == kNoticeRun ? QByteArrayLiteral("/expnoa/") : QByteArrayLiteral("/taxdata/"))
        + m_callbackKey;
}

QString TddRunState::textForCode(int code, int detail)
{
    switch (code) {
    case 10:
        return QStringLiteral("Start to token request ...");
    case 20:
        return QStringLiteral("You are about to be redirected to CRA secure server to authorize "
                              "Auto-Fill/Express-NOA ...");
    case 50:
        return QStringLiteral("Start to receive data ...");
    case 99:
        // The detail is the stored count plus 1000, so 1003 reads as 3 records and a detail below
        // 1000 reads as 0.
        return QStringLiteral("%1 record(s) saved into tax data locally (%2).")
            .arg(detail - 1000 < 0 ? 0 : detail - 1000)
            .arg(detail);
    case 1000:
        if (detail == 100)
            return QStringLiteral("initial web service handshake failed, code = %1").arg(detail);
        return QStringLiteral("some error occurred, code = %1").arg(detail);
    default:
        return QString();
    }
}

void TddRunState::post(int code, int detail)
{
    // The test and the store share the lock, so a second thread cannot slip past the test and
    // overwrite a final 99 or 1000.
    QMutexLocker lock(&m_mutex);
    if (ended() || m_progress.load(std::memory_order_acquire) >= 99)
        return;
    const QString text = textForCode(code, detail);
    if (!text.isEmpty())
        m_statusText = text;
    m_progress.store(code, std::memory_order_release);
    if (m_observer)
        m_observer(code, text);
}

void TddRunState::setObserver(Observer observer)
{
    QMutexLocker lock(&m_mutex);
    m_observer = std::move(observer);
}

void TddRunState::end()
{
    // Taking the lock waits out a post that is inside its observer call, so an observer that
    // called end itself would deadlock.
    QMutexLocker lock(&m_mutex);
    m_ended.store(true, std::memory_order_release);
    m_observer = nullptr;
}

QString TddRunState::statusText() const
{
    QMutexLocker lock(&m_mutex);
    return m_statusText;
}

void TddRunState::setStatusText(const QString &text)
{
    QMutexLocker lock(&m_mutex);
    m_statusText = text;
}

void TddRunState::setMessage(const std::string &sin, const CString &message)
{
    QMutexLocker lock(&m_mutex);
    m_messages[sin] = message;
}

std::map<std::string, CString> TddRunState::messages() const
{
    QMutexLocker lock(&m_mutex);
    return m_messages;
}
