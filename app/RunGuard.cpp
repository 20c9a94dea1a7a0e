#include "RunGuard.h"

#include <QByteArray>

#include <pwd.h>
#include <unistd.h>

namespace {

QString memoryKey(const QString &key)
{
    QByteArray bytes = key.toUtf8() + QByteArrayLiteral("_qlra");
    bytes += RunGuard::userName().toUtf8();
    // Up to the first zero byte, as Latin-1.
    return QString::fromLatin1(bytes.constData());
}

} // namespace

RunGuard::RunGuard(const QString &key, QObject *parent)
    : m_key(key)
    , m_memKey(memoryKey(key))
    , m_sharedMem(m_memKey, parent)
{ }

RunGuard::~RunGuard()
{
    release();
}

QString RunGuard::userName()
{
    if (const passwd *entry = getpwuid(getuid()))
        if (entry->pw_name && *entry->pw_name)
            return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(getuid());
}

bool RunGuard::isAnotherRunning()
{
    if (m_sharedMem.isAttached())
        return false;
    const bool attached = m_sharedMem.attach(QSharedMemory::ReadOnly);
    // Detaching the last attachment also removes a segment that a crashed run left behind.
    if (attached)
        m_sharedMem.detach();
    return attached;
}

bool RunGuard::tryToRun()
{
    if (m_sharedMem.isAttached())
        return true;
    if (m_sharedMem.create(8, QSharedMemory::ReadWrite))
        return true;
    // The key is taken: by a live instance, or by a segment a crashed run left, which the
    // attach-and-detach of isAnotherRunning cleans up so that a second try succeeds.
    if (m_sharedMem.error() != QSharedMemory::AlreadyExists)
        return false;
    isAnotherRunning();
    return m_sharedMem.create(8, QSharedMemory::ReadWrite);
}

void RunGuard::release()
{
    if (m_sharedMem.isAttached())
        m_sharedMem.detach();
}
