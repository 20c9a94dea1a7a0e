// The batch result mode: one status entry per listed return in ./taxresult.txt, no prompt, and an
// exit status that tells an unattended caller whether every return was read.
#include "BatchMode.h"

#include "CFamilyTaxData.h"
#include "CIntField.h"
#include "FileAccess.h"
#include "FileSizeLimit.h"
#include "HandLaidReturnFile.h"
#include "QtMessageCapture.h"
#include "SampleReturns.h"
#include "TaxData_T1KSNew.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A single non-resident return with one T4: employment income and the tax deducted from it.
void saveT4Return(
    const QString &path, double salary, double taxDeducted, const char *password = nullptr)
{
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, Province::NonResident);
    STRUCT_SLIPDATA_ITEM_2004 *t4 = filer->NewSlipData(1, 0, 0);
    setAmount(t4->data, "box_14", salary);
    setAmount(t4->data, "box_22", taxDeducted);
    if (password)
        filer->setReturnPassword(password);
    ASSERT_EQ(family.saveToFile(path), 0);
}

class BatchModeRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        // The result file goes to the working folder.
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        folder = dir.path() + QLatin1Char('/');
    }
    void TearDown() override { QDir::setCurrent(previous); }

    QString path(const char *name) const { return folder + QLatin1String(name); }
    QByteArray result() const { return readAll(path("taxresult.txt")); }

    QTemporaryDir dir;
    QString previous;
    QString folder;
};

} // namespace

// Hand-worked amounts. All world income is Canadian, so every credit is allowed: the basic
// personal amount 15,000 and the Canada employment amount 1,368, 16,368 x 15% = 2,455.20. Federal
// tax is 15% up to 53,359 and 20.5% above, less the credits (not below 0), plus the non-resident
// surtax of 48% of what is left, less the T4 tax deducted; each line is entered in cents.
//   2,000:  300.00 - 2,455.20 -> 0; 1,000 deducted -> refund 1,000.00
//  60,000: 6,641 x 20.5% = 1,361.41; 8,003.85 + 1,361.41 - 2,455.20 = 6,910.06; surtax
//          6,910.06 x 48% = 3,316.83; 6,910.06 + 3,316.83 = 10,226.89 -> balance due
TEST_F(BatchModeRun, writes_each_listed_return_and_its_status_until_a_short_line)
{
    saveT4Return(path("a.r23"), 2000, 1000);
    saveT4Return(path("b c.r23"), 60000, 0);
    saveT4Return(path("d.r23"), 2000, 0);
    // Blanks around a name are dropped and inner runs become one blank; the empty line ends the
    // list, so d.r23 is never read.
    writeAll(path("list.txt"), "a.r23\n  b   c.r23 \n\nd.r23\n");

    EXPECT_EQ(BatchMode::CmdlinePrintResult(folder, path("list.txt")), BatchMode::BatchOk);
    EXPECT_EQ(result(),
        QByteArray("a.r23\n"
                   "[Total Income]=2000.00 [Net Income]=2000.00 [Taxable Income]=2000.00 "
                   "[Refund]=1000.00\n\n"
                   "  b   c.r23 \n"
                   "[Total Income]=60000.00 [Net Income]=60000.00 [Taxable Income]=60000.00 "
                   "[Balance Due]=10226.89\n\n"));
}

TEST_F(BatchModeRun, a_last_line_without_line_feed_is_used_whole_and_a_new_run_replaces_the_file)
{
    saveT4Return(path("a.r23"), 2000, 1000);
    writeAll(path("list.txt"), "gone.r23\na.r23");
    EXPECT_EQ(
        BatchMode::CmdlinePrintResult(folder, path("list.txt")), BatchMode::BatchReturnFailed);
    writeAll(path("list.txt"), "a.r23");
    EXPECT_EQ(BatchMode::CmdlinePrintResult(folder, path("list.txt")), BatchMode::BatchOk);
    EXPECT_EQ(result(),
        QByteArray("a.r23\n[Total Income]=2000.00 [Net Income]=2000.00 [Taxable Income]=2000.00 "
                   "[Refund]=1000.00\n\n"));
}

