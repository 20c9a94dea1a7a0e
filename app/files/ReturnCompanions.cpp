#include "ReturnCompanions.h"

#include "FileReplace.h"
#include "FileUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>

#include <sys/stat.h>

ReturnCompanions::ReturnCompanions(const QString &returnPath)
    : m_path(returnPath)
{ }

QString ReturnCompanions::backup() const
{
    return sibling(QStringLiteral("backup"));
}

QString ReturnCompanions::damaged() const
{
    return sibling(QStringLiteral("damaged"));
}

QString ReturnCompanions::unusedDamaged() const
{
    return unusedSibling(QStringLiteral("damaged"));
}

QString ReturnCompanions::unusedKeptBackup() const
{
    return unusedSibling(QStringLiteral("backup_kept"));
}

QString ReturnCompanions::unusedBeforeSave() const
{
    return unusedSibling(QStringLiteral("before_save"));
}

void ReturnCompanions::removeUnfinishedCopies() const
{
    const QFileInfo file(m_path);
    const auto escaped = [](const QString &text) {
        return QRegularExpression::escape(text);
    };
    // Those of the return itself, of its backup, and of the numbered copies set aside, which go
    // from 2 to 99.
    removeLeftoverFiles(QFileInfo(backup()).absolutePath(),
        QRegularExpression(FileReplace::unfinishedCopyPattern(
            QStringLiteral("%1|%2_(backup|(backup_kept|damaged)([2-9]|[1-9][0-9])?)\\.%3")
                .arg(escaped(file.fileName()),
                    escaped(file.baseName()),
                    escaped(file.completeSuffix())))));
}

QList<ReturnCompanions::WholeCopy> ReturnCompanions::wholeCopies() const
{
    const QDir folder = QFileInfo(m_path).absoluteDir();
    QList<WholeCopy> found;
    const QFileInfoList entries
        = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Time);
    const QRegularExpression copyName = wholeCopyName();
    const QString backupName = QFileInfo(backup()).fileName();
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink())
            continue;
        if (copyName.match(entry.fileName()).hasMatch())
            found.append({entry.absoluteFilePath(), WholeCopy::CutSave});
        else if (entry.fileName() == backupName)
            found.append({entry.absoluteFilePath(), WholeCopy::Backup});
    }
    return found;
}

QRegularExpression ReturnCompanions::wholeCopyName() const
{
    return QRegularExpression(
        FileReplace::wholeCopyPattern(QRegularExpression::escape(QFileInfo(m_path).fileName())));
}

void ReturnCompanions::removePrintLeftovers(const QString &pdfFolder) const
{
    if (pdfFolder.isEmpty())
        return;
    // The engine names the filer's print after the return's name up to its last dot, and the
    // spouse's and one form's after the whole file name with a mark of their own; a print of
    // another return ("smith_spouse.r23") has names of its own.
    const QFileInfo info(m_path);
    const QString printed = QRegularExpression::escape(info.completeBaseName());
    const QString whole = QRegularExpression::escape(info.fileName());
    removeLeftoverFiles(pdfFolder,
        QRegularExpression(QStringLiteral("^\\.(%1|%2\\.(spouse|form-[0-9]+|spouse-form-[0-9]+))"
                                          "\\.pdf\\.[0-9a-f]{1,16}\\.tmp$")
                               .arg(printed, whole)));
}

QString ReturnCompanions::firstUnused(
    const QString &first, const std::function<QString(const QString &number)> &numbered)
{
    const auto taken = [](const QString &name) {
        struct stat info = {};
        return ::lstat(QFile::encodeName(name).constData(), &info) == 0 || errno != ENOENT;
    };
    QString path = first;
    for (int n = 2; taken(path) && n < 100; ++n)
        path = numbered(QString::number(n));
    return path;
}

QString ReturnCompanions::sibling(const QString &tag) const
{
    const QFileInfo info(m_path);
    // The folder's canonical path; a file that does not exist yet has none of its own.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QStringLiteral("%1%2%3_%4.%5")
        .arg(folder.isEmpty() ? info.absolutePath() : folder,
            QDir::separator(),
            info.baseName(),
            tag,
            info.completeSuffix());
}

QString ReturnCompanions::unusedSibling(const QString &tag) const
{
    return firstUnused(sibling(tag), [&](const QString &number) { return sibling(tag + number); });
}
