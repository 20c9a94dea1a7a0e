// The print bridge against a stand-in engine that records its calls: the call order, the optional
// steps, the results it accepts, a machine kept for the next job, a long class path and the
// runtime options. The whole program shares one virtual machine, so every test runs with the same
// class path, options and folders.
#include "JavaVMEnv.h"

#include "CT1AppConfig.h"
#include "PrintTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

namespace {

// Many entries that do not exist, and the engine last: a class path cut short loses the engine.
QString longClassPath()
{
    QStringList entries;
    int length = 0;
    for (int i = 0; length < 3000; ++i) {
        entries.append(QStringLiteral("/nonexistent/quillora/class-path-entry-%1.jar").arg(i));
        length += entries.last().size() + 1;
    }
    entries.append(QStringLiteral(FAKE_ENGINE_JAR));
    return entries.join(QLatin1Char(':'));
}

class JavaVMEnvJob : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        folders = new QTemporaryDir;
        config = new CT1AppConfig;
        config->PDFPATH = folders->filePath(QStringLiteral("pdf"));
        config->XMLPATH = folders->filePath(QStringLiteral("xml"));
        config->JAVACLASSPATH = longClassPath();
        config->RetPdfPath = folders->filePath(QStringLiteral("default-out"));
        // The desktop defaults, with a class-data archive that is no archive at all, and a
        // property the engine can see.
        CT1AppConfig defaults;
        defaults.ResourcesPath = folders->path();
        QFile damaged(folders->filePath(QStringLiteral("pressel.jsa")));
        if (damaged.open(QIODevice::WriteOnly))
            damaged.write("not a class-data archive\n");
        damaged.close();
        config->JAVAOPTIONS = defaults.javaOptions().join(QLatin1Char(' '))
            + QStringLiteral("  -Dquillora.probe=seen\t-Xss2m ");
        QDir().mkpath(config->PDFPATH);
        QDir().mkpath(config->RetPdfPath);
        JavaVMEnv::setSettings(config);
        JavaVMEnv::setRunFolder(folders->filePath(QStringLiteral("run")));
    }
    // The folders hold the PDFs of the test returns: they go with the process's last test.
    static void TearDownTestSuite()
    {
        JavaVMEnv::setRunFolder(QString());
        JavaVMEnv::setSettings(nullptr);
        delete config;
        config = nullptr;
        delete folders;
        folders = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(folders->isValid());
        config->PrintHeader = true;
        scriptEngine(pdf());
        // The output folder and the return file's name carry letters outside ASCII: both arrive
        // as UTF-8 bytes.
        out = folders->filePath(QStringLiteral("out-%1-Été").arg(++jobs));
        ASSERT_TRUE(QDir().mkpath(out));
        returnFile = CString(folders->filePath(QStringLiteral("Lée.r23")));
        ASSERT_EQ(JavaVMEnv::getInstance()->Init(), 0);
    }

    int job(bool spouse = false, int jobCode = 0, int formUid = 0, int flags = 16)
    {
        produced.Empty();
        return JavaVMEnv::getInstance()->doJob(
            returnFile, spouse, jobCode, formUid, flags, out.toUtf8().constData(), produced);
    }

    static QString pdf() { return config->PDFPATH.toQString(); }

    static QTemporaryDir *folders;
    static CT1AppConfig *config;
    static int jobs;
    QString out;
    CString returnFile;
    CString produced;
};

QTemporaryDir *JavaVMEnvJob::folders = nullptr;
CT1AppConfig *JavaVMEnvJob::config = nullptr;
int JavaVMEnvJob::jobs = 0;

TEST_F(JavaVMEnvJob, a_job_calls_the_engine_in_its_fixed_order_and_takes_the_produced_path)
{
    LogCapture log;
    LogCapture::lines().clear();
    ASSERT_EQ(job(), 0);
    const QStringList expected = {QStringLiteral("<init>"),
        QStringLiteral("if(String) ") + pdf(),
        QStringLiteral("a(String) ") + config->XMLPATH.toQString(),
        QStringLiteral("a(byte[]) ") + out,
        QStringLiteral("if(int) 16"),
        QStringLiteral("do"),
        QStringLiteral("int"),
        QStringLiteral("for"),
        QStringLiteral("if(byte[]) ") + returnFile.toQString(),
        QStringLiteral("a(int,int) 0 0"),
        QStringLiteral("a()")};
    EXPECT_EQ(engineCalls(pdf()), expected);
    EXPECT_EQ(produced.toQString(), out + QStringLiteral("/Lée.pdf"));
    EXPECT_TRUE(LogCapture::lines().contains(QStringLiteral("read data: 0")));
    EXPECT_TRUE(LogCapture::lines().contains(QStringLiteral("write data: 0")));
}