// Files that hold no whole T1 are named with their size: from nothing to the filer's record head
// and a little of its first form, the tax result; half a return, which ends inside its T1; a
// whole return under the header of an older version, which cannot read its T1; and a file of
// the tax result alone, as an earlier release saved what it read of such a file. Each fails, and
// so does the run.
TEST_F(BatchModeRun, missing_and_damaged_returns_are_reported_and_the_run_goes_on)
{
    saveT4Return(path("a.r23"), 2000, 1000);
    QByteArray bytes = readAll(path("a.r23"));
    writeAll(path("cut.r23"), bytes.left(bytes.size() / 2));
    writeAll(path("empty.r23"), QByteArray());
    writeAll(path("head.r23"), bytes.left(40));
    writeAll(path("one.r23"), bytes.left(1));
    writeAll(path("noform.r23"), bytes.left(100));
    QByteArray older = bytes;
    qToLittleEndian<qint32>(qint32(FileVersion::V66084), older.data());
    writeAll(path("older.r23"), older);
    TaxData_T1KSNew taxResult;
    const QByteArray resultAlone
        = fileWithoutT1(FileVersion::Current, {{Form::T1KS, 110, 0, &taxResult}});
    writeAll(path("result.r23"), resultAlone);
    // The folder is glued to the line without a separator of its own.
    writeAll(path("list.txt"),
        "missing.r23\ncut.r23\nempty.r23\none.r23\nhead.r23\nnoform.r23\nolder.r23\nresult.r23\n"
        "a.r23\n");

    EXPECT_EQ(
        BatchMode::CmdlinePrintResult(folder, path("list.txt")), BatchMode::BatchReturnFailed);
    const auto nothing = [](const char *name, qint64 size, const char *more = "") {
        return QStringLiteral("%1\nreturn file read error, read error -1: the file of %2 "
                              "ends, or is damaged, before the T1 of a return is whole, so "
                              "nothing of it is read%3\n\n")
            .arg(QLatin1String(name))
            .arg(size == 1 ? QStringLiteral("1 byte") : QStringLiteral("%1 bytes").arg(size))
            .arg(QLatin1String(more))
            .toStdString();
    };
    // Read by the older version's layout, the T1's fields are out of step, and the first that
    // cannot be an amount is named.
    const char *const outOfStep = ". An amount of the record of form T1 is out of range. An "
                                  "amount must be less than 1,000,000,000,000 in size. Nothing "
                                  "of that record is read.";
    EXPECT_EQ(result().toStdString(),
        "missing.r23\ncannot find return file\n\n" + nothing("cut.r23", bytes.size() / 2)
            + nothing("empty.r23", 0) + nothing("one.r23", 1) + nothing("head.r23", 40)
            + nothing("noform.r23", 100) + nothing("older.r23", bytes.size(), outOfStep)
            + nothing("result.r23", resultAlone.size())
            + "a.r23\n[Total Income]=2000.00 [Net Income]=2000.00 [Taxable Income]=2000.00 "
              "[Refund]=1000.00\n\n");

    writeAll(path("list.txt"), "a.r23\n");
    EXPECT_EQ(
        BatchMode::CmdlinePrintResult(dir.path(), path("list.txt")), BatchMode::BatchReturnFailed);
    EXPECT_EQ(result(), QByteArray("a.r23\ncannot find return file\n\n"));
}

TEST_F(BatchModeRun, a_return_of_a_later_version_is_told_apart_from_a_damaged_one)
{
    saveT4Return(path("a.r23"), 2000, 1000);
    QByteArray bytes = readAll(path("a.r23"));
    // The file begins with the filer record's version.
    ASSERT_EQ(qFromLittleEndian<qint32>(bytes.constData()), 66092);
    writeAll(path("cut.r23"), bytes.left(bytes.size() / 2));
    qToLittleEndian<qint32>(qint32(FileVersion::Current + 1), bytes.data());
    writeAll(path("later.r23"), bytes);
    writeAll(path("list.txt"), "later.r23\ncut.r23\n");

    EXPECT_EQ(
        BatchMode::CmdlinePrintResult(folder, path("list.txt")), BatchMode::BatchReturnFailed);
    EXPECT_EQ(result().toStdString(),
        QStringLiteral("later.r23\nreturn file is of a later version, read error -2\n\n"
                       "cut.r23\nreturn file read error, read error -1: the file of %1 bytes "
                       "ends, or is damaged, before the T1 of a return is whole, so nothing of "
                       "it is read\n\n")
            .arg(bytes.size() / 2)
            .toStdString());
    // The later version's file is left as it was.
    EXPECT_EQ(readAll(path("later.r23")), bytes);
}

