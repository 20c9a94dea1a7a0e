// Finding the Java runtime library, and what happens when there is none or a wrong one. No
// virtual machine is created in this program.
#include "JavaVMEnv.h"

#include "CT1AppConfig.h"
#include "Form_Return.h"
#include "PrintTestSupport.h"
#include "RecordingMessageHandler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

const char *const kBundledPath = "/../Frameworks/openjdk/jre/lib/amd64/server/libjvm.so";

class JavaVMEnvNoRuntime : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // A program folder without a Frameworks folder beside it.
        appFolder = dir.filePath(QStringLiteral("bin"));
        ASSERT_TRUE(QDir().mkpath(appFolder));
        JavaVMEnv::setApplicationFolder(appFolder);
        JavaVMEnv::setSettings(&config);
    }
    void TearDown() override
    {
        JavaVMEnv::setApplicationFolder(QString());
        JavaVMEnv::setSettings(nullptr);
    }

    // A program folder whose Frameworks folder holds a link to the real runtime library.
    QString bundleRuntime(const QString &root)
    {
        const QString bin = root + QStringLiteral("/bin");
        const QString library = bin + QString::fromLatin1(kBundledPath);
        QDir().mkpath(QFileInfo(library).absolutePath());
        QDir().mkpath(bin);
        QFile::link(QStringLiteral(JVM_LIBRARY), library);
        return bin;
    }

    QTemporaryDir dir;
    QString appFolder;
    CT1AppConfig config;
};

TEST_F(
    JavaVMEnvNoRuntime, without_a_runtime_library_the_start_fails_with_minus_21_and_loads_nothing)
{
    const QString folderNotFile = dir.filePath(QStringLiteral("folder.so"));
    QDir().mkpath(folderNotFile);
    // A real runtime library named relative to the working folder is never taken.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    ASSERT_TRUE(
        QFile::link(QStringLiteral(JVM_LIBRARY), dir.filePath(QStringLiteral("libjvm.so"))));
    const QString relative = QStringLiteral("./libjvm.so");
    ASSERT_TRUE(QFileInfo(relative).isFile());
    for (const QString &jvmPath :
        {QString(), dir.filePath(QStringLiteral("missing/libjvm.so")), folderNotFile, relative}) {
        SCOPED_TRACE(qPrintable(jvmPath));
        config.JVMPATH = jvmPath;
        CString found;
        EXPECT_EQ(JavaVMEnv::getInstance()->DetectJRE(found), -21);
        EXPECT_EQ(JavaVMEnv::getInstance()->Init(), -21);
        EXPECT_FALSE(JavaVMEnv::getInstance()->isReady());
        EXPECT_TRUE(JavaVMEnv::getInstance()->loadedLibrary().isEmpty());
        EXPECT_EQ(JavaVMEnv::getInstance()->getJavaVM(), nullptr);
    }
    QDir::setCurrent(previous);
}

TEST_F(JavaVMEnvNoRuntime, the_library_in_the_frameworks_folder_wins_over_JVMPATH)
{
    // JVMPATH names another real runtime library file.
    const QString other
        = bundleRuntime(dir.filePath(QStringLiteral("other"))) + QString::fromLatin1(kBundledPath);
    ASSERT_TRUE(QFileInfo(other).isFile());
    config.JVMPATH = other;

    const QString bundled = bundleRuntime(dir.filePath(QStringLiteral("program")));
    JavaVMEnv::setApplicationFolder(bundled);
    CString found;
    ASSERT_EQ(JavaVMEnv::getInstance()->DetectJRE(found), 0);
    EXPECT_EQ(found.toQString(), bundled + QString::fromLatin1(kBundledPath));

    // Without one of its own the program takes JVMPATH.
    JavaVMEnv::setApplicationFolder(appFolder);
    ASSERT_EQ(JavaVMEnv::getInstance()->DetectJRE(found), 0);
    EXPECT_EQ(found.toQString(), other);
}

TEST_F(JavaVMEnvNoRuntime, a_library_that_is_no_java_runtime_gives_minus_3_and_a_line_on_stderr)
{
    config.JVMPATH = QStringLiteral(NOT_A_JVM_LIBRARY);
    for (int attempt = 0; attempt < 2; ++attempt) {
        StdErrCapture err(dir.filePath(QStringLiteral("stderr-%1.txt").arg(attempt)));
        EXPECT_EQ(JavaVMEnv::getInstance()->Init(), -3);
        EXPECT_TRUE(err.text().contains(QStringLiteral(
            "JVM library did not contain JNI_GetDefaultJavaVMInitArgs entry point.\n")));
        EXPECT_FALSE(JavaVMEnv::getInstance()->isReady());
        EXPECT_EQ(JavaVMEnv::getInstance()->getJavaVM(), nullptr);
    }
}

TEST_F(JavaVMEnvNoRuntime, printing_reports_the_print_environment_error_and_saves_nothing)
{
    RecordingMessageHandler messages;
    const QString path = dir.filePath(QStringLiteral("lee.r23"));
    QFileInfo file(path);
    Form_Return window(&file, printableReturn(), nullptr, nullptr, 1, 0, 10);
    window.CreatePDF(0, 0, 0, 16, nullptr);
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(
        messages.calls.at(0).text, QStringLiteral("Print environment error, error code is -21."));
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace
