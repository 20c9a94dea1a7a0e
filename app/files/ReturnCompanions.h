#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QRegularExpression;

// The files the program keeps beside a return file ("smith.r23"), each name made with the pattern
// that finds it: the backup ("smith_backup.r23"), the backups kept and the damaged files set aside
// before a save over a file read with a warning ("smith_backup_kept2.r23", "smith_damaged.r23"),
// the unfinished copies a save cut short leaves (".smith.r23.quillora-<random>", and those of the
// backup and the copies set aside), the whole copies a write in place cut short keeps
// (".smith.r23.quillora-whole-<random>") and the names a file manager shows that those are given
// once the return reads whole ("smith_before_save.r23"), and a print's unfinished PDFs
// (".smith.pdf.<hex>.tmp").
class ReturnCompanions
{
public:
    explicit ReturnCompanions(const QString &returnPath);

    // "smith.r23" -> "smith_backup.r23", "j.smith.r23" -> "j_backup.smith.r23".
    QString backup() const;
    // Where a damaged return file is kept before a save replaces it: "smith_damaged.r23".
    QString damaged() const;
    // The first of "smith_damaged.r23", "smith_damaged2.r23" ... "smith_damaged99.r23" that is not
    // there yet, so that an earlier one is kept too; the last one when all are.
    QString unusedDamaged() const;
    // The same of the kept backups, "smith_backup_kept.r23" ... "smith_backup_kept99.r23".
    QString unusedKeptBackup() const;
    // The same of the whole copies left by saves that did not finish, once they are given a name
    // a file manager shows: "smith_before_save.r23" ... "smith_before_save99.r23".
    QString unusedBeforeSave() const;

    // Removes the unfinished copies of the return and of its companions that saves cut short by a
    // kill left beside it. Files named as earlier versions named them ("smith.r23.Ab12Cd") may be
    // a person's own copies and are left.
    void removeUnfinishedCopies() const;
    // A file beside the return that may hold it as it was before a save cut it, and which kind.
    struct WholeCopy
    {
        enum Kind {
            // One a write in place cut short kept (".smith.r23.quillora-whole-<random>").
            CutSave,
            Backup,
        };
        QString path;
        Kind kind = CutSave;
    };
    // The whole copies of the return beside it, of any account, and its backup, newest first: the
    // regular files among them.
    QList<WholeCopy> wholeCopies() const;
    // Removes what prints of the return cut short by a kill left in pdfFolder: the engine's
    // partial PDFs, also those of the spouse's and of one form's print.
    void removePrintLeftovers(const QString &pdfFolder) const;

    // first when nothing has its name, else the first of numbered("2") ... numbered("99") that
    // nothing has, not even a link that leads nowhere (a save there would write through it); the
    // last one when all are taken.
    static QString firstUnused(
        const QString &first, const std::function<QString(const QString &number)> &numbered);

private:
    // "<folder>/<base name>_<tag>.<suffix>", next to the return file.
    QString sibling(const QString &tag) const;
    QString unusedSibling(const QString &tag) const;
    QRegularExpression wholeCopyName() const;

    QString m_path;
};