// An amount no return file holds fails its entry with the form and box named: one stored in the
// file, whose slip is then not read (the return of no slip has no income and no refund, as the
// window opens it), and a total the calculation reaches, 600,000,000,000 + 600,000,000,000 =
// 1,200,000,000,000 of employment income (line 10100, the first total of the tax result), refused
// as a save of the return refuses it.
TEST_F(BatchModeRun, an_amount_out_of_range_is_named_in_its_entry)
{
    saveT4Return(path("stored.r23"), 11111.11, 0);
    QByteArray bytes = readAll(path("stored.r23"));
    QByteArray box14(8, '\0');
    qToLittleEndian<double>(11111.11, box14.data());
    const int at = bytes.indexOf(box14);
    ASSERT_GT(at, 0);
    qToLittleEndian<double>(1e12, bytes.data() + at);
    writeAll(path("stored.r23"), bytes);
    {
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        startSingleReturn(*filer, Province::NonResident);
        for (int i = 0; i < 2; ++i)
            setAmount(filer->NewSlipData(Slip::T4, 0, 0)->data, "box_14", 600000000000.0);
        ASSERT_EQ(family.saveToFile(path("total.r23")), 0);
    }
    writeAll(path("list.txt"), "stored.r23\ntotal.r23\n");

    EXPECT_EQ(
        BatchMode::CmdlinePrintResult(folder, path("list.txt")), BatchMode::BatchReturnFailed);
    EXPECT_EQ(result().toStdString(),
        "stored.r23\n[Total Income]=0.00 [Net Income]=0.00 [Taxable Income]=0.00 [Refund]=0.00 "
        "(part of this return file could not be read, so these are the figures of what was read: "
        "The amount 1e+12 of T4 box 14 is out of range. An amount must be less than "
        "1,000,000,000,000 in size. Nothing of that record is read.)\n\n"
        "total.r23\nreturn result refused: The amount 1.2e+12 of Tax Result \"Employment "
        "Income\" is out of range. An amount must be less than 1,000,000,000,000 in size.\n\n");
}

// The results are written beside the file and renamed over it: a disk that fills up leaves the
// results of the run before, bytes and mode, or no file at all, never an empty or cut one.
TEST_F(BatchModeRun, a_full_disk_leaves_the_previous_results_or_none)
{
    saveT4Return(path("a.r23"), 2000, 1000);
    writeAll(path("list.txt"), "a.r23\n");
    writeAll(path("taxresult.txt"), "an older run\n");
    ASSERT_EQ(::chmod(QFile::encodeName(path("taxresult.txt")).constData(), 0644), 0);
    const QStringList files {QStringLiteral("a.r23"), QStringLiteral("list.txt")};
    {
        FileSizeLimit full(8);
        EXPECT_EQ(
            BatchMode::CmdlinePrintResult(folder, path("list.txt")), BatchMode::BatchNoOutput);
    }
    EXPECT_EQ(result(), QByteArray("an older run\n"));
    EXPECT_EQ(modeOf(path("taxresult.txt")), 0644);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
        files + QStringList(QStringLiteral("taxresult.txt")));

    ASSERT_TRUE(QFile::remove(path("taxresult.txt")));
    {
        FileSizeLimit full(8);
        EXPECT_EQ(
            BatchMode::CmdlinePrintResult(folder, path("list.txt")), BatchMode::BatchNoOutput);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), files);
}

TEST_F(BatchModeRun, named_pipes_as_list_or_return_are_refused_without_waiting)
{
    for (const char *name : {"list.pipe", "a.r23"})
        ASSERT_EQ(::mkfifo(QFile::encodeName(path(name)).constData(), 0600), 0);
    QtMessageCapture<QtWarningMsg> warnings;
    warnings.lines().clear();
    EXPECT_EQ(BatchMode::CmdlinePrintResult(folder, path("list.pipe")), BatchMode::BatchNoList);
    EXPECT_EQ(warnings.lines(),
        QStringList(QStringLiteral("====> cannot open input file %1: it is not a regular file; "
                                   "./taxresult.txt is left as it was")
                        .arg(path("list.pipe"))));

    writeAll(path("list.txt"), "a.r23\n");
    EXPECT_EQ(
        BatchMode::CmdlinePrintResult(folder, path("list.txt")), BatchMode::BatchReturnFailed);
    EXPECT_EQ(result(),
        QByteArray("a.r23\nreturn file read error, read error 107: it is not a regular file\n\n"));
}

