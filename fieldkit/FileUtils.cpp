#include "FileUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr mode_t kPrivateFileMode = 0600;
constexpr mode_t kPrivateFolderMode = 0700;
constexpr int kDefaultMaxMiB = 64;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString hardLinkReason()
{
    return QStringLiteral("it has another name as well (a hard link)");
}

const QString &symbolicLinkReason()
{
    static const QString reason = QStringLiteral("it is a link to another place");
    return reason;
}

QString openFailureReason(int error)
{
    // O_NOFOLLOW refuses a symbolic link with ELOOP.
    return error == ELOOP ? symbolicLinkReason() : systemReason(error);
}

bool makePrivateThroughHandle(int handle)
{
    return notOwnFileReason(handle).isEmpty() && ::fchmod(handle, kPrivateFileMode) == 0;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

template <typename Set>
int readLeadingNumbers(const CString &path, Set &codes)
{
    std::string text;
    if (loadFileToString(path, text, kDefaultMaxMiB, 0) != FileLoad::Ok)
        return -1;
    int found = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        size_t i = pos;
        while (i < end && isBlank(text[i]))
            ++i;
        const size_t first = i;
        while (i < end && text[i] >= '0' && text[i] <= '9')
            ++i;
        if (i > first) {
            codes.insert(typename Set::value_type(text.substr(first, i - first)));
            ++found;
        }
        pos = end + 1;
    }
    return found;
}

} // namespace

QString notOwnFileReason(int handle)
{
    struct stat info = {};
    if (::fstat(handle, &info) != 0)
        return systemReason(errno);
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("it is not a regular file");
    // A second name would let a write or a mode change reach a file kept elsewhere. A file with
    // no name yet (a QSaveFile's before it is committed) is reached by nothing else.
    if (info.st_nlink > 1)
        return hardLinkReason();
    return QString();
}

int loadFileToString(const CString &path, std::string &out, int maxMiB, int /*mode*/)
{
    out.clear();
    const qint64 limit = (maxMiB > 0 ? maxMiB : kDefaultMaxMiB) * kMiB;
    QFile file(path.toQString());
    // Files on disk must be regular: a named pipe would wait for a writer forever. Qt resources
    // (":/...") are no files of the system and open as Qt's.
    const bool resource = path.toQString().startsWith(QLatin1Char(':'));
    if (path.IsEmpty()
        || !(
            resource ? file.open(QIODevice::ReadOnly) : openRegularFile(file, QIODevice::ReadOnly)))
        return FileLoad::CannotOpen;
    if (!file.isSequential() && file.size() > limit)
        return FileLoad::TooLarge;

    // Read no more than one byte past the limit, whatever size the file claims.
    QByteArray data;
    char buffer[65536];
    for (;;) {
        const qint64 n = file.read(buffer, sizeof buffer);
        if (n < 0)
            return FileLoad::ReadError;
        if (n == 0)
            break;
        if (data.size() + n > limit)
            return FileLoad::TooLarge;
        data.append(buffer, static_cast<int>(n));
    }
    out.assign(data.constData(), static_cast<size_t>(data.size()));
    return FileLoad::Ok;
}

int loadFileToQString(const CString &path, QString &out, int maxMiB)
{
    out.clear();
    std::string bytes;
    const int rc = loadFileToString(path, bytes, maxMiB, 0);
    if (rc == FileLoad::Ok)
        out = QString::fromUtf8(bytes.data(), static_cast<int>(bytes.size()));
    return rc;
}

