// A class path without the print engine: the machine starts but the engine's class is missing,
// and as a process holds one machine every later start fails.
#include "JavaVMEnv.h"

#include "CT1AppConfig.h"
#include "Form_Return.h"
#include "PrintTestSupport.h"
#include "RecordingMessageHandler.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(JavaVMEnvNoEngine,
    the_missing_engine_class_fails_the_start_with_minus_101_and_later_ones_with_minus_10)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CT1AppConfig config;
    config.JAVACLASSPATH = QStringLiteral(ITEXT_JAR);
    JavaVMEnv::setSettings(&config);

    RecordingMessageHandler messages;
    const QString path = dir.filePath(QStringLiteral("lee.r23"));
    QFileInfo file(path);
    Form_Return window(&file, printableReturn(), nullptr, nullptr, 1, 0, 10);
    window.CreatePDF(0, 0, 0, 16, nullptr);
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(
        messages.calls.at(0).text, QStringLiteral("Print environment error, error code is -101."));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(JavaVMEnv::getInstance()->isReady());

    EXPECT_NE(JavaVMEnv::getInstance()->getJavaVM(), nullptr);
    EXPECT_EQ(JavaVMEnv::getInstance()->Init(), -10);
    window.CreatePDF(0, 0, 0, 16, nullptr);
    ASSERT_EQ(messages.calls.size(), 2);
    EXPECT_EQ(
        messages.calls.at(1).text, QStringLiteral("Print environment error, error code is -10."));
    JavaVMEnv::setSettings(nullptr);
}

} // namespace