// A run without a list to read says why, with the file system's reason, and fails; the results
// of the run before stay as they were, as after a full disk.
TEST_F(BatchModeRun, an_unreadable_list_is_named_with_why_and_keeps_the_previous_results)
{
    ASSERT_TRUE(QDir().mkdir(path("list.d")));
    const struct
    {
        const char *name;
        QString list;
        QString said;
    } rows[] = {
        {"no list named", QString(), QStringLiteral("====> no input file")},
        {"a missing list",
            path("nolist.txt"),
            QStringLiteral("====> cannot open input file %1: No such file or directory")
                .arg(path("nolist.txt"))},
        {"a folder",
            path("list.d"),
            QStringLiteral("====> cannot open input file %1: it is a folder").arg(path("list.d"))},
        {"an empty list",
            path("empty.txt"),
            QStringLiteral("====> input file %1 names no return file").arg(path("empty.txt"))},
        {"a list that ends at its first line",
            path("short.txt"),
            QStringLiteral("====> input file %1 names no return file").arg(path("short.txt"))},
    };
    writeAll(path("empty.txt"), QByteArray());
    writeAll(path("short.txt"), "\na.r23\n");
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        writeAll(path("taxresult.txt"), "an older run\n");
        ASSERT_EQ(::chmod(QFile::encodeName(path("taxresult.txt")).constData(), 0644), 0);
        QtMessageCapture<QtWarningMsg> warnings;
        warnings.lines().clear();
        EXPECT_EQ(BatchMode::CmdlinePrintResult(folder, row.list), BatchMode::BatchNoList);
        EXPECT_EQ(warnings.lines(),
            QStringList(row.said + QStringLiteral("; ./taxresult.txt is left as it was")));
        EXPECT_EQ(result(), QByteArray("an older run\n"));
        EXPECT_EQ(modeOf(path("taxresult.txt")), 0644);
        ASSERT_TRUE(QFile::remove(path("taxresult.txt")));
        EXPECT_EQ(BatchMode::CmdlinePrintResult(folder, row.list), BatchMode::BatchNoList);
        EXPECT_FALSE(QFileInfo::exists(path("taxresult.txt")));
    }
}

// The built program, unattended: a password-protected return must not wait for a password, and
// the exit status tells the caller what happened.
TEST_F(BatchModeRun, the_program_never_prompts_and_exits_with_the_batch_status)
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/quillora");
    ASSERT_TRUE(QFile::exists(program)) << "build the quillora target first";
    saveT4Return(path("a.r23"), 2000, 1000);
    saveT4Return(path("locked.r23"), 2000, 1000, "Open Sesame");
    writeAll(path("ok.txt"), "a.r23\n");
    writeAll(path("list.txt"), "locked.r23\na.r23\n");
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    struct Case
    {
        QStringList arguments;
        int status;
        QByteArray firstLines;
        QByteArray said;
    };
    // A run without a list leaves the results of the one before.
    const QByteArray locked
        = "locked.r23\nreturn file read error, read error 112: the return is protected by a "
          "password, which the batch mode does not ask for\n\na.r23\n[Total Income]";
    const Case cases[] = {
        {{QStringLiteral("PrintResult"), folder, path("ok.txt")}, 0, "a.r23\n[Total Income]", ""},
        {{QStringLiteral("printRESULT"), folder, path("list.txt")}, 2, locked, ""},
        {{QStringLiteral("printresult"), folder, path("nolist.txt")},
            1,
            locked,
            "====> cannot open input file"},
        {{QStringLiteral("printresult"), folder}, 1, locked, "====> no input file"},
    };
    for (const Case &c : cases) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(dir.path());
        process.start(program, c.arguments);
        ASSERT_TRUE(process.waitForFinished(60000)) << qPrintable(c.arguments.join(' '));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), c.status) << qPrintable(c.arguments.join(' '));
        EXPECT_TRUE(result().startsWith(c.firstLines)) << result().constData();
        EXPECT_TRUE(process.readAllStandardError().contains(c.said));
    }
}

