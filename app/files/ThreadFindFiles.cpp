#include "ThreadFindFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>

namespace {

// Status every so often while walking, besides one at each folder.
constexpr qint64 ReportEveryMs = 5000;

// A name with a line break would split into two rows of the results file.
bool holdsControlCharacter(const QString &path)
{
    for (const QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

} // namespace

ThreadFindFiles::ThreadFindFiles(QObject *parent, QStandardItemModel *, QString &)
    : MyWorkerThread(parent)
{ }

ThreadFindFiles::~ThreadFindFiles()
{
    // run() reads the members: it must be over before they go.
    cancel();
    wait();
}

void ThreadFindFiles::setFileSuffixForSearch(QStringList &folders, QStringList &suffixes)
{
    m_folders = folders;
    m_suffixes = suffixes;
}

void ThreadFindFiles::run()
{
    QElapsedTimer clock;
    clock.start();
    qint64 lastReport = 0;
    int seconds = 0;
    QSet<QString> reported;
    for (const QString &folder : qAsConst(m_folders)) {
        emit statusChanged(QStringLiteral("search ") + m_suffixes.join(QLatin1Char(','))
            + QStringLiteral(" from ") + m_folders.join(QLatin1Char(',')));
        setProgress(seconds);
        QDirIterator walk(folder,
            QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks,
            QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            if (isCancelled())
                return;
            const QString path = walk.next();
            QString suffix = walk.fileInfo().suffix();
            if (checkStrInStrList(suffix, m_suffixes, false) && !holdsControlCharacter(path)) {
                const QString canonical
                    = QDir::toNativeSeparators(walk.fileInfo().canonicalFilePath());
                if (!canonical.isEmpty() && !reported.contains(canonical)) {
                    reported.insert(canonical);
                    emit pathFound(canonical);
                }
            }
            if (clock.elapsed() - lastReport >= ReportEveryMs) {
                emit statusChanged(QStringLiteral("looking ") + path);
                seconds = int(clock.elapsed() / 1000);
                setProgress(seconds);
                lastReport = clock.elapsed();
            }
        }
    }
}
