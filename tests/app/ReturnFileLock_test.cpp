// The lock that tells another program a return file is open: who holds it, that it ends with the
// process holding it, and that its file is the program's own.
#include "ReturnFileLock.h"

#include "FileAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <ios>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Another account of the group the shared folders below belong to.
constexpr uid_t kOtherAccount = 4243;

// A program of another account, in a child process: it runs what and writes its one-character
// result, then waits to be killed when it is told to stay.
pid_t startAsOtherAccount(const std::function<char()> &what, char &result, bool stays)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        const char answer = ::setuid(kOtherAccount) == 0 ? what() : '!';
        (void)!::write(ready[1], &answer, 1);
        if (stays)
            ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    result = 0;
    if (child > 0 && ::read(ready[0], &result, 1) != 1)
        result = 0;
    ::close(ready[0]);
    if (child > 0 && !stays)
        ::waitpid(child, nullptr, 0);
    return child;
}

uid_t ownerOf(const QString &path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_uid : uid_t(-1);
}

class ReturnFileLockTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("smith.r23"));
    const QString lockFile = dir.filePath(QStringLiteral(".smith.r23.lock"));
};

TEST_F(ReturnFileLockTest, a_second_holder_is_refused_and_told_who_holds_it_until_it_unlocks)
{
    ReturnFileLock first;
    ASSERT_TRUE(first.lock(file));
    EXPECT_TRUE(first.isLocked());
    EXPECT_EQ(QFileInfo(ReturnFileLock::lockFilePath(file)), QFileInfo(lockFile));
    EXPECT_EQ(modeOf(lockFile), 0600);

    // Another lock of the same file, as a second program takes it.
    ReturnFileLock second;
    EXPECT_FALSE(second.lock(file));
    EXPECT_TRUE(second.heldElsewhere());
    EXPECT_TRUE(second.holder().endsWith(
        QStringLiteral(", process %1").arg(QCoreApplication::applicationPid())))
        << qPrintable(second.holder());

    // Another account's lock file can only be read: it tells the same, and is never taken.
    ASSERT_EQ(::chmod(QFile::encodeName(lockFile).constData(), 0400), 0);
    {
        FileModesObeyed modes;
        ReturnFileLock reader;
        EXPECT_FALSE(reader.lock(file));
        EXPECT_TRUE(reader.heldElsewhere());
        EXPECT_EQ(reader.holder(), second.holder());
    }
    ASSERT_EQ(::chmod(QFile::encodeName(lockFile).constData(), 0600), 0);

    first.unlock();
    EXPECT_FALSE(QFileInfo::exists(lockFile));
    EXPECT_TRUE(second.lock(file));
    EXPECT_FALSE(second.heldElsewhere());
}

// Another account in a shared folder sees the lock when it may read the return. Write is never
// given: only the holder says who holds it.
TEST_F(ReturnFileLockTest, the_lock_file_is_readable_by_whoever_may_read_the_return)
{
    const struct
    {
        int returnMode; // -1: no return file yet
        int folderMode;
        int lockMode;
    } rows[] = {
        {0600, 0755, 0600},
        {0640, 0700, 0640},
        {0644, 0700, 0644},
        {0660, 0770, 0640},
        {0666, 0777, 0644},
        {0604, 0711, 0604},
        // Before the return is saved, its folder tells.
        {-1, 0700, 0600},
        {-1, 0750, 0640},
        {-1, 0755, 0644},
        {-1, 02770, 0640},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(::testing::Message()
            << std::oct << "return " << row.returnMode << ", folder " << row.folderMode);
        const QString folder = dir.filePath(QStringLiteral("shared"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString shared = folder + QStringLiteral("/smith.r23");
        QFile::remove(shared);
        if (row.returnMode >= 0) {
            write(shared, "return");
            ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), mode_t(row.returnMode)), 0);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), mode_t(row.folderMode)), 0);
        // The group the return is shared with, where this account may give it.
        const gid_t group = 4242;
        const bool grouped
            = ::chown(QFile::encodeName(row.returnMode >= 0 ? shared : folder).constData(),
                  uid_t(-1),
                  group)
            == 0;
        ReturnFileLock lock;
        ASSERT_TRUE(lock.lock(shared));
        const QString lockPath = ReturnFileLock::lockFilePath(shared);
        EXPECT_EQ(modeOf(lockPath), row.lockMode);
        struct stat info = {};
        ASSERT_EQ(::stat(QFile::encodeName(lockPath).constData(), &info), 0);
        if (grouped) {
            EXPECT_EQ(info.st_gid, group);
        }
        lock.unlock();
        ASSERT_TRUE(QDir(folder).removeRecursively());
    }
}