int ParseCSV(const std::string &text, std::vector<std::vector<std::string>> &rows)
{
    rows.clear();
    int result = 0;
    const size_t n = text.size();
    size_t i = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;

    std::vector<std::string> row;
    std::string cell;
    bool lineHasContent = false; // a comma or a quoted cell makes even empty cells a row
    bool afterQuote = false; // between a closing quote and the next separator

    auto endRow = [&] {
        if (lineHasContent || !cell.empty()) {
            row.push_back(cell);
            rows.push_back(row);
        }
        row.clear();
        cell.clear();
        lineHasContent = false;
        afterQuote = false;
    };

    while (i < n) {
        const char c = text[i];
        if (c == '"' && !afterQuote && cell.find_first_not_of(" \t") == std::string::npos) {
            cell.clear(); // blanks before an opening quote are not part of the cell
            lineHasContent = true;
            bool closed = false;
            for (++i; i < n; ++i) {
                if (text[i] != '"') {
                    cell += text[i];
                } else if (i + 1 < n && text[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else {
                    closed = true;
                    ++i;
                    break;
                }
            }
            if (!closed)
                result = -1;
            afterQuote = true;
        } else if (c == ',') {
            row.push_back(cell);
            cell.clear();
            lineHasContent = true;
            afterQuote = false;
            ++i;
        } else if (c == '\r' || c == '\n') {
            endRow();
            i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
        } else {
            if (!(afterQuote && isBlank(c)))
                cell += c;
            ++i;
        }
    }
    endRow();
    return result;
}

int ReadNumberFromLineBeginIntoAList(const CString &path, std::set<std::string> &codes)
{
    return readLeadingNumbers(path, codes);
}

int ReadNumberFromLineBeginIntoAList(const CString &path, std::set<CString> &codes)
{
    return readLeadingNumbers(path, codes);
}

bool makeFolderExists(const CString &path)
{
    if (path.IsEmpty())
        return false;
    const QString folder = path.toQString();
    if (!QFileInfo(folder).isDir())
        QDir().mkpath(folder);
    return QFileInfo(folder).isDir();
}

bool makeFilePrivate(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QByteArray name = QFile::encodeName(path);
    // Opened without following a link and without waiting on a pipe; a file only its owner may
    // write is still opened for reading.
    int handle = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0 && errno == EACCES)
        handle = ::open(name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool made = makePrivateThroughHandle(handle);
    ::close(handle);
    return made;
}

bool makeFilePrivate(QFileDevice &file)
{
    const int handle = file.handle();
    return handle >= 0 && makePrivateThroughHandle(handle);
}

QString linkedEntryProblem(const QString &path)
{
    struct stat info = {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QString();
    if (S_ISLNK(info.st_mode))
        return symbolicLinkReason();
    if (!S_ISDIR(info.st_mode) && info.st_nlink > 1)
        return hardLinkReason();
    return QString();
}

bool makePrivateFolderExists(const CString &path, QString *error)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (path.IsEmpty())
        return fail(systemReason(ENOENT));
    const QString folder = QDir::cleanPath(path.toQString());
    if (!QFileInfo(folder).isDir()) {
        // Made one level at a time so that no new parent is ever open to others.
        const QStringList parts = folder.split(QLatin1Char('/'));
        QString made;
        for (int i = 0; i < parts.size(); ++i) {
            made += (i ? QStringLiteral("/") : QString()) + parts.at(i);
            if (made.isEmpty() || QFileInfo(made).isDir())
                continue;
            if (::mkdir(QFile::encodeName(made).constData(), 0700) != 0 && errno != EEXIST)
                return fail(systemReason(errno));
        }
    }
    // The mode is set on the folder itself: a link in its place is refused, never followed.
    const int handle = ::open(
        QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0) {
        // With O_DIRECTORY a link is refused as not being a folder.
        const int why = errno;
        const QString linked = linkedEntryProblem(folder);
        return fail(linked.isEmpty() ? openFailureReason(why) : linked);
    }
    const bool made = ::fchmod(handle, kPrivateFolderMode) == 0;
    const int why = errno;
    ::close(handle);
    return made || fail(systemReason(why));
}

bool openOwnFile(QFile &file, QIODevice::OpenMode mode, QString *error)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (!(mode & QIODevice::WriteOnly) || (mode & QIODevice::ReadOnly))
        return fail(systemReason(EINVAL));
    const QByteArray name = QFile::encodeName(file.fileName());
    const bool append = mode & QIODevice::Append;
    // O_NONBLOCK: a named pipe put in the file's place is refused at once rather than waited on.
    const int flags = O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (append ? O_APPEND : 0);
    int handle = -1;
    // A file made by another between the two opens is opened as one already there.
    for (int attempt = 0; attempt < 3 && handle < 0; ++attempt) {
        handle = ::open(name.constData(), flags);
        if (handle >= 0 || errno != ENOENT)
            break;
        handle = ::open(name.constData(), flags | O_CREAT | O_EXCL, kPrivateFileMode);
        if (handle < 0 && errno != EEXIST)
            break;
    }
    if (handle < 0)
        return fail(openFailureReason(errno));
    const QString refused = notOwnFileReason(handle);
    if (!refused.isEmpty()) {
        ::close(handle);
        return fail(refused);
    }
    ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
    if (!append && ::ftruncate(handle, 0) != 0) {
        const int why = errno;
        ::close(handle);
        return fail(systemReason(why));
    }
    const QIODevice::OpenMode kept = mode
        & (QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text | QIODevice::Unbuffered);
    if (!file.open(handle, kept, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return fail(file.errorString());
    }
    if (!makeFilePrivate(file)) {
        const int why = errno;
        file.close();
        return fail(systemReason(why));
    }
    return true;
}

QString ownFileProblem(const QString &path)
{
    // Opened for writing without truncating or appending, and closed at once: nothing changes.
    const int handle = ::open(
        QFile::encodeName(path).constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return errno == ENOENT ? QString() : openFailureReason(errno);
    const QString refused = notOwnFileReason(handle);
    ::close(handle);
    return refused;
}

QString readProblem(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    if (::stat(name.constData(), &info) != 0)
        return systemReason(errno);
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("it is a folder");
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("it is not a regular file");
    const int handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle >= 0) {
        ::close(handle);
        return QString();
    }
    const int refused = errno;
    const QString reason = systemReason(refused);
    if (refused != EACCES && refused != EPERM)
        return reason;
    const struct passwd *owner = ::getpwuid(info.st_uid);
    const struct group *group = ::getgrgid(info.st_gid);
    return QStringLiteral("%1; the file belongs to %2 (group %3) and its permissions are %4")
        .arg(reason,
            owner ? QString::fromLocal8Bit(owner->pw_name)
                  : QStringLiteral("user %1").arg(info.st_uid),
            group ? QString::fromLocal8Bit(group->gr_name) : QString::number(info.st_gid),
            QStringLiteral("%1").arg(info.st_mode & 07777, 4, 8, QLatin1Char('0')));
}

QString folderWriteProblem(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return QString::fromLocal8Bit(std::strerror(ENOENT));
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".quillora-write-XXXXXX")));
    if (!probe.open())
        return probe.errorString();
    // Big enough that a disk with no room left refuses it at once.
    const QByteArray block(64 * 1024, '\0');
    if (!writeWhole(probe, block) || !probe.flush())
        return probe.errorString();
    if (::fsync(probe.handle()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return QString();
}

bool openRegularFile(QFile &file, QIODevice::OpenMode mode)
{
    if (mode & QIODevice::WriteOnly)
        return false;
    const QByteArray name = QFile::encodeName(file.fileName());
    // Without O_NONBLOCK opening a named pipe waits for a writer that may never come.
    const int handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return false;
    struct stat info = {};
    if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(handle);
        return false;
    }
    ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(handle, mode, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return false;
    }
    return true;
}

bool writeWhole(QFileDevice &file, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

int removeLeftoverFiles(const QString &folder, const QRegularExpression &name)
{
    int removed = 0;
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (!name.match(entry).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + entry);
        struct stat info = {};
        // lstat and unlink both act on the entry itself, so a link is seen as one and left.
        if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode)
            && info.st_uid == ::geteuid() && info.st_nlink == 1
            && (info.st_mode & 07777) == kPrivateFileMode && ::unlink(path.constData()) == 0)
            ++removed;
    }
    return removed;
}
