#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file by new bytes only once all of them are on the disk, keeping who may reach it.
//
// A file already there keeps its owner, group, permission bits and access list (never widened);
// a new file, or one taking the place of a link, is 0600. The bytes go to a new file beside it (an
// unfinished copy, made exclusively, 0600), synced, given those attributes and renamed over its
// name; the folder is synced after the rename. Where a new file could not take the owner and
// group (another account's file this account may write), which is asked before anything is
// written, the bytes are written into the file itself, after a whole copy of it is on the disk
// beside it: the caller's (withWholeCopyBeside, a backup), else one made here,
// ".smith.r23.quillora-whole-<random>", which reaches whoever may reach the file, is written under
// an unfinished name and takes its own only once whole and synced, and is removed once the write is
// synced. A write cut short (a full disk) leaves the old file as it was and removes the new one; a
// link in place of the file is replaced, never written through.
//
// The replace is done once the rename returns, or once the write in place is synced: a folder
// whose file system cannot sync a folder at all is no failure, and one that fails to sync after
// that is a warning.
class FileReplace
{
public:
    explicit FileReplace(const QString &target);

    // A whole copy of the file is on the disk beside it already: a write in place makes none.
    FileReplace &withWholeCopyBeside(bool made);
    // The same, the copy being the file at copy, which a failed write names.
    FileReplace &withWholeCopyAt(const QString &copy);
    // The file is a copy of file (a backup of it): a new one gives each who may reach file what
    // file gives them, rather than being 0600, and replaces one of this account's whatever its own
    // attributes; another account's, which keeps its owner, is written in place.
    FileReplace &readableAs(const QString &file);
    // The file is this account's own and names taxpayers (a result file): a new one, 0600 and
    // with no access list, takes its place whatever the one there gives others, and it is never
    // written in place.
    FileReplace &privately();
    // A file with a second name (a hard link) keeps its attributes as any file does; without this
    // it is taken for a link put in the file's place, and a new file takes its name.
    FileReplace &keepingSecondNames();

    // Replaces the file by bytes; false, with error() saying why, when it was not replaced.
    bool write(const QByteArray &bytes);
    // The same with the whole of the regular file source as the bytes.
    bool copyFrom(const QString &source);

    // The file system's reason for the last failed write.
    const QString &error() const { return m_error; }
    // Of the last write that was done, what may not survive a power cut: "the folder /x could not
    // be synced to the disk (Input/output error)". Empty when nothing.
    const QString &warning() const { return m_warning; }
    // Whether the last write made or wrote anything at all: false when the folder takes no new
    // file, so that the file is as it was because of the folder.
    bool madeAnything() const { return m_made; }
    // Whether the file holds what it held before the last write, which failed (or is not there, as
    // before it).
    bool targetUnchanged() const { return m_unchanged; }
    // Whether what the file holds after the last write, which failed, is known to be on the
    // disk: false when the old bytes put back in place could not be synced.
    bool targetOnDisk() const { return m_onDisk; }
    // The file replaced, and the whole copy of it said to be beside it (empty when none is named).
    const QString &target() const { return m_target; }
    const QString &wholeCopyAt() const { return m_wholeCopyAt; }
    // The whole copy of the file as it was that the last write, failed in place, keeps beside it
    // because the file may not be as it was on the disk; empty when it keeps none.
    const QString &keptCopy() const { return m_keptCopy; }

    // The name pattern of the unfinished copies a write beside a file leaves when it is cut short:
    // hidden, with the program's mark and a random part (".smith.r23.quillora-Ab12Cd34Ef56"), so
    // that no person or other program picks it. names is a pattern of the whole names of the files
    // written; the result matches the whole name of an unfinished copy of any of them.
    static QString unfinishedCopyPattern(const QString &names);
    // The same of the whole copies a write in place cut short keeps
    // (".smith.r23.quillora-whole-Ab12Cd34Ef56").
    static QString wholeCopyPattern(const QString &names);

    // A test's seams. Where a write may be cut: halfway through the whole copy made before a
    // write in place, or through the write in place.
    enum class Stage { WholeCopy, InPlace };
    // Called, when set, halfway through each write of a stage.
    static void setWriteInterruption(void (*interrupt)(Stage stage));
    // What a sync is of: the written file itself, or its folder.
    enum class Synced { File, Folder };
    // Called, when set, before each sync: an answer other than 0 is taken for the sync's failure
    // with that error number.
    static void setSyncFault(int (*fault)(Synced what));

private:
    bool fail(const QString &reason);
    bool writeInPlace(const QByteArray &bytes);
    void syncFolderAfterDone();

    QString m_target;
    QString m_readersOf;
    bool m_wholeCopyBeside = false;
    QString m_wholeCopyAt;
    bool m_secondNamesKept = false;
    bool m_private = false;
    QString m_error;
    QString m_warning;
    bool m_made = false;
    bool m_unchanged = true;
    bool m_onDisk = true;
    QString m_keptCopy;
};

// Replaces target by bytes as FileReplace does; on failure error (when given) receives why.
bool replaceWithBytes(const QString &target, const QByteArray &bytes, QString *error = nullptr);
