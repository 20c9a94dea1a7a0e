// The program's start-up on a fresh account, the run log, and the single-instance guard, run
// through the built program and through RunGuard objects.
#include "BatchMode.h"
#include "FileAccess.h"
#include "RecordingMessageHandler.h"
#include "RunGuard.h"
#include "TabWndApp.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *childKeyVariable = "QUILLORA_GUARD_CHILD_KEY";
const char *childFolderVariable = "QUILLORA_GUARD_CHILD_FOLDER";

// Started as the child of the stale-guard test, the program takes the guard and dies without
// letting go, before any test runs.
const bool guardChildRan = [] {
    const QByteArray key = qgetenv(childKeyVariable);
    if (key.isEmpty())
        return false;
    auto *guard
        = new RunGuard(QString::fromUtf8(key), QString::fromUtf8(qgetenv(childFolderVariable)));
    std::_Exit(guard->tryToRun() ? 0 : 3);
}();

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A connection of the test's own, named name, to the file; closed and removed by the caller.
QSqlDatabase openOwnConnection(const QString &name, const QString &file)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(file);
    db.open();
    return db;
}

class TabWndAppStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QFile::exists(program())) << "build the quillora target first";
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        docs = home.path() + QStringLiteral("/Documents/quillora_special/2023");
        runLog = docs + QStringLiteral("/run/log2023.txt");
    }

    static QString program()
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/quillora");
    }

    // A start that goes through the whole start-up and ends at once: the batch mode without a
    // list file.
    int startAndEnd()
    {
        QByteArray diagnostics;
        return startAndEnd(diagnostics);
    }

    // The same start, with what the program wrote to its diagnostic output.
    int startAndEnd(QByteArray &diagnostics)
    {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(home.path());
        process.start(program(), {QStringLiteral("printresult"), home.path()});
        if (!process.waitForFinished(60000))
            return -1000;
        diagnostics = process.readAllStandardError();
        return process.exitCode();
    }

    QTemporaryDir home;
    QProcessEnvironment env;
    QString docs;
    QString runLog;
};

} // namespace

TEST_F(TabWndAppStart, a_fresh_account_gets_its_folders_run_log_and_database)
{
    ASSERT_EQ(startAndEnd(), BatchMode::BatchNoList);
    for (const char *folder : {"run", "._sys", "data"})
        EXPECT_TRUE(QFileInfo(docs + QLatin1Char('/') + QLatin1String(folder)).isDir()) << folder;

    const QString dbFile = docs + QStringLiteral("/._sys/mydata2023n.db");
    ASSERT_TRUE(QFile::exists(dbFile));
    {
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
        db.setDatabaseName(dbFile);
        ASSERT_TRUE(db.open());
        for (const char *table :
            {"tb_config", "tb_taxpayers", "tb_retfile", "tb_taxdata", "tb_taxnoa"}) {
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(QStringLiteral("select count(*) from ") + QLatin1String(table)))
                << table;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));

    const QStringList lines = QString::fromUtf8(readAll(runLog)).split(QLatin1Char('\n'));
    const QStringList expected = {
        QStringLiteral("Log file created"),
        QStringLiteral("Only one instance of quillora can run"),
        QStringLiteral("check 70"),
        QStringLiteral("check 80"),
        QStringLiteral("Doc path : ") + docs,
        QStringLiteral("AppLocal Version path: ") + docs + QLatin1Char(' '),
        QStringLiteral("db path : ") + docs + QStringLiteral("/._sys"),
        QStringLiteral("check 90"),
        QStringLiteral("check 120"),
        QStringLiteral("check 130"),
        QString(),
    };
    ASSERT_EQ(lines.size(), expected.size()) << readAll(runLog).constData();
    const QRegularExpression stamp(
        QStringLiteral("^Log: \\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} (.*)$"));
    for (int i = 0; i < lines.size(); ++i) {
        // Entries carry the time stamp; the first line and the diagnostic entry's continuation
        // lines do not.
        const bool stamped = i != 0 && i != 5 && i != 6 && i != lines.size() - 1;
        const QRegularExpressionMatch match = stamp.match(lines.at(i));
        EXPECT_EQ(match.hasMatch(), stamped) << qPrintable(lines.at(i));
        EXPECT_EQ(stamped ? match.captured(1) : lines.at(i), expected.at(i));
    }

    // The run log holds the current run only.
    ASSERT_EQ(startAndEnd(), BatchMode::BatchNoList);
    EXPECT_EQ(readAll(runLog).count("Log file created"), 1);
    EXPECT_EQ(readAll(runLog).count("check 130"), 1);
}

