#include "FileReplace.h"

#include "AccessList.h"
#include "FileUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

constexpr mode_t kPrivateFileMode = 0600;
constexpr int kRandomPartLength = 12;
constexpr char kAccessListName[] = "system.posix_acl_access";
constexpr char kWholeCopyMark[] = "whole-";

void (*writeInterruption)(FileReplace::Stage) = nullptr;
int (*syncFault)(FileReplace::Synced) = nullptr;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString randomPart()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString part;
    for (int i = 0; i < kRandomPartLength; ++i)
        part += QLatin1Char(letters[QRandomGenerator::system()->bounded(int(sizeof letters) - 1)]);
    return part;
}

// ".<target's name>.quillora-<kind><random part>" beside target.
QByteArray nameBeside(const QString &target, const QString &kind)
{
    const QFileInfo info(target);
    return QFile::encodeName(QStringLiteral("%1/.%2.quillora-%3%4")
                                 .arg(info.path(), info.fileName(), kind, randomPart()));
}

// A new file beside target named as nameBeside names it without a kind, made exclusively and
// 0600 whatever the umask; -1 with errno set when the folder takes none.
int createBeside(const QString &target, QByteArray &name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = nameBeside(target, QString());
        const int handle = ::open(name.constData(),
            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
            kPrivateFileMode);
        if (handle >= 0) {
            if (::fchmod(handle, kPrivateFileMode) == 0)
                return handle;
            const int why = errno;
            ::close(handle);
            ::unlink(name.constData());
            errno = why;
            return -1;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

// Writes all of bytes from where the handle stands; empty, or the file system's reason.
QString writeAllTo(int handle, const char *bytes, qint64 size)
{
    qint64 written = 0;
    while (written < size) {
        const ssize_t count = ::write(handle, bytes + written, size_t(size - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return systemReason(count < 0 ? errno : ENOSPC);
        written += count;
    }
    return QString();
}

// The same in two halves, with a test's interruption between them when the write may be cut.
QString writeInHalves(
    int handle, const QByteArray &bytes, FileReplace::Stage stage, bool interruptible)
{
    const qint64 half = bytes.size() / 2;
    QString reason = writeAllTo(handle, bytes.constData(), half);
    if (reason.isEmpty() && interruptible && writeInterruption)
        writeInterruption(stage);
    if (reason.isEmpty())
        reason = writeAllTo(handle, bytes.constData() + half, bytes.size() - half);
    return reason;
}

// fsync, or the failure a test's seam answers for it.
int syncHandle(int handle, FileReplace::Synced what)
{
    const int fault = syncFault ? syncFault(what) : 0;
    if (fault == 0)
        return ::fsync(handle);
    errno = fault;
    return -1;
}

// How making an entry of a folder survive a power cut went.
struct FolderSync
{
    enum Outcome { Done, Impossible, Failed };
    Outcome outcome = Done;
    QString folder;
    int error = 0;

    QString warning() const
    {
        return QStringLiteral("the folder %1 could not be synced to the disk (%2)")
            .arg(QDir::toNativeSeparators(folder), systemReason(error));
    }
    QString failure() const
    {
        return QStringLiteral("The folder %1 was not synced to the disk: %2")
            .arg(QDir::toNativeSeparators(folder), systemReason(error));
    }
};

// Syncs the folder of path, so that an entry made, renamed or removed in it survives a power cut.
// A file system that cannot sync a folder at all answers EINVAL or ENOTSUP, as database engines
// take it.
FolderSync syncFolderOf(const QString &path)
{
    FolderSync synced;
    synced.folder = QFileInfo(path).path();
    const int handle
        = ::open(QFile::encodeName(synced.folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) {
        synced.error = errno;
        synced.outcome = FolderSync::Failed;
        return synced;
    }
    if (syncHandle(handle, FileReplace::Synced::Folder) != 0) {
        synced.error = errno;
        synced.outcome = synced.error == EINVAL || synced.error == ENOTSUP ? FolderSync::Impossible
                                                                           : FolderSync::Failed;
    }
    ::close(handle);
    return synced;
}

// Who may reach a file: what a file written in its place keeps.
struct FileAttributes
{
    bool present = false;
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    QByteArray accessList;
};

// The attributes read by status and the access list read by getList, when status gives a regular
// file that is kept.
FileAttributes attributesFrom(const struct stat &status,
    bool kept,
    const std::function<ssize_t(char *list, size_t size)> &getList)
{
    FileAttributes found;
    if (!kept || !S_ISREG(status.st_mode))
        return found;
    found = {true, status.st_uid, status.st_gid, mode_t(status.st_mode & 07777), QByteArray()};
    const ssize_t size = getList(nullptr, 0);
    if (size > 0) {
        found.accessList.resize(int(size));
        const ssize_t read = getList(found.accessList.data(), size_t(size));
        found.accessList.resize(read > 0 ? int(read) : 0);
    }
    return found;
}

// The attributes of the regular file at name; none for a link, anything else or nothing, and,
// unless second names are kept, a file with a second name (the attributes are another file's
// too).
FileAttributes attributesOf(const QByteArray &name, bool secondNamesKept)
{
    struct stat status = {};
    const bool found = ::lstat(name.constData(), &status) == 0;
    return attributesFrom(status,
        found && (secondNamesKept || status.st_nlink == 1),
        [&name](char *list, size_t size) {
            return ::lgetxattr(name.constData(), kAccessListName, list, size);
        });
}

// The attributes of the regular file open at handle.
FileAttributes attributesOfOpen(int handle)
{
    struct stat status = {};
    return attributesFrom(status, ::fstat(handle, &status) == 0, [handle](char *list, size_t size) {
        return ::fgetxattr(handle, kAccessListName, list, size);
    });
}

// Whether a new file of this account's can be given the owner and group kept: root's can, any
// other's only when it is its own file, of a group this account is in.
bool newFileCanTake(const FileAttributes &kept)
{
    const uid_t me = ::geteuid();
    if (me == 0 || !kept.present)
        return true;
    if (kept.owner != me)
        return false;
    if (kept.group == ::getegid())
        return true;
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(size_t(std::max(count, 0)));
    return count > 0 && ::getgroups(count, groups.data()) == count
        && std::find(groups.begin(), groups.end(), kept.group) != groups.end();
}

// Gives the open file the attributes kept; false when it cannot have them all. A new file
// drops an access list the folder's default one gave it, so that it is 0600 alone.
bool takeAttributes(int handle, const FileAttributes &kept)
{
    if (!kept.present) {
        ::fremovexattr(handle, kAccessListName);
        return true;
    }
    struct stat info = {};
    if (::fstat(handle, &info) != 0)
        return false;
    if ((info.st_uid != kept.owner || info.st_gid != kept.group)
        && ::fchown(handle, kept.owner, kept.group) != 0)
        return false;
    // After the owner: a change of owner clears the set-id bits.
    if (::fchmod(handle, kept.mode) != 0)
        return false;
    if (kept.accessList.isEmpty())
        ::fremovexattr(handle, kAccessListName);
    else if (::fsetxattr(handle,
                 kAccessListName,
                 kept.accessList.constData(),
                 size_t(kept.accessList.size()),
                 0)
        != 0)
        return false;
    // The file system may quietly drop a bit (a set-group-id bit of a group not this account's).
    return ::fstat(handle, &info) == 0 && info.st_uid == kept.owner && info.st_gid == kept.group
        && (info.st_mode & 07777) == kept.mode;
}

// Gives the new file open at handle, a copy of the file whose attributes are readers, what lets
// each who may reach that file reach the copy as they reach the file, and nobody else: its group
// when this account is in it, and an access list naming its owner (and its group when the copy
// cannot have it). A file system that keeps no access list gets the bits alone.
void giveReadersAccess(int handle, const FileAttributes &readers)
{
    struct stat info = {};
    if (::fstat(handle, &info) != 0)
        return;
    if (info.st_gid != readers.group && ::fchown(handle, uid_t(-1), readers.group) == 0)
        info.st_gid = readers.group;
    const AccessList access
        = AccessList(readers.mode, readers.accessList)
              .reachedAsBy(readers.owner, readers.group, info.st_uid, info.st_gid);
    // The kernel sets the bits from the list.
    if (access.extended()) {
        const QByteArray list = access.bytes();
        if (::fsetxattr(handle, kAccessListName, list.constData(), size_t(list.size()), 0) == 0)
            return;
    }
    ::fchmod(handle, access.classBits());
    ::fremovexattr(handle, kAccessListName);
}

// The rest of the file open at handle; empty, or the file system's reason.
QString readRest(int handle, QByteArray &bytes)
{
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(handle, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return systemReason(errno);
        if (count == 0)
            return QString();
        bytes.append(buffer, int(count));
    }
}

// Gives the unfinished copy the name of a whole copy of target, never one taken already; empty, or
// the file system's reason. copy receives the name.
QString nameWholeCopy(const QByteArray &unfinished, const QString &target, QByteArray &copy)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        copy = nameBeside(target, QLatin1String(kWholeCopyMark));
        int renamed = ::renameat2(
            AT_FDCWD, unfinished.constData(), AT_FDCWD, copy.constData(), RENAME_NOREPLACE);
        // A file system without the exclusive rename: the random part keeps the name free.
        if (renamed != 0 && (errno == EINVAL || errno == ENOSYS))
            renamed = ::rename(unfinished.constData(), copy.constData());
        if (renamed == 0)
            return QString();
        if (errno != EEXIST)
            return systemReason(errno);
    }
    return systemReason(EEXIST);
}

// A whole copy of bytes beside target that whoever may reach target (readers) may reach, written
// under an unfinished name and given its own once synced; empty, or why there is none. copy
// receives its name, made whether the folder took a file at all.
QString syncedWholeCopy(const QByteArray &bytes,
    const QString &target,
    const FileAttributes &readers,
    QByteArray &copy,
    bool &made)
{
    QByteArray unfinished;
    const int handle = createBeside(target, unfinished);
    if (handle < 0)
        return systemReason(errno);
    made = true;
    QString reason = writeInHalves(handle, bytes, FileReplace::Stage::WholeCopy, true);
    if (reason.isEmpty() && syncHandle(handle, FileReplace::Synced::File) != 0)
        reason = systemReason(errno);
    // Given last, so that a copy cut short is still one of the program's own 0600 ones.
    if (reason.isEmpty())
        giveReadersAccess(handle, readers);
    if (::close(handle) != 0 && reason.isEmpty())
        reason = systemReason(errno);
    if (reason.isEmpty())
        reason = nameWholeCopy(unfinished, target, copy);
    if (!reason.isEmpty()) {
        ::unlink(unfinished.constData());
        copy.clear();
        return reason;
    }
    // The write in place starts only once the copy's name is on the disk too.
    const FolderSync synced = syncFolderOf(target);
    if (synced.outcome != FolderSync::Failed)
        return QString();
    ::unlink(copy.constData());
    copy.clear();
    return synced.failure();
}

// Replaces what the file open at handle holds by bytes, synced; empty, or the reason.
QString overwrite(int handle, const QByteArray &bytes, bool interruptible)
{
    if (::lseek(handle, 0, SEEK_SET) != 0)
        return systemReason(errno);
    QString reason = writeInHalves(handle, bytes, FileReplace::Stage::InPlace, interruptible);
    if (reason.isEmpty() && ::ftruncate(handle, bytes.size()) != 0)
        reason = systemReason(errno);
    if (reason.isEmpty() && syncHandle(handle, FileReplace::Synced::File) != 0)
        reason = systemReason(errno);
    return reason;
}

} // namespace

FileReplace::FileReplace(const QString &target)
    : m_target(target)
{ }

FileReplace &FileReplace::withWholeCopyBeside(bool made)
{
    m_wholeCopyBeside = made;
    return *this;
}

FileReplace &FileReplace::withWholeCopyAt(const QString &copy)
{
    m_wholeCopyBeside = true;
    m_wholeCopyAt = copy;
    return *this;
}

FileReplace &FileReplace::readableAs(const QString &file)
{
    m_readersOf = file;
    return *this;
}

FileReplace &FileReplace::privately()
{
    m_private = true;
    return *this;
}

FileReplace &FileReplace::keepingSecondNames()
{
    m_secondNamesKept = true;
    return *this;
}

bool FileReplace::fail(const QString &reason)
{
    m_error = reason;
    return false;
}

bool FileReplace::write(const QByteArray &bytes)
{
    m_error.clear();
    m_warning.clear();
    m_made = false;
    m_unchanged = true;
    m_onDisk = true;
    m_keptCopy.clear();
    const QByteArray targetName = QFile::encodeName(m_target);
    const FileAttributes kept
        = m_private ? FileAttributes() : attributesOf(targetName, m_secondNamesKept);
    const bool copying = !m_readersOf.isEmpty();
    // The file copied may be reached by a link.
    const FileAttributes readers = copying
        ? attributesOf(QFile::encodeName(QFileInfo(m_readersOf).canonicalFilePath()), true)
        : FileAttributes();
    // Another account's file keeps its owner only as itself: decided before anything is written.
    if (copying ? kept.present && kept.owner != ::geteuid() : !newFileCanTake(kept))
        return writeInPlace(bytes);
    QByteArray temporary;
    const int handle = createBeside(m_target, temporary);
    if (handle < 0)
        return fail(systemReason(errno));
    m_made = true;
    QString reason = writeAllTo(handle, bytes.constData(), bytes.size());
    if (reason.isEmpty() && syncHandle(handle, Synced::File) != 0)
        reason = systemReason(errno);
    // Set last, so that a copy cut short is still one of the program's own 0600 ones.
    bool taken = true;
    if (reason.isEmpty() && copying && readers.present)
        giveReadersAccess(handle, readers);
    else if (reason.isEmpty())
        taken = takeAttributes(handle, copying ? FileAttributes() : kept);
    if (::close(handle) != 0 && reason.isEmpty())
        reason = systemReason(errno);
    if (reason.isEmpty() && !taken) {
        // Refused after all (root without the right to give files away).
        ::unlink(temporary.constData());
        return writeInPlace(bytes);
    }
    // rename replaces a link at the target's name, never what it points to.
    if (reason.isEmpty() && ::rename(temporary.constData(), targetName.constData()) == 0) {
        m_unchanged = false;
        syncFolderAfterDone();
        return true;
    }
    if (reason.isEmpty())
        reason = systemReason(errno);
    ::unlink(temporary.constData());
    return fail(reason);
}

// Writes bytes into the file itself, which keeps its owner and everything else. A write cut
// short (a full disk) puts the old bytes back, in the room they had.
bool FileReplace::writeInPlace(const QByteArray &bytes)
{
    const int handle = ::open(
        QFile::encodeName(m_target).constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        const int why = errno;
        const QString linked = why == ELOOP ? linkedEntryProblem(m_target) : QString();
        return fail(linked.isEmpty() ? systemReason(why) : linked);
    }
    // Looked at as opened, so that nothing put in the file's place since is written.
    const FileAttributes readers = attributesOfOpen(handle);
    QString reason = !m_secondNamesKept ? notOwnFileReason(handle)
        : readers.present               ? QString()
                                        : QStringLiteral("it is not a regular file");
    ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
    QByteArray old;
    if (reason.isEmpty())
        reason = readRest(handle, old);
    QByteArray copy;
    if (reason.isEmpty() && !m_wholeCopyBeside)
        reason = syncedWholeCopy(old, m_target, readers, copy, m_made);
    else if (reason.isEmpty())
        m_made = true;
    bool restored = true;
    if (reason.isEmpty()) {
        reason = overwrite(handle, bytes, true);
        m_unchanged = !reason.isEmpty();
        restored = reason.isEmpty() || overwrite(handle, old, false).isEmpty();
        m_onDisk = restored;
        // The old bytes put back but not known to be on the disk still read as before.
        if (!restored) {
            QByteArray now;
            m_unchanged = ::lseek(handle, 0, SEEK_SET) == 0 && readRest(handle, now).isEmpty()
                && now == old;
        }
    }
    if (::close(handle) != 0 && reason.isEmpty())
        reason = systemReason(errno);
    // A file left cut keeps the whole copy beside it for the user.
    if (restored && !copy.isEmpty())
        ::unlink(copy.constData());
    else if (!copy.isEmpty())
        m_keptCopy = QFile::decodeName(copy);
    if (!reason.isEmpty())
        return fail(reason);
    if (!copy.isEmpty())
        syncFolderAfterDone();
    return true;
}

void FileReplace::syncFolderAfterDone()
{
    const FolderSync synced = syncFolderOf(m_target);
    if (synced.outcome == FolderSync::Failed)
        m_warning = synced.warning();
}

bool FileReplace::copyFrom(const QString &source)
{
    m_made = false;
    QFile in(source);
    if (!openRegularFile(in))
        return fail(in.errorString());
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return fail(in.errorString());
    return write(bytes);
}

QString FileReplace::unfinishedCopyPattern(const QString &names)
{
    // One pass, so that a "%2" in a file's name stays as it is.
    return QStringLiteral("^\\.(%1)\\.quillora-[A-Za-z0-9]{%2}$")
        .arg(names, QString::number(kRandomPartLength));
}

QString FileReplace::wholeCopyPattern(const QString &names)
{
    return QStringLiteral("^\\.(%1)\\.quillora-%2[A-Za-z0-9]{%3}$")
        .arg(names, QLatin1String(kWholeCopyMark), QString::number(kRandomPartLength));
}

void FileReplace::setWriteInterruption(void (*interrupt)(Stage stage))
{
    writeInterruption = interrupt;
}

void FileReplace::setSyncFault(int (*fault)(Synced what))
{
    syncFault = fault;
}

bool replaceWithBytes(const QString &target, const QByteArray &bytes, QString *error)
{
    FileReplace replace(target);
    if (replace.write(bytes))
        return true;
    if (error)
        *error = replace.error();
    return false;
}