// Where there is no display and no platform is chosen, as on a server, the batch still runs: it
// opens no window. Hand-worked as above: T4 2,000 with 1,000 deducted gives a refund of 1,000.00.
TEST_F(BatchModeRun, the_program_runs_with_neither_a_display_nor_a_platform_chosen)
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/quillora");
    ASSERT_TRUE(QFile::exists(program)) << "build the quillora target first";
    saveT4Return(path("a.r23"), 2000, 1000);
    writeAll(path("list.txt"), "a.r23\n");
    QTemporaryDir home;
    // Nothing of this session's environment: no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM.
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), home.path());
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(dir.path());
    process.start(program, {QStringLiteral("printresult"), folder, path("list.txt")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit)
        << process.readAllStandardError().constData();
    EXPECT_EQ(process.exitCode(), BatchMode::BatchOk);
    EXPECT_EQ(result(),
        QByteArray("a.r23\n[Total Income]=2000.00 [Net Income]=2000.00 [Taxable Income]=2000.00 "
                   "[Refund]=1000.00\n\n"));

    // Without a folder and a list: a usage line, a failure, and the results left as they were.
    QProcess bare;
    bare.setProcessEnvironment(env);
    bare.setWorkingDirectory(dir.path());
    bare.start(program, {QStringLiteral("printresult")});
    ASSERT_TRUE(bare.waitForFinished(60000));
    EXPECT_EQ(bare.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(bare.exitCode(), BatchMode::BatchNoList);
    EXPECT_TRUE(bare.readAllStandardError().contains(
        "usage: quillora printresult <folder>/ <list file>; ./taxresult.txt is left as it was"));
    EXPECT_TRUE(result().startsWith("a.r23\n[Total Income]=2000.00"));
}

// The results name taxpayers and their amounts: a run that replaces the file makes it the user's
// own, whatever the umask, and a link planted in its place is refused, said, and the file it
// names left alone, as is the mode of a file there when a run replaces nothing.
TEST_F(BatchModeRun, the_result_file_is_private_and_never_written_through_a_link)
{
    saveT4Return(path("a.r23"), 2000, 1000);
    writeAll(path("list.txt"), "a.r23\n");
    writeAll(path("taxresult.txt"), "an older run\n");
    ASSERT_EQ(::chmod(QFile::encodeName(path("taxresult.txt")).constData(), 0644), 0);
    const mode_t umask = ::umask(0);
    EXPECT_EQ(BatchMode::CmdlinePrintResult(folder, path("list.txt")), BatchMode::BatchOk);
    EXPECT_TRUE(result().startsWith("a.r23\n[Total Income]=2000.00"));
    EXPECT_EQ(modeOf(path("taxresult.txt")), 0600);
    ASSERT_TRUE(QFile::remove(path("taxresult.txt")));
    EXPECT_EQ(BatchMode::CmdlinePrintResult(folder, path("list.txt")), BatchMode::BatchOk);
    EXPECT_EQ(modeOf(path("taxresult.txt")), 0600);
    ::umask(umask);
    ASSERT_TRUE(QFile::remove(path("taxresult.txt")));

    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/quillora");
    ASSERT_TRUE(QFile::exists(program)) << "build the quillora target first";
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString elsewhere = path("elsewhere.txt");
    const struct
    {
        const char *name;
        std::function<bool()> plant;
        const char *reason;
    } links[] = {
        {"symbolic link",
            [&] { return QFile::link(elsewhere, path("taxresult.txt")); },
            "it is a link to another place"},
        {"hard link",
            [&] {
                return ::link(QFile::encodeName(elsewhere).constData(),
                           QFile::encodeName(path("taxresult.txt")).constData())
                    == 0;
            },
            "it has another name as well (a hard link)"},
    };
    for (const auto &link : links) {
        SCOPED_TRACE(link.name);
        writeAll(elsewhere, "someone else's file\n");
        ASSERT_EQ(::chmod(QFile::encodeName(elsewhere).constData(), 0644), 0);
        ASSERT_TRUE(link.plant());
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(dir.path());
        process.start(program, {QStringLiteral("printresult"), folder, path("list.txt")});
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), BatchMode::BatchNoOutput);
        EXPECT_TRUE(process.readAllStandardError().contains(
            QByteArray("cannot create ./taxresult.txt: ") + link.reason));
        EXPECT_EQ(readAll(elsewhere), QByteArray("someone else's file\n"));
        EXPECT_EQ(modeOf(elsewhere), 0644);
        ASSERT_TRUE(QFile::remove(path("taxresult.txt")));
    }
}

