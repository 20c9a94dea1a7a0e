// An engine whose class has no "a()" still prints, but the program cannot learn the PDF's path.
#include "JavaVMEnv.h"

#include "CT1AppConfig.h"
#include "Form_Return.h"
#include "PrintTestSupport.h"
#include "RecordingMessageHandler.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class JavaVMEnvNoPath : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        out = dir.filePath(QStringLiteral("out"));
        QDir().mkpath(out);
        config.JAVACLASSPATH = QStringLiteral(FAKE_ENGINE_JAR);
        config.RetPdfPath = out;
        JavaVMEnv::setSettings(&config);
    }
    void TearDown() override { JavaVMEnv::setSettings(nullptr); }

    QTemporaryDir dir;
    QString out;
    CT1AppConfig config;
};

TEST_F(JavaVMEnvNoPath, the_job_succeeds_with_an_empty_produced_path)
{
    ASSERT_EQ(JavaVMEnv::getInstance()->Init(), 0);
    CString returnFile(dir.filePath(QStringLiteral("lee.r23")));
    CString produced;
    EXPECT_EQ(JavaVMEnv::getInstance()->doJob(
                  returnFile, false, 0, 0, 16, out.toUtf8().constData(), produced),
        0);
    EXPECT_TRUE(produced.IsEmpty());
    EXPECT_TRUE(QFileInfo(out + QStringLiteral("/written.pdf")).isFile());
}

TEST_F(JavaVMEnvNoPath, printing_reports_a_file_with_zero_content_and_offers_nothing)
{
    RecordingMessageHandler messages;
    QFileInfo file(dir.filePath(QStringLiteral("lee.r23")));
    Form_Return window(&file, printableReturn("ann@example.com"), nullptr, nullptr, 1, 0, 10);
    Form_Return::appConfig().RetPdfPath = out;
    Form_Return::appConfig().PdfPathSameAsRet = 0;
    window.CreatePDF(0, 0, 0, 16, nullptr);
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls.at(0).kind, QStringLiteral("information"));
    EXPECT_EQ(messages.calls.at(0).text,
        QStringLiteral("PDF file is created with zero content, usually it means anti-virus "
                       "software blocks file generation."));
}

} // namespace