// What another account's lock file says can be hidden from this one; the lock may still be held.
TEST_F(ReturnFileLockTest, a_lock_file_that_cannot_be_read_counts_as_held)
{
    write(lockFile, "pid=1\nuser=other\nhost=elsewhere\n");
    ASSERT_EQ(::chmod(QFile::encodeName(lockFile).constData(), 0), 0);
    {
        FileModesObeyed modes;
        ReturnFileLock lock;
        EXPECT_FALSE(lock.lock(file));
        EXPECT_FALSE(lock.isLocked());
        EXPECT_TRUE(lock.heldElsewhere());
        EXPECT_TRUE(lock.holder().isEmpty());
    }
    EXPECT_EQ(modeOf(lockFile), 0);

    // A folder in its place is no lock of anybody's: nothing is held there, and nothing taken.
    ASSERT_TRUE(QFile::remove(lockFile));
    ASSERT_TRUE(QDir().mkpath(lockFile));
    ASSERT_EQ(::chmod(QFile::encodeName(lockFile).constData(), 0), 0);
    FileModesObeyed modes;
    ReturnFileLock lock;
    EXPECT_FALSE(lock.lock(file));
    EXPECT_FALSE(lock.heldElsewhere());
    EXPECT_TRUE(QFileInfo(lockFile).isDir());
}

TEST_F(ReturnFileLockTest, the_lock_ends_with_the_process_and_its_stale_file_is_taken_over)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ReturnFileLock held;
        const char locked = held.lock(file) ? 'y' : 'n';
        (void)!::write(ready[1], &locked, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char locked = 0;
    ASSERT_EQ(::read(ready[0], &locked, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(locked, 'y');

    ReturnFileLock here;
    EXPECT_FALSE(here.lock(file));
    EXPECT_TRUE(here.heldElsewhere());
    EXPECT_TRUE(here.holder().endsWith(QStringLiteral(", process %1").arg(child)))
        << qPrintable(here.holder());

    // Killed, it leaves its lock file, which holds no lock any more.
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    ASSERT_TRUE(QFileInfo::exists(lockFile));
    EXPECT_TRUE(here.lock(file));
    EXPECT_TRUE(readAll(lockFile).contains(
        QStringLiteral("pid=%1\n").arg(QCoreApplication::applicationPid()).toUtf8()));
    here.unlock();
    EXPECT_FALSE(QFileInfo::exists(lockFile));
}

// In a shared folder (2770, the return 0660) another account's program is killed and leaves its
// lock file, which this account may read but not write.
TEST_F(ReturnFileLockTest,
    another_accounts_lock_left_by_a_killed_program_is_taken_over_where_the_folder_allows_it)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "acting as another account needs root";
    }
    const struct
    {
        const char *name;
        uid_t folderOwner;
        mode_t folderMode;
        bool takenOver;
    } rows[] = {
        {"a folder both accounts may write", ::geteuid(), 02770, true},
        // Only its owner, the other account, may remove a file from it.
        {"a folder this account may only read", kOtherAccount, 02750, false},
    };
    // The other account reaches the shared folder through the test's own.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0711), 0);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString folder = dir.filePath(QStringLiteral("shared"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString shared = folder + QStringLiteral("/smith.r23");
        write(shared, "return");
        ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0660), 0);
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), row.folderOwner, ::getegid()), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), row.folderMode), 0);
        const QString lockPath = ReturnFileLock::lockFilePath(shared);

        char locked = 0;
        const pid_t other = startAsOtherAccount(
            [&] {
                static ReturnFileLock held;
                return held.lock(shared) ? 'y' : 'n';
            },
            locked,
            true);
        ASSERT_GT(other, 0);
        // Killed however the test ends.
        pid_t running = other;
        const std::unique_ptr<pid_t, std::function<void(pid_t *)>> killed(&running, [](pid_t *pid) {
            if (*pid > 0 && ::kill(*pid, SIGKILL) == 0)
                ::waitpid(*pid, nullptr, 0);
        });
        ASSERT_EQ(locked, 'y');
        const QString otherHolder = QStringLiteral(", process %1").arg(other);
        // Root, this account obeys the modes as any other would.
        const auto lockHere = [&](ReturnFileLock &lock) {
            FileModesObeyed modes;
            return lock.lock(shared);
        };
        ReturnFileLock here;
        EXPECT_FALSE(lockHere(here));
        EXPECT_TRUE(here.heldElsewhere());
        EXPECT_FALSE(here.holderEnded());
        EXPECT_TRUE(here.holder().endsWith(otherHolder)) << qPrintable(here.holder());

        ASSERT_EQ(::kill(other, SIGKILL), 0);
        ASSERT_EQ(::waitpid(other, nullptr, 0), other);
        running = -1;
        ASSERT_EQ(ownerOf(lockPath), kOtherAccount);
        ASSERT_EQ(modeOf(lockPath), 0640);

        EXPECT_EQ(lockHere(here), row.takenOver);
        // Its holder gone, only the folder keeps this account from clearing the lock.
        EXPECT_EQ(here.holderEnded(), !row.takenOver);
        if (row.takenOver) {
            EXPECT_FALSE(here.heldElsewhere());
            EXPECT_EQ(ownerOf(lockPath), ::geteuid());
            EXPECT_EQ(modeOf(lockPath), 0640);
            EXPECT_TRUE(readAll(lockPath).contains(
                QStringLiteral("pid=%1\n").arg(QCoreApplication::applicationPid()).toUtf8()));
            // The other account's next program sees this one's lock.
            char seen = 0;
            startAsOtherAccount(
                [&] {
                    ReturnFileLock next;
                    return next.lock(shared) ? 'y' : next.heldElsewhere() ? 'h' : 'n';
                },
                seen,
                false);
            EXPECT_EQ(seen, 'h');
        } else {
            EXPECT_TRUE(here.heldElsewhere());
            EXPECT_TRUE(here.holder().endsWith(otherHolder)) << qPrintable(here.holder());
            EXPECT_EQ(ownerOf(lockPath), kOtherAccount);
        }
        here.unlock();
        ASSERT_TRUE(QDir(folder).removeRecursively());
    }
}