TEST_F(TabWndAppStart, the_private_folders_and_database_are_the_users_alone)
{
    const QStringList folders {docs + QStringLiteral("/._sys"),
        docs + QStringLiteral("/run"),
        docs + QStringLiteral("/data")};
    const QString dbFile = docs + QStringLiteral("/._sys/mydata2023n.db");
    ASSERT_EQ(startAndEnd(), BatchMode::BatchNoList);
    for (const QString &folder : folders)
        EXPECT_EQ(modeOf(folder), 0700) << qPrintable(folder);
    EXPECT_EQ(modeOf(dbFile), 0600);

    // What an older run left open to others is closed on the next start.
    for (const QString &folder : folders)
        ::chmod(QFile::encodeName(folder).constData(), 0755);
    ::chmod(QFile::encodeName(dbFile).constData(), 0644);
    ASSERT_EQ(startAndEnd(), BatchMode::BatchNoList);
    for (const QString &folder : folders)
        EXPECT_EQ(modeOf(folder), 0700) << qPrintable(folder);
    EXPECT_EQ(modeOf(dbFile), 0600);
    EXPECT_EQ(modeOf(runLog), 0600);

    // The run log too, also when an older one was left open to others.
    ::chmod(QFile::encodeName(runLog).constData(), 0644);
    ASSERT_EQ(startAndEnd(), BatchMode::BatchNoList);
    EXPECT_EQ(modeOf(runLog), 0600);
}

// A link planted where the program keeps a file or folder of its own: what it names is neither
// written nor made private, and the user is told.
TEST_F(TabWndAppStart, a_link_in_place_of_an_own_file_or_folder_is_refused_and_said)
{
    const QString elsewhere = home.path() + QStringLiteral("/elsewhere");
    const QString victim = elsewhere + QStringLiteral("/notes.txt");
    const QByteArray notes = "someone else's notes\n";
    const QString dbFile = docs + QStringLiteral("/._sys/mydata2023n.db");
    const auto symbolic = [](const QString &to, const QString &at) {
        return QFile::link(to, at);
    };
    const auto hard = [](const QString &to, const QString &at) {
        return ::link(QFile::encodeName(to).constData(), QFile::encodeName(at).constData()) == 0;
    };
    const QString linkedReason = QStringLiteral("it is a link to another place");
    const QString hardReason = QStringLiteral("it has another name as well (a hard link)");
    const auto folderText = [&](const char *folder) {
        return QStringLiteral("The folder %1/%2 is not used: %3. Quillora keeps its own files only "
                              "in a folder of its own; remove the link and start Quillora again.")
            .arg(docs, QLatin1String(folder), linkedReason);
    };
    const auto storeText = [&](const QString &reason) {
        return QStringLiteral("The settings file %1 is not used: %2. Nothing in it, or in the file "
                              "it names, was changed; remove it and start Quillora again.")
            .arg(dbFile, reason);
    };
    const struct
    {
        const char *name;
        QString at;
        bool folder;
        std::function<bool(const QString &, const QString &)> plant;
        bool starts;
        QString told;
    } rows[] = {
        {"run log",
            runLog,
            false,
            symbolic,
            true,
            QStringLiteral("The run log %1 is not written: %2. Remove it and start Quillora again.")
                .arg(runLog, linkedReason)},
        {"system folder",
            docs + QStringLiteral("/._sys"),
            true,
            symbolic,
            false,
            folderText("._sys")},
        {"run folder", docs + QStringLiteral("/run"), true, symbolic, false, folderText("run")},
        {"returns folder",
            docs + QStringLiteral("/data"),
            true,
            symbolic,
            true,
            QStringLiteral("The folder %1/data is not a folder of Quillora's own: %2. Its "
                           "permissions were left as they are.")
                .arg(docs, linkedReason)},
        {"settings file", dbFile, false, symbolic, false, storeText(linkedReason)},
        {"settings file's second name", dbFile, false, hard, false, storeText(hardReason)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(QDir(docs).removeRecursively());
        ASSERT_TRUE(QDir(elsewhere).removeRecursively());
        writeAll(victim, notes);
        ASSERT_EQ(::chmod(QFile::encodeName(victim).constData(), 0644), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(elsewhere).constData(), 0755), 0);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(row.at).absolutePath()));
        ASSERT_TRUE(row.plant(row.folder ? elsewhere : victim, row.at));

        QByteArray diagnostics;
        const int status = startAndEnd(diagnostics);
        EXPECT_EQ(status == BatchMode::BatchNoList, row.starts) << status;
        EXPECT_TRUE(diagnostics.contains(row.told.toUtf8())) << diagnostics.constData();
        EXPECT_EQ(readAll(victim), notes);
        EXPECT_EQ(modeOf(victim), 0644);
        EXPECT_EQ(modeOf(elsewhere), 0755);
        // Nothing of the program's own was put there either.
        EXPECT_EQ(QDir(elsewhere).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList(QStringLiteral("notes.txt")));
    }
}