TEST_F(JavaVMEnvJob, the_header_switch_job_code_person_and_form_choose_the_optional_calls)
{
    const struct
    {
        bool printHeader;
        int jobCode;
        bool spouse;
        int formUid;
        QStringList middle; // the calls between "do" and "if(byte[])"
        const char *write;
    } cases[] = {
        {true, 0, false, 0, {"int", "for"}, "a(int,int) 0 0"},
        {false, 0, false, 0, {"int", "new", "for"}, "a(int,int) 0 0"},
        {true, 7, false, 0, {"int", "for", "a(int) 7"}, "a(int,int) 0 0"},
        {false, 7, true, 0, {"int", "new", "for", "a(int) 7"}, "a(int,int) 1 0"},
        {true, 0, true, 12, {"int", "for"}, "a(int,int) 1 12"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.middle.join(' ') + QStringLiteral(" / ") + c.write));
        config->PrintHeader = c.printHeader;
        scriptEngine(pdf());
        ASSERT_EQ(job(c.spouse, c.jobCode, c.formUid), 0);
        const QStringList calls = engineCalls(pdf());
        const int start = calls.indexOf(QStringLiteral("do")) + 1;
        const int end = calls.indexOf(QStringLiteral("if(byte[]) ") + returnFile.toQString());
        ASSERT_GT(start, 0);
        ASSERT_GT(end, start);
        EXPECT_EQ(calls.mid(start, end - start), c.middle);
        EXPECT_TRUE(calls.contains(QString::fromLatin1(c.write)));
    }
}

TEST_F(JavaVMEnvJob, the_engines_read_and_write_results_decide_the_job)
{
    const struct
    {
        const char *order;
        int result;
        bool written; // the PDF step ran
    } cases[] = {
        {"read=0", 0, true},
        {"read=5166", 0, true},
        {"read=5167", 0, true},
        {"read=7", -116, false},
        {"read=1", -116, false},
        {"write=1", -117, true},
        {"write=3", -117, true},
        // A thrown exception leaves no result to trust.
        {"throw=read", -116, false},
        {"throw=write", -117, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.order);
        scriptEngine(pdf(), {QString::fromLatin1(c.order)});
        EXPECT_EQ(job(), c.result);
        const QStringList calls = engineCalls(pdf());
        EXPECT_EQ(calls.contains(QStringLiteral("a(int,int) 0 0")), c.written);
        // The produced path is asked for only after a job that succeeded.
        EXPECT_EQ(calls.contains(QStringLiteral("a()")), c.result == 0);
        if (c.result != 0) {
            EXPECT_TRUE(produced.IsEmpty());
        }
    }
}

TEST_F(JavaVMEnvJob, an_exception_in_one_call_spoils_neither_the_job_nor_the_next)
{
    scriptEngine(pdf(), {QStringLiteral("throw=do")});
    ASSERT_EQ(job(), 0);
    const QStringList calls = engineCalls(pdf());
    EXPECT_EQ(calls.mid(calls.indexOf(QStringLiteral("do"))),
        QStringList({QStringLiteral("do"),
            QStringLiteral("int"),
            QStringLiteral("for"),
            QStringLiteral("if(byte[]) ") + returnFile.toQString(),
            QStringLiteral("a(int,int) 0 0"),
            QStringLiteral("a()")}));
    EXPECT_FALSE(produced.IsEmpty());

    scriptEngine(pdf(), {QStringLiteral("throw=read")});
    EXPECT_EQ(job(), -116);
    scriptEngine(pdf());
    EXPECT_EQ(job(), 0);
    EXPECT_TRUE(QFileInfo(produced.toQString()).isFile());
}

TEST_F(JavaVMEnvJob, an_engine_answering_no_path_leaves_the_produced_path_empty)
{
    scriptEngine(pdf(), {QStringLiteral("path=no")});
    EXPECT_EQ(job(), 0);
    EXPECT_TRUE(produced.IsEmpty());
}

TEST_F(JavaVMEnvJob, an_empty_output_folder_is_replaced_by_the_pdf_folder_setting)
{
    produced.Empty();
    ASSERT_EQ(JavaVMEnv::getInstance()->doJob(returnFile, false, 0, 0, 16, "", produced), 0);
    EXPECT_TRUE(
        engineCalls(pdf()).contains(QStringLiteral("a(byte[]) ") + config->RetPdfPath.toQString()));
}