// Several programs of one account take over another account's stale lock at once: the winner
// removes the file between a loser's refused open and its open for reading, and may make its
// own before the loser tries again. No loser is left without the lock or a question.
TEST_F(ReturnFileLockTest, a_lock_file_removed_and_made_by_other_programs_meanwhile_is_tried_again)
{
    ReturnFileLock winner;
    const auto removeFile = [&] {
        QFile::remove(lockFile);
    };
    const struct
    {
        const char *name;
        // What other programs do at each step between two opens, the first one first.
        std::vector<std::function<void()>> meanwhile;
        bool locked;
        bool heldElsewhere;
    } rows[] = {
        {"removed by a program that then gives the lock up", {removeFile}, true, false},
        {"removed by the winner, which takes the lock on its own file next",
            {removeFile,
                [&] {
                    winner.lock(file);
                }},
            false,
            true},
        // Whatever a try finds, the file has changed by the next open.
        {"taken and given up by others at every step",
            std::vector<std::function<void()>>(16,
                [&] {
                    if (QFileInfo::exists(lockFile)) {
                        removeFile();
                    } else {
                        write(lockFile, "pid=1\n");
                        ::chmod(QFile::encodeName(lockFile).constData(), 0400);
                    }
                }),
            false,
            true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Another account's stale lock file: this one may only read it.
        write(lockFile, "pid=1\nuser=ann\nhost=elsewhere\n");
        ASSERT_EQ(::chmod(QFile::encodeName(lockFile).constData(), 0440), 0);
        size_t step = 0;
        ReturnFileLock::setBetweenOpens([&] {
            if (step < row.meanwhile.size())
                row.meanwhile[step++]();
        });
        ReturnFileLock lock;
        {
            FileModesObeyed modes;
            EXPECT_EQ(lock.lock(file), row.locked);
        }
        ReturnFileLock::setBetweenOpens(nullptr);
        EXPECT_GE(step, size_t(1));
        EXPECT_EQ(lock.heldElsewhere(), row.heldElsewhere);
        EXPECT_FALSE(lock.holderEnded());
        if (winner.isLocked()) {
            EXPECT_TRUE(lock.holder().endsWith(
                QStringLiteral(", process %1").arg(QCoreApplication::applicationPid())))
                << qPrintable(lock.holder());
        }
        lock.unlock();
        winner.unlock();
        QFile::remove(lockFile);
    }

    // A folder that takes no new file has no lock to give, and nobody holds one there.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0500), 0);
    {
        FileModesObeyed modes;
        ReturnFileLock lock;
        EXPECT_FALSE(lock.lock(file));
        EXPECT_FALSE(lock.heldElsewhere());
    }
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0700), 0);
}

