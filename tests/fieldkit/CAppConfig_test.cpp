#include "CAppConfig.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A configuration with a few keys of each kind, as the program's own registers them.
class SampleConfig : public CAppConfig
{
public:
    SampleConfig()
    {
        registerStringKey("NETFILESERVER", &netfileServer);
        registerStringKey("PennaroServer", &pennaroServer);
        registerStringKey("LeftPaneSize", &leftPaneSize);
        registerBoolKey("MODEDEBUG", &modeDebug);
        registerBoolKey("PrintHeader", &printHeader);
        registerBoolKey("FullLog", &fullLog);
    }
    void afterReadConfigFile() override { ++afterReadCalls; }

    CString netfileServer;
    CString pennaroServer;
    CString leftPaneSize = "270";
    bool modeDebug = false;
    bool printHeader = true;
    bool fullLog = false;
    int afterReadCalls = 0;
};

class CAppConfigTest : public ::testing::Test
{
protected:
    QByteArray writeKeyFile(const QByteArray &text)
    {
        const QString path = dir.filePath("gr_path.ini");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path.toUtf8();
    }

    QTemporaryDir dir;
    SampleConfig config;
};

} // namespace

TEST_F(CAppConfigTest, reads_keys_in_any_case_and_yes_no_switches)
{
    const QByteArray path = writeKeyFile("\xEF\xBB\xBF# hosts\r\n"
                                         "[main]\r\n"
                                         "netfileserver = cert.example.ca\r\n"
                                         "PENNAROSERVER=sign.example.ca/é\r\n"
                                         "\r\n"
                                         "; switches\r\n"
                                         "modedebug=Yes\n"
                                         "PrintHeader= no\n"
                                         "FullLog=maybe\n"
                                         "UnknownKey=whatever\n"
                                         "no equals sign here\n");
    ASSERT_TRUE(config.readConfigFile(path.constData()));
    EXPECT_EQ(config.netfileServer, CString("cert.example.ca"));
    EXPECT_EQ(config.pennaroServer, CString("sign.example.ca/é"));
    EXPECT_EQ(config.leftPaneSize, CString("270")); // not in the file: default kept
    EXPECT_TRUE(config.modeDebug);
    EXPECT_FALSE(config.printHeader);
    EXPECT_FALSE(config.fullLog); // neither yes nor no: unchanged
    EXPECT_EQ(config.afterReadCalls, 1);
}

TEST_F(CAppConfigTest, a_missing_file_is_reported_and_changes_nothing)
{
    EXPECT_FALSE(config.readConfigFile(dir.filePath("absent.ini").toUtf8().constData()));
    EXPECT_FALSE(config.readConfigFile(nullptr));
    EXPECT_TRUE(config.netfileServer.IsEmpty());
    EXPECT_TRUE(config.printHeader);
    EXPECT_EQ(config.afterReadCalls, 0);
}

TEST_F(CAppConfigTest, a_named_pipe_as_key_file_is_refused_at_once)
{
    const QString pipe = dir.filePath("gr_path.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_FALSE(config.readConfigFile(pipe.toUtf8().constData()));
    EXPECT_EQ(config.afterReadCalls, 0);
}

TEST(CAppConfig, fills_only_empty_values_and_gives_the_platform_software_code)
{
    CString empty;
    CString set("cert.example.ca");
    CAppConfig::setStringValIfNotSet(empty, "prod.example.ca");
    CAppConfig::setStringValIfNotSet(set, "prod.example.ca");
    EXPECT_EQ(empty, CString("prod.example.ca"));
    EXPECT_EQ(set, CString("cert.example.ca"));

    CAppConfig config;
    const struct
    {
        int platform;
        const char *code;
    } rows[] = {{0, "095"}, {1, "097"}, {2, "097"}, {3, "095"}};
    for (const auto &row : rows) {
        config.m_nPlatform = row.platform;
        EXPECT_STREQ(config.platformSoftwareCode(), row.code) << row.platform;
    }
#ifndef Q_OS_MACOS
    EXPECT_EQ(CAppConfig().m_nPlatform, 0);
#endif
}
