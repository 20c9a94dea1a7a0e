#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Tells other programs that a return file is open here: an advisory lock held on a small file
// beside the return (".smith.r23.lock") that names this program, readable by whoever may read
// the return. The lock ends with the process that holds it, so the file a crash leaves behind is
// taken over by the next program that opens the return (another account's, where the folder lets
// this one replace it); a program that closes the return removes it.
class ReturnFileLock
{
public:
    ReturnFileLock() = default;
    ReturnFileLock(ReturnFileLock &&other) noexcept;
    ReturnFileLock &operator=(ReturnFileLock &&other) noexcept;
    ReturnFileLock(const ReturnFileLock &) = delete;
    ReturnFileLock &operator=(const ReturnFileLock &) = delete;
    ~ReturnFileLock();

    // Takes the lock of the return file at path, giving up the one held before. False when
    // another program (or another window's lock) holds it, when another account's program left
    // its lock file in a folder that does not let this account replace it, when other programs
    // keep removing and making the lock file while this one tries, or when no lock file can be
    // made there (a read-only folder, a link in its place).
    bool lock(const QString &returnPath);
    // Gives the lock up and removes its file.
    void unlock();
    bool isLocked() const { return m_handle >= 0; }
    // Whether the last lock() failed because another holds the lock, or might: a lock file this
    // account cannot read, or cannot replace once its holder is gone, counts as held, as does
    // one other programs kept taking and giving up.
    bool heldElsewhere() const { return m_heldElsewhere; }
    // Whether, held elsewhere, the program that held it has ended, but its lock file is another
    // account's in a folder that does not let this account remove it.
    bool holderEnded() const { return m_holderEnded; }
    // Who holds it then (or held it), as "user on host, process 123" from that program's lock
    // file; empty when the file does not say.
    const QString &holder() const { return m_holder; }

    // ".<name>.lock" beside the file the path names (the file a link names, when it is one).
    static QString lockFilePath(const QString &returnPath);

    // Seam for tests: runs between the first open of a try, refused or finding no file, and the
    // next, where another program may remove or make the file. Empty puts back nothing.
    static void setBetweenOpens(std::function<void()> hook);

private:
    int m_handle = -1;
    QByteArray m_path;
    QString m_holder;
    bool m_heldElsewhere = false;
    bool m_holderEnded = false;
};