TEST_F(TabWndAppStart, a_busy_settings_file_stops_the_start_with_a_word_and_loses_nothing)
{
    ASSERT_EQ(startAndEnd(), BatchMode::BatchNoList);
    const QString dbFile = docs + QStringLiteral("/._sys/mydata2023n.db");
    {
        QSqlDatabase other = openOwnConnection(QStringLiteral("other"), dbFile);
        ASSERT_TRUE(other.isOpen());
        QSqlQuery query(other);
        ASSERT_TRUE(query.exec(QStringLiteral(
            "insert into tb_retfile (name1, filepath) values ('Ann Lee', '/data/ann.r23')")));
        // Another program holds the file for longer than the program waits.
        ASSERT_TRUE(query.exec(QStringLiteral("begin exclusive")));
        QByteArray diagnostics;
        EXPECT_NE(startAndEnd(diagnostics), BatchMode::BatchNoList);
        EXPECT_TRUE(diagnostics.contains("The settings file " + dbFile.toUtf8()
            + " is in use by another program. Nothing in it was changed; close the other "
              "program and start Quillora again."))
            << diagnostics.constData();
        query.exec(QStringLiteral("rollback"));
        QSqlQuery rows(other);
        ASSERT_TRUE(rows.exec(QStringLiteral("select name1 from tb_retfile")));
        EXPECT_TRUE(rows.next());
        rows.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
}

TEST_F(TabWndAppStart, a_damaged_settings_file_is_kept_aside_and_the_start_goes_on)
{
    const QString dbFile = docs + QStringLiteral("/._sys/mydata2023n.db");
    // A sound database whose recent returns table has columns of its own.
    const auto otherColumns = [&dbFile] {
        {
            QSqlDatabase other = openOwnConnection(QStringLiteral("shape"), dbFile);
            ASSERT_TRUE(other.isOpen());
            QSqlQuery query(other);
            ASSERT_TRUE(query.exec(QStringLiteral(
                "create table tb_config (id integer primary key, name text, value text)")));
            ASSERT_TRUE(query.exec(
                QStringLiteral("create table tb_retfile (id integer primary key, path text)")));
            ASSERT_TRUE(query.exec(
                QStringLiteral("insert into tb_retfile (path) values ('/data/ann.r23')")));
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("shape"));
    };
    const struct
    {
        const char *store;
        std::function<void()> make;
    } rows[] = {
        {"damaged bytes",
            [&dbFile] {
                writeAll(dbFile, QByteArray(5000, 'q'));
            }},
        {"a recent returns table of other columns", otherColumns},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.store);
        QDir sys(docs + QStringLiteral("/._sys"));
        for (const QString &left : sys.entryList({QStringLiteral("mydata2023n*")}))
            sys.remove(left);
        QDir().mkpath(sys.path());
        row.make();
        const QByteArray damaged = readAll(dbFile);
        ASSERT_FALSE(damaged.isEmpty());
        QByteArray diagnostics;
        ASSERT_EQ(startAndEnd(diagnostics), BatchMode::BatchNoList) << diagnostics.constData();
        const QStringList aside = sys.entryList({QStringLiteral("mydata2023n-damaged-*.db")});
        ASSERT_EQ(aside.size(), 1);
        const QString kept = sys.filePath(aside[0]);
        EXPECT_EQ(readAll(kept), damaged);
        const QByteArray text = "The settings file " + dbFile.toUtf8()
            + " was damaged. It was kept as " + kept.toUtf8()
            + " and a new one was started: settings and the list of recent returns start afresh.";
        EXPECT_TRUE(diagnostics.contains(text)) << diagnostics.constData();
        EXPECT_TRUE(readAll(runLog).contains(text));
        // The next start finds the new store sound.
        ASSERT_EQ(startAndEnd(), BatchMode::BatchNoList);
        EXPECT_EQ(sys.entryList({QStringLiteral("mydata2023n-damaged-*.db")}).size(), 1);
    }
}

