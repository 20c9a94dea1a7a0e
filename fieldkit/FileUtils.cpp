#include "FileUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr QFileDevice::Permissions kPrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kPrivateFolder
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr int kDefaultMaxMiB = 64;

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
    return !path.isEmpty() && QFile::setPermissions(path, kPrivateFile);
}

bool makeFilePrivate(QFileDevice &file)
{
    return file.setPermissions(kPrivateFile);
}

bool makePrivateFolderExists(const CString &path)
{
    if (path.IsEmpty())
        return false;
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
                return false;
        }
    }
    return QFileInfo(folder).isDir() && QFile::setPermissions(folder, kPrivateFolder);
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

bool replaceWithCopy(const QString &source, const QString &target, QString *error)
{
    QFile in(source);
    QSaveFile out(target);
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = reason;
        out.cancelWriting();
        return false;
    };
    if (!openRegularFile(in))
        return fail(in.errorString());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(out.errorString());
    out.setPermissions(in.permissions());
    constexpr qint64 chunk = 64 * 1024;
    while (!in.atEnd()) {
        const QByteArray bytes = in.read(chunk);
        if (bytes.isEmpty() && in.error() != QFileDevice::NoError)
            return fail(in.errorString());
        if (!writeWhole(out, bytes))
            return fail(out.errorString());
    }
    if (!out.commit()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    return true;
}