// The batch takes a file as the window's open does: a return read whole with bytes after its end
// is calculated (hand-worked as above, refund 1,000.00) and the bytes are said to be ignored,
// while a return whose password record is damaged, or that asks for a password, fails in words.
TEST_F(BatchModeRun, each_entry_says_in_words_what_the_read_of_its_file_found)
{
    saveT4Return(path("a.r23"), 2000, 1000);
    const QByteArray whole = readAll(path("a.r23"));
    writeAll(path("one.r23"), whole + QByteArray(1, '\0'));
    writeAll(path("twice.r23"), whole + whole);
    saveT4Return(path("locked.r23"), 2000, 1000, "Open Sesame");
    QByteArray damaged = readAll(path("locked.r23"));
    const int at = damaged.indexOf("pbkdf2-sha256$");
    ASSERT_GE(at, 0);
    damaged.replace(at + 14, 6, "%%%%%%");
    writeAll(path("damaged.r23"), damaged);
    writeAll(path("list.txt"), "one.r23\ntwice.r23\ndamaged.r23\n");

    EXPECT_EQ(
        BatchMode::CmdlinePrintResult(folder, path("list.txt")), BatchMode::BatchReturnFailed);
    const std::string refund = "[Total Income]=2000.00 [Net Income]=2000.00 "
                               "[Taxable Income]=2000.00 [Refund]=1000.00";
    EXPECT_EQ(result().toStdString(),
        "one.r23\n" + refund + " (the byte after the end of the return was ignored)\n\n"
            + "twice.r23\n" + refund
            + QStringLiteral(" (the %1 bytes after the end of the return were ignored)\n\n")
                  .arg(whole.size())
                  .toStdString()
            + "damaged.r23\nreturn file read error, read error 113: the password record of the "
              "return is damaged, so the return cannot be opened; its backup copy may hold a "
              "sound one\n\n");
}

// What the window opens of a damaged file, the batch calculates: a coupled return cut 200 bytes
// short, and a partnership's place no jurisdiction has, read as not given. Each entry gives the
// figures of what was read (the filer's 2,000 of employment income and 1,000 deducted, as
// hand-worked above: refund 1,000.00) and the reader's words on what was not; the exit status
// says that not every return was read whole.
TEST_F(BatchModeRun, a_return_read_in_part_gives_the_figures_of_what_was_read_and_why)
{
    {
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        IndividualTaxData *spouse = family._getIndvTaxData(CFamilyTaxData::SpouseIndex);
        startMarriedReturn(*filer, Province::NonResident, "Ann", "Lee", "046454286");
        startMarriedReturn(*spouse, Province::NonResident, "Bob", "Lee", "130692544");
        filer->SetCoupledReturn(true);
        spouse->SetCoupledReturn(true);
        for (IndividualTaxData *person : {filer, spouse}) {
            STRUCT_SLIPDATA_ITEM_2004 *t4 = person->NewSlipData(Slip::T4, 0, 0);
            setAmount(t4->data, "box_14", 2000);
            setAmount(t4->data, "box_22", 1000);
        }
        ASSERT_EQ(family.saveToFile(path("coupled.r23")), 0);
    }
    const QByteArray coupled = readAll(path("coupled.r23"));
    writeAll(path("cut.r23"), coupled.left(coupled.size() - 200));
    {
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        startSingleReturn(*filer, Province::NonResident);
        STRUCT_SLIPDATA_ITEM_2004 *t4 = filer->NewSlipData(Slip::T4, 0, 0);
        setAmount(t4->data, "box_14", 2000);
        setAmount(t4->data, "box_22", 1000);
        CTaxData_Form *t5013 = filer->NewSlipData(Slip::T5013, 0, 0)->data;
        setText(t5013, "box_name", "Maple Partners");
        ASSERT_TRUE(t5013->FindField("box_placeOfBusiness"));
        static_cast<CIntField *>(t5013->FindField("box_placeOfBusiness"))->value = 99;
        // Written as held: a save reads back what it writes, and refuses such a place.
        writeAll(path("place.r23"), saveToBytes(family));
    }
    writeAll(path("list.txt"), "coupled.r23\ncut.r23\nplace.r23\n");

    EXPECT_EQ(
        BatchMode::CmdlinePrintResult(folder, path("list.txt")), BatchMode::BatchReturnFailed);
    const std::string refund = "[Total Income]=2000.00 [Net Income]=2000.00 "
                               "[Taxable Income]=2000.00 [Refund]=1000.00";
    const std::string readInPart = " (part of this return file could not be read, so these are "
                                   "the figures of what was read: ";
    EXPECT_EQ(result().toStdString(),
        "coupled.r23\n" + refund + "\n\ncut.r23\n" + refund + readInPart
            + "Nothing from the barcode block at the end of the record of the spouse's return "
              "on was read: the dependants are lost.)\n\nplace.r23\n"
            + refund + readInPart
            + "The slip T5013 - Maple Partners holds 99 as the place of the partnership's "
              "permanent establishment, which is no province or territory nor \"Outside "
              "Canada\", so the place is read as not given: choose it on the slip.)\n\n");
}
