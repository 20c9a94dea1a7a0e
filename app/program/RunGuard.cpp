#include "RunGuard.h"

#include <QDir>

namespace {

QString lockFileName(const QString &key)
{
    QString name;
    for (const QChar c : key)
        name += c.isLetterOrNumber() || c == QLatin1Char('-') ? c : QLatin1Char('_');
    return name + QStringLiteral(".lock");
}

} // namespace

RunGuard::RunGuard(const QString &key, const QString &folder)
    : m_path(QDir(folder).filePath(lockFileName(key)))
    , m_lock(m_path)
{
    // A live instance may run for days: only a lock whose process is gone counts as stale.
    m_lock.setStaleLockTime(0);
}

RunGuard::~RunGuard()
{
    release();
}

bool RunGuard::isAnotherRunning()
{
    if (m_lock.isLocked())
        return false;
    if (!m_lock.tryLock(0))
        return true;
    m_lock.unlock();
    return false;
}

bool RunGuard::tryToRun()
{
    return m_lock.isLocked() || m_lock.tryLock(0);
}

void RunGuard::release()
{
    if (m_lock.isLocked())
        m_lock.unlock();
}
