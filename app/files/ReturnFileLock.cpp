#include "ReturnFileLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <utility>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A lock file is a few short lines; anything longer is not read.
constexpr int kMostLockBytes = 512;
constexpr int kMostValueChars = 64;
// Tries at taking the lock while other programs remove and make its file.
constexpr int kMostAttempts = 5;

std::function<void()> &betweenOpensHook()
{
    static std::function<void()> hook;
    return hook;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QString userName()
{
    if (const struct passwd *entry = ::getpwuid(::getuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(::getuid());
}

QByteArray ownerText()
{
    return QStringLiteral("pid=%1\nuser=%2\nhost=%3\n")
        .arg(QString::number(QCoreApplication::applicationPid()),
            userName(),
            QSysInfo::machineHostName())
        .toUtf8();
}

// Whoever may read the return (or, before it is saved, list its folder) may read its lock, which
// holds no secret: a lock another account cannot see would let it open the return unasked. The
// lock takes the return's group, where this account may give it that group, and its read bits;
// no one else may write it.
bool shareAsReturn(int handle, const QString &returnPath)
{
    struct stat info = {};
    const QFileInfo file(returnPath);
    if (::stat(QFile::encodeName(file.absoluteFilePath()).constData(), &info) != 0
        && ::stat(QFile::encodeName(file.absolutePath()).constData(), &info) != 0)
        return ::fchmod(handle, 0600) == 0;
    // Refused unless this account is of that group: the lock keeps its own then.
    (void)!::fchown(handle, uid_t(-1), info.st_gid);
    return ::fchmod(handle, 0600 | (info.st_mode & (S_IRGRP | S_IROTH))) == 0;
}

bool writeOwner(int handle, const QString &returnPath)
{
    const QByteArray owner = ownerText();
    return shareAsReturn(handle, returnPath) && ::ftruncate(handle, 0) == 0
        && ::pwrite(handle, owner.constData(), size_t(owner.size()), 0) == owner.size();
}

// The value of "key=" in another program's lock file, cut short and without control characters:
// the file may hold anything.
QString valueOf(const QStringList &lines, const QString &key)
{
    for (const QString &line : lines) {
        if (!line.startsWith(key + QLatin1Char('=')))
            continue;
        QString value;
        for (const QChar c : line.mid(key.size() + 1)) {
            if (c.isPrint() && value.size() < kMostValueChars)
                value += c;
        }
        return value.trimmed();
    }
    return QString();
}

// Whether the process pid of this machine (host) has ended.
bool endedHere(const QString &host, const QString &pid)
{
    bool number = false;
    const long id = pid.toLong(&number);
    return number && id > 0 && pid_t(id) == id
        && host == QSysInfo::machineHostName().left(kMostValueChars).trimmed()
        && ::kill(pid_t(id), 0) != 0 && errno == ESRCH;
}

// Who holds the lock of the file open at handle, as the file says. held: a lock held now, whose
// file names a program of this machine that has ended only while another program takes the lock
// over from it and has yet to write its own name: that holder is not named.
QString holderOf(int handle, bool held)
{
    char bytes[kMostLockBytes];
    const ssize_t count = ::pread(handle, bytes, sizeof bytes, 0);
    if (count <= 0)
        return QString();
    const QStringList lines = QString::fromUtf8(bytes, int(count)).split(QLatin1Char('\n'));
    const QString pid = valueOf(lines, QStringLiteral("pid"));
    const QString user = valueOf(lines, QStringLiteral("user"));
    const QString host = valueOf(lines, QStringLiteral("host"));
    if ((user.isEmpty() && host.isEmpty() && pid.isEmpty()) || (held && endedHere(host, pid)))
        return QString();
    return QCoreApplication::translate("ReturnFileLock", "%1 on %2, process %3")
        .arg(user.isEmpty() ? QStringLiteral("?") : user,
            host.isEmpty() ? QStringLiteral("?") : host,
            pid.isEmpty() ? QStringLiteral("?") : pid);
}

} // namespace

ReturnFileLock::ReturnFileLock(ReturnFileLock &&other) noexcept
    : m_handle(std::exchange(other.m_handle, -1))
    , m_path(std::move(other.m_path))
    , m_holder(std::move(other.m_holder))
    , m_heldElsewhere(std::exchange(other.m_heldElsewhere, false))
    , m_holderEnded(std::exchange(other.m_holderEnded, false))
{ }

ReturnFileLock &ReturnFileLock::operator=(ReturnFileLock &&other) noexcept
{
    if (this != &other) {
        unlock();
        m_handle = std::exchange(other.m_handle, -1);
        m_path = std::move(other.m_path);
        m_holder = std::move(other.m_holder);
        m_heldElsewhere = std::exchange(other.m_heldElsewhere, false);
        m_holderEnded = std::exchange(other.m_holderEnded, false);
    }
    return *this;
}

ReturnFileLock::~ReturnFileLock()
{
    unlock();
}

QString ReturnFileLock::lockFilePath(const QString &returnPath)
{
    const QFileInfo given(returnPath);
    const QString canonical = given.canonicalFilePath();
    const QFileInfo file(canonical.isEmpty() ? given.absoluteFilePath() : canonical);
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? file.absolutePath() : folder) + QLatin1String("/.") + file.fileName()
        + QLatin1String(".lock");
}

bool ReturnFileLock::lock(const QString &returnPath)
{
    unlock();
    m_heldElsewhere = false;
    m_holderEnded = false;
    m_holder.clear();
    if (returnPath.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(lockFilePath(returnPath));
    // Other programs may remove or make the file between any two steps here (several taking over
    // one stale lock at once): each such step starts again on the file now there.
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        int handle = ::open(path.constData(), O_RDWR | flags);
        const int refused = errno;
        if (handle < 0 && (refused == ENOENT || refused == EACCES) && betweenOpensHook())
            betweenOpensHook()();
        if (handle < 0 && refused == ENOENT) {
            handle = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | flags, 0600);
            // Made by another program since the first look.
            if (handle < 0 && errno == EEXIST)
                continue;
            // A folder that takes no new file: no lock can be had there, and none is held.
            if (handle < 0)
                return false;
        }
        // Another account's lock file (a shared folder) is read to tell whether it is held.
        const bool readOnly = handle < 0 && refused == EACCES;
        if (readOnly) {
            handle = ::open(path.constData(), O_RDONLY | flags);
            // Removed by a program that took it over since the first look.
            if (handle < 0 && errno == ENOENT)
                continue;
        }
        if (handle < 0) {
            // One that cannot even be read may be held all the same, by whom it cannot say.
            struct stat there = {};
            m_heldElsewhere = readOnly && errno == EACCES && ::lstat(path.constData(), &there) == 0
                && S_ISREG(there.st_mode);
            return false;
        }
        struct stat opened = {};
        if (::fstat(handle, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_nlink > 1) {
            ::close(handle);
            return false;
        }
        if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
            m_heldElsewhere = errno == EWOULDBLOCK;
            if (m_heldElsewhere)
                m_holder = holderOf(handle, true);
            ::close(handle);
            return false;
        }
        struct stat named = {};
        if (::lstat(path.constData(), &named) != 0 || !sameFile(named, opened)) {
            ::close(handle);
            continue;
        }
        if (readOnly) {
            // Another account's lock file that no program holds: its holder is gone. It is
            // removed while its lock is held here, so that no other program takes it over at the
            // same time, and the lock is taken again on a file of our own. Where the folder does
            // not let this account remove it, the open asks all the same.
            if (::unlink(path.constData()) != 0 && errno != ENOENT) {
                m_heldElsewhere = true;
                m_holderEnded = true;
                m_holder = holderOf(handle, false);
                ::close(handle);
                return false;
            }
            ::close(handle);
            continue;
        }
        // A lock whose file cannot say who holds it is a lock all the same.
        writeOwner(handle, returnPath);
        m_handle = handle;
        m_path = path;
        return true;
    }
    // Other programs kept taking and giving up the lock: one of them may hold it now.
    m_heldElsewhere = true;
    return false;
}

void ReturnFileLock::setBetweenOpens(std::function<void()> hook)
{
    betweenOpensHook() = std::move(hook);
}

void ReturnFileLock::unlock()
{
    if (m_handle < 0)
        return;
    struct stat opened = {};
    struct stat named = {};
    // Removed while still held, so that no other program takes the lock of a file with no name.
    if (::fstat(m_handle, &opened) == 0 && ::lstat(m_path.constData(), &named) == 0
        && sameFile(opened, named))
        ::unlink(m_path.constData());
    ::close(m_handle);
    m_handle = -1;
    m_path.clear();
}