// A program taking a lock over from a killed holder holds it before it writes its own name: the
// name read meanwhile, of a process of this machine that has ended, is no holder's. A process
// of another machine cannot be looked at, and is named.
TEST_F(ReturnFileLockTest, a_lock_being_taken_over_does_not_name_its_ended_holder)
{
    const pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    if (ended == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    const struct
    {
        const char *name;
        QString host;
        pid_t pid;
        bool named;
    } rows[] = {
        {"an ended process of this machine", QSysInfo::machineHostName(), ended, false},
        {"a running process of this machine",
            QSysInfo::machineHostName(),
            pid_t(QCoreApplication::applicationPid()),
            true},
        {"a process of another machine", QStringLiteral("elsewhere.example"), ended, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        write(lockFile,
            QStringLiteral("pid=%1\nuser=ann\nhost=%2\n").arg(row.pid).arg(row.host).toUtf8());
        // The program taking it over holds its lock.
        const int takingOver = ::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(takingOver, 0);
        ASSERT_EQ(::flock(takingOver, LOCK_EX | LOCK_NB), 0);
        ReturnFileLock here;
        EXPECT_FALSE(here.lock(file));
        EXPECT_TRUE(here.heldElsewhere());
        EXPECT_EQ(here.holder(),
            row.named ? QStringLiteral("ann on %1, process %2").arg(row.host).arg(row.pid)
                      : QString());
        ::close(takingOver);
        ASSERT_TRUE(QFile::remove(lockFile));
    }
}

TEST_F(ReturnFileLockTest, what_a_lock_file_says_is_shown_cut_short_and_without_control_characters)
{
    ReturnFileLock first;
    ASSERT_TRUE(first.lock(file));
    write(lockFile,
        "user=mal\x1b[2Jlory\nhost=" + QByteArray(200, 'h')
            + "\npid=12\x07"
              "3\n");
    ReturnFileLock second;
    EXPECT_FALSE(second.lock(file));
    EXPECT_EQ(second.holder(),
        QStringLiteral("mal[2Jlory on %1, process 123").arg(QString(64, QLatin1Char('h'))));

    // A file that says nothing of its holder names nobody.
    write(lockFile, QByteArray(2000, '\n'));
    EXPECT_FALSE(second.lock(file));
    EXPECT_TRUE(second.heldElsewhere());
    EXPECT_TRUE(second.holder().isEmpty());
}

TEST_F(ReturnFileLockTest, a_link_in_the_lock_files_place_is_neither_followed_nor_taken)
{
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.txt"));
    write(elsewhere, "kept");
    ASSERT_TRUE(QFile::link(elsewhere, lockFile));
    ReturnFileLock lock;
    EXPECT_FALSE(lock.lock(file));
    EXPECT_FALSE(lock.heldElsewhere());
    EXPECT_EQ(readAll(elsewhere), QByteArray("kept"));
    EXPECT_TRUE(QFileInfo(lockFile).isSymLink());
}

TEST_F(ReturnFileLockTest, a_return_reached_by_a_link_shares_the_lock_of_the_file_it_names)
{
    write(file, "return");
    const QString other = dir.filePath(QStringLiteral("other"));
    ASSERT_TRUE(QDir().mkpath(other));
    const QString linked = other + QStringLiteral("/linked.r23");
    ASSERT_TRUE(QFile::link(file, linked));
    ReturnFileLock first;
    ASSERT_TRUE(first.lock(file));
    ReturnFileLock second;
    EXPECT_FALSE(second.lock(linked));
    EXPECT_TRUE(second.heldElsewhere());
}

} // namespace