TEST_F(TabWndAppStart, a_refused_second_instance_leaves_the_running_ones_log_alone)
{
    // This process plays the running instance, with its guard in this test's own account folder.
    ASSERT_TRUE(QDir().mkpath(docs + QStringLiteral("/._sys")));
    RunGuard running(TabWndApp::instanceTitle(), docs + QStringLiteral("/._sys"));
    ASSERT_TRUE(running.tryToRun());
    writeAll(runLog, "Log file created\nLog: 2024-02-23 14:05:09 the running instance\n");
    const QByteArray before = readAll(runLog);

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(program(), QStringList());
    ASSERT_TRUE(second.waitForStarted());
    // It stops at its "already running" box; nothing of ours may have changed by then.
    second.waitForFinished(3000);
    second.kill();
    second.waitForFinished();
    EXPECT_EQ(readAll(runLog), before);
    EXPECT_FALSE(QFile::exists(docs + QStringLiteral("/._sys/mydata2023n.db")));

    // With Allow2nd in the key file the second instance does start.
    writeAll(docs + QStringLiteral("/run/gr_path.ini"), "Allow2nd=yes\n");
    QProcess allowed;
    allowed.setProcessEnvironment(env);
    allowed.start(program(), QStringList());
    ASSERT_TRUE(allowed.waitForStarted());
    bool started = false;
    for (int i = 0; i < 300 && !started; ++i) {
        allowed.waitForFinished(100);
        started = readAll(runLog).contains("check 130");
    }
    allowed.kill();
    allowed.waitForFinished();
    EXPECT_TRUE(started);
    // The running instance's log is the second one's too: it was added to, not emptied.
    EXPECT_TRUE(readAll(runLog).startsWith(before)) << readAll(runLog).constData();
}

TEST_F(TabWndAppStart, a_stop_signal_ends_the_program_as_a_closed_window_does)
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        QFile::remove(runLog);
        QProcess running;
        running.setProcessEnvironment(env);
        running.setWorkingDirectory(home.path());
        running.start(program(), QStringList());
        ASSERT_TRUE(running.waitForStarted());
        bool started = false;
        for (int i = 0; i < 300 && !started; ++i) {
            running.waitForFinished(100);
            started = readAll(runLog).contains("check 130");
        }
        ASSERT_TRUE(started);
        ASSERT_EQ(::kill(pid_t(running.processId()), signal), 0);
        const bool ended = running.waitForFinished(20000);
        if (!ended) {
            running.kill();
            running.waitForFinished();
        }
        ASSERT_TRUE(ended);
        // Ended by its own close, not by the signal.
        EXPECT_EQ(running.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(running.exitCode(), 0);
    }
}

TEST(RunGuard, a_second_guard_is_refused_while_the_first_holds_the_key)
{
    QTemporaryDir own;
    const QString key = QStringLiteral("Quillora 2023 (test)");
    // The lock lives in the folder it is given, under a plain file name.
    EXPECT_EQ(RunGuard(key, own.path()).lockFilePath(),
        own.filePath(QStringLiteral("Quillora_2023__test_.lock")));
    RunGuard first(key, own.path());
    ASSERT_TRUE(first.tryToRun());
    EXPECT_TRUE(QFile::exists(first.lockFilePath()));
    // Another folder is another guard.
    QTemporaryDir other;
    EXPECT_TRUE(RunGuard(key, other.path()).tryToRun());
    {
        RunGuard second(key, own.path());
        EXPECT_TRUE(second.isAnotherRunning());
        EXPECT_FALSE(second.tryToRun());
    }
    // Asking did not take the first one's lock away.
    RunGuard third(key, own.path());
    EXPECT_FALSE(third.tryToRun());
    first.release();
    EXPECT_FALSE(third.isAnotherRunning());
    EXPECT_TRUE(third.tryToRun());
}

TEST(RunGuard, a_guard_left_by_a_crashed_run_does_not_refuse)
{
    QTemporaryDir own;
    const QString key = QStringLiteral("quillora-stale");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(childKeyVariable), key);
    env.insert(QLatin1String(childFolderVariable), own.path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_list_tests")});
    ASSERT_TRUE(child.waitForFinished(30000));
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().constData();

    ASSERT_TRUE(QFile::exists(own.filePath(QStringLiteral("quillora-stale.lock"))));
    RunGuard next(key, own.path());
    EXPECT_TRUE(next.tryToRun());
    RunGuard another(key, own.path());
    EXPECT_FALSE(another.tryToRun());
}

TEST(TabWndAppPrompts, a_question_with_buttons_goes_through_the_message_handler)
{
    RecordingMessageHandler handler;
    handler.questionAnswer = QMessageBox::No;
    EXPECT_EQ(TabWndApp::gAppQuestionReturnBtn(QStringLiteral("Save the changes?"),
                  nullptr,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel),
        QMessageBox::No);
    ASSERT_EQ(handler.calls.size(), 1);
    EXPECT_EQ(handler.calls.front().kind, QStringLiteral("question"));
    EXPECT_EQ(handler.calls.front().text, QStringLiteral("Save the changes?"));
}