TEST_F(JavaVMEnvJob, later_starts_and_jobs_reuse_the_running_machine_and_its_settings)
{
    JavaVM *machine = JavaVMEnv::getInstance()->getJavaVM();
    ASSERT_NE(machine, nullptr);
    const QString firstPdfFolder = pdf();
    config->PDFPATH = folders->filePath(QStringLiteral("elsewhere"));
    EXPECT_EQ(JavaVMEnv::getInstance()->Init(), 0);
    EXPECT_EQ(JavaVMEnv::getInstance()->getJavaVM(), machine);

    // Each job makes an engine object of its own in the same machine, with the folders read at
    // the start.
    const int first = job();
    const int second = job();
    config->PDFPATH = firstPdfFolder;
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    const QStringList calls = engineCalls(firstPdfFolder);
    EXPECT_EQ(calls.count(QStringLiteral("<init>")), 2);
    EXPECT_EQ(calls.count(QStringLiteral("if(String) ") + firstPdfFolder), 2);
}

TEST_F(JavaVMEnvJob, a_class_path_longer_than_2048_bytes_still_starts_the_engine)
{
    const QByteArray classPath = config->JAVACLASSPATH.toUtf8();
    ASSERT_GT(classPath.size(), 2048);
    ASSERT_TRUE(classPath.endsWith(FAKE_ENGINE_JAR));
    EXPECT_TRUE(JavaVMEnv::getInstance()->isReady());
    EXPECT_EQ(job(), 0);
}

TEST_F(JavaVMEnvJob, the_machine_leaves_the_programs_stop_signals_alone)
{
    ASSERT_TRUE(JavaVMEnv::getInstance()->isReady());
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        struct sigaction current = {};
        ASSERT_EQ(sigaction(signal, nullptr, &current), 0);
        EXPECT_FALSE(current.sa_flags & SA_SIGINFO);
        EXPECT_EQ(current.sa_handler, SIG_DFL);
    }
}

TEST_F(JavaVMEnvJob, the_configured_options_reach_the_machine_and_a_damaged_archive_still_prints)
{
    scriptEngine(pdf());
    ASSERT_EQ(job(), 0);
    EXPECT_TRUE(QFileInfo(produced.toQString()).isFile());
    QFile file(pdf() + QStringLiteral("/fake-engine-vm.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList seen
        = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // In their order, each a whole option: the whitespace of the setting only separates them.
    const QStringList expected = {QStringLiteral("-XX:+UseSerialGC"),
        QStringLiteral("-Xmx96m"),
        QStringLiteral("-XX:TieredStopAtLevel=1"),
        QStringLiteral("-Xshare:auto"),
        QStringLiteral("-XX:SharedArchiveFile=") + folders->filePath(QStringLiteral("pressel.jsa")),
        QStringLiteral("-Xlog:cds=off"),
        QStringLiteral("-Xlog:cds+dynamic=off"),
        QStringLiteral("-Dquillora.probe=seen"),
        QStringLiteral("-Xss2m"),
        QStringLiteral("-Xrs"),
        QStringLiteral("-XX:ErrorFile=")
            + folders->filePath(QStringLiteral("run/hs_err_pid%p.log")),
        QStringLiteral("-XX:-UsePerfData")};
    int from = 0;
    for (const QString &option : expected) {
        const int at = seen.indexOf(option, from);
        EXPECT_GE(at, from) << option.toStdString();
        from = qMax(from, at + 1);
    }
}

// The machine lives until the process ends, and nothing ends it: a performance file it kept would
// stay in the runtime's folder after every print.
TEST_F(JavaVMEnvJob, a_print_leaves_no_performance_file_of_the_runtime)
{
    ASSERT_EQ(job(), 0);
    const passwd *user = getpwuid(geteuid());
    ASSERT_NE(user, nullptr);
    const QString file = QStringLiteral("/tmp/hsperfdata_%1/%2")
                             .arg(QString::fromLocal8Bit(user->pw_name))
                             .arg(QCoreApplication::applicationPid());
    EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
}

// The runtime takes the last of an option given twice: configured options that name a fixed one
// (the performance file back on, the stop signals the runtime's) come before it and leave it as
// it is.
TEST(JavaVMEnvOptions, the_fixed_options_come_after_the_configured_ones)
{
    const QStringList configured = {QStringLiteral("-XX:+UsePerfData"), QStringLiteral("-Xmx256m")};
    const QStringList options
        = JavaVMEnv::startOptions(QStringLiteral("/opt/a.jar"), configured, QStringLiteral("/run"));
    ASSERT_FALSE(options.isEmpty());
    EXPECT_EQ(options.first(), QStringLiteral("-Djava.class.path=/opt/a.jar"));
    EXPECT_GT(options.lastIndexOf(QStringLiteral("-XX:-UsePerfData")),
        options.lastIndexOf(QStringLiteral("-XX:+UsePerfData")));
    EXPECT_GT(
        options.lastIndexOf(QStringLiteral("-Xrs")), options.indexOf(QStringLiteral("-Xmx256m")));
    EXPECT_TRUE(options.contains(QStringLiteral("-XX:ErrorFile=/run/hs_err_pid%p.log")));
}

} // namespace
