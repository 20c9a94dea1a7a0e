/*
 * Checks how CT1AppConfig builds its settings from defaults, a text key file and the rows of
 * tb_config, and how it stores passwords, using a real database in a temporary folder. Tests
 * prepare rows or key file text, run start() to take a configuration through its setup calls in
 * order, then compare its public fields. Configurations in one test share the database and the
 * secret key file on disk, so a second one sees what the first saved. CPreparerSettings is a
 * single instance that outlives a test, so the tests that read it clear it at the end.
 */
#include "CT1AppConfig.h"

#include "CPreparerSettings.h"
#include "CSqliteDBManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of CString. A failed EXPECT_EQ then shows readable text, and the quotes make an empty value or a
// trailing space visible.
void PrintTo(const CString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// GoogleTest builds a new fixture for each test, so no folder, database or key carries over from
// one test to the next.
class CT1AppConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        CString folder = dir.path();
        // The argument is passed as a variable because the call changes it: it goes in as the
        // folder and comes back as the path of the database file, which is kept in dbFile.
        ASSERT_EQ(db.openDBFile(folder), 0);
        dbFile = folder.toQString();
        // Only the path is set here. Neither the private folder nor the key exists yet; saving a
        // password has to create them.
        keyFile = dir.path() + QStringLiteral("/private/settings.key");
    }
    // Runs before the members are destroyed, so the database is already closed when QTemporaryDir
    // deletes the folder.
    void TearDown() override { db.closeDBFile(); }

    // A configuration started the way the program starts it, with the given key file text.
    void start(CT1AppConfig &config, const QByteArray &keyFileText = QByteArray())
    {
        // The path has to be known before readConfigDB, which needs the key to open stored
        // passwords.
        config.setSecretKeyFile(keyFile);
        config.setDefaultValue("/opt/quillora/bin", "/home/ann/Documents/quillora_special/2023");
        // Null and empty differ here. The default argument is null and skips the key file
        // altogether, while "" makes a non-null empty array, so an empty file is written and read.
        if (!keyFileText.isNull()) {
            const QString ini = dir.path() + QStringLiteral("/gr_path.ini");
            QFile file(ini);
            // The same gr_path.ini is rewritten on each call, so a test can start several
            // configurations in turn, each with its own text. A failed ASSERT here leaves start()
            // only; the calling test goes on with the failure recorded.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(keyFileText);
            // Closing flushes the buffered text to disk before the configuration reads the file by
            // its path.
            file.close();
            ASSERT_TRUE(config.readConfigFile(ini.toUtf8().constData()));
        }
        // Hosts and provider keys depend on MODEDEBUG, the software code and any host named in the
        // key file, so they can be settled only after that file has been read.
        config.finalize();
        // These two receive the last used folders and are dropped here. A test that needs them
        // calls readConfigDB again itself.
        CString lastOpen;
        CString lastImport;
        config.readConfigDB(db, lastOpen, lastImport);
    }

    // Writes to the table without going through CT1AppConfig, so a test can set up rows that the
    // class itself would not have written.
    void rawExec(const QString &statement)
    {
        QSqlQuery query(db.database());
        ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
    }

    // Returns the stored text as it is, before any password is opened. The newest row wins if a
    // name occurs twice. A missing row, an empty value and a failed query all give an empty
    // string, so isEmpty() cannot tell them apart.
    QString rawValue(const char *name)
    {
        QSqlQuery query(db.database());
        query.prepare(QStringLiteral("select value from tb_config where name=? order by id desc"));
        query.addBindValue(QString::fromUtf8(name));
        query.exec();
        return query.next() ? query.value(0).toString() : QString();
    }

    // Declared before db so that it is destroyed after it; members go in reverse order.
    QTemporaryDir dir;
    CSqliteDBManager db;
    QString dbFile;
    QString keyFile;
};

TEST_F(CT1AppConfigTest, defaults_without_key_file_or_settings)
{
    CT1AppConfig config;
    start(config);

    // cleanPath resolves the ".." in the text, so /a/bin/../Resources becomes /a/Resources. The
    // expected paths must be built the same way, as they are compared as strings.
    const QString resources
        = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources"));
    EXPECT_EQ(
        config.JAVACLASSPATH.toQString(), resources + "/itext13.jar:" + resources + "/pressel.jar");
    EXPECT_EQ(config.PDFPATH.toQString(), resources + "/pdf");
    EXPECT_EQ(config.XMLPATH.toQString(), resources + "/xml");
    EXPECT_EQ(config.HTMLPATH, "/opt/quillora/bin/help");
    // The program folder given to start() already ends in bin and this setting adds a bin of its
    // own, so the doubled name is expected.
    EXPECT_EQ(config.EFILEXML_TEMPLATE_PATH, "/opt/quillora/bin/bin");
    EXPECT_EQ(config.OFORM_XMLPATH, "/opt/quillora/bin/OFormxml");
    // The data folders hang off the second argument of setDefaultValue, unlike the program folders
    // above, which hang off the first.
    EXPECT_EQ(config.RetPath, "/home/ann/Documents/quillora_special/2023/data");
    EXPECT_EQ(config.RetPdfPath, config.RetPath);
    EXPECT_EQ(config.NoaPath, "/home/ann/Documents/quillora_special/2023/data/noa1");

    EXPECT_EQ(config.LeftPaneSize, "270");
    EXPECT_EQ(config.BKColor, "#d0f1ff");
    EXPECT_EQ(config.FontSize, "12");
    EXPECT_EQ(config.PreAssessment, -1);
    EXPECT_EQ(config.PostAssessment, -1);
    EXPECT_EQ(config.PrntClientLetter, 0);
    EXPECT_EQ(config.SaveBackup, 0);
    EXPECT_EQ(config.PdfPathSameAsRet, 0);
    EXPECT_EQ(config.NetfileSoftwareDate, "2024-02-23");
    EXPECT_EQ(config.URL_SEND_RETURN_FILE, "/fileupload.php");
    EXPECT_EQ(config.URL_SEND_COMMENT, "/commentupload.php");

    EXPECT_TRUE(config.PrintHeader);
    EXPECT_TRUE(config.PrintLogo);
    EXPECT_TRUE(config.PrintTailer);
    EXPECT_TRUE(config.ShowRelMsg);
    EXPECT_FALSE(config.FullLog);
    EXPECT_FALSE(config.Allow2nd);
    EXPECT_FALSE(config.MODEDEBUG);
    EXPECT_FALSE(config.EnableGenPrint);
    EXPECT_FALSE(config.OverwriteStatus);
    EXPECT_FALSE(config.NoWarningMsg);
    EXPECT_FALSE(config.FilingReport);
    EXPECT_FALSE(config.CustomizedClientLetter);

    // No real secret ships with the program: the keys are placeholders of the right shape.
    for (const CString *key :
        {&config.TDDWEBSERVICE_AFR_SPKEY_NETFILE, &config.TDDWEBSERVICE_AFR_SPKEY_NETFILE_MAC}) {
        EXPECT_EQ(key->GetLength(), 32);
        EXPECT_TRUE(key->toQString().startsWith("Placeholder"));
    }
    EXPECT_EQ(config.PennaroProofKey.GetLength(), 24);
}

TEST_F(CT1AppConfigTest, java_options_are_the_desktop_defaults_unless_the_key_file_gives_them)
{
    const QString resources
        = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources"));
    // QStringList compares element by element, so the order of the options is part of the
    // expectation.
    const QStringList defaults = {QStringLiteral("-XX:+UseSerialGC"),
        QStringLiteral("-Xmx96m"),
        QStringLiteral("-XX:TieredStopAtLevel=1"),
        QStringLiteral("-Xshare:auto"),
        QStringLiteral("-XX:SharedArchiveFile=") + resources + QStringLiteral("/pressel.jsa"),
        QStringLiteral("-Xlog:cds=off"),
        QStringLiteral("-Xlog:cds+dynamic=off")};
    // A blank value counts as not given and keeps the defaults, but a single option replaces the
    // whole list: -Xmx512m comes back alone. The last row shows that the name matches in any case,
    // that runs of spaces and tabs separate options, and that only the first "=" ends the name, so
    // -Dx=a=b stays whole.
    const struct
    {
        const char *keyFile;
        QStringList options;
    } cases[] = {
        {"", defaults},
        {"JAVAOPTIONS=\n", defaults},
        {"JAVAOPTIONS=-Xmx512m\n", {QStringLiteral("-Xmx512m")}},
        {"javaoptions =  -Xmx200m \t -XX:+UseG1GC   -Dx=a=b\n",
            {QStringLiteral("-Xmx200m"),
                QStringLiteral("-XX:+UseG1GC"),
                QStringLiteral("-Dx=a=b")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keyFile);
        CT1AppConfig config;
        start(config, c.keyFile);
        EXPECT_EQ(config.javaOptions(), c.options);
    }
}

// PrintHeader is on by default, so it is the switch that proves "no" has an effect; the others
// start off and prove "yes", in either case and with spaces around "=". MODEDEBUG is not in the
// text and must keep its default.
TEST_F(CT1AppConfigTest, key_file_switches_take_yes_and_no)
{
    CT1AppConfig config;
    start(config,
        "Allow2nd=yes\nPrintHeader=no\nFullLog = YES\nEnableGenPrint=yes\n"
        "OverwriteStatus=yes\nJVMPATH=/usr/lib/jvm/libjvm.so\n");
    EXPECT_TRUE(config.Allow2nd);
    EXPECT_FALSE(config.PrintHeader);
    EXPECT_TRUE(config.FullLog);
    EXPECT_TRUE(config.EnableGenPrint);
    EXPECT_TRUE(config.OverwriteStatus);
    EXPECT_FALSE(config.MODEDEBUG);
    EXPECT_EQ(config.JVMPATH, "/usr/lib/jvm/libjvm.so");
}

TEST_F(CT1AppConfigTest, testing_mode_chooses_the_test_hosts_unless_the_key_file_names_one)
{
    CT1AppConfig production;
    start(production, "");
    CT1AppConfig testing;
    start(testing, "MODEDEBUG=yes\n");
    CT1AppConfig named;
    start(named, "MODEDEBUG=yes\nNETFILESERVER=netfile.example.ca:8443\n");

    EXPECT_EQ(production.NETFILESERVER, "webservices.cra.example");
    EXPECT_EQ(production.EOLSERVER, "webservices.cra.example");
    EXPECT_EQ(production.PennaroServer, "esign.pennaro.example");
    EXPECT_EQ(production.TDDWEBSERVICE_URLPATH_TDD_2, "/TaxDataDeliveryService");
    EXPECT_EQ(production.TDDWEBSERVER_URLPATH_CRAJS,
        "https://signin.cra.example/gol-ged/awsc/tdd/auth/pub/js/cra.js");

    EXPECT_EQ(testing.NETFILESERVER, "certtest.cra.example");
    EXPECT_EQ(testing.T1013SERVER, "certtest.cra.example");
    EXPECT_EQ(testing.PennaroServer, "esign-test.pennaro.example");
    EXPECT_EQ(testing.TDDWEBSERVICE_URLPATH_DATADELIVERY_1, "/ebci/awsc/tdd/ws/");
    EXPECT_EQ(testing.TDDWEBSERVICE_URLPATH_NOA_2, "/CertTestNOAService");
    EXPECT_EQ(testing.TDDWEBSERVER_URLPATH_AUTH, "/ebci/awsc/tdd/certtest/auth/start");
    EXPECT_NE(testing.TDDWEBSERVICE_AFR_SPKEY_NETFILE, production.TDDWEBSERVICE_AFR_SPKEY_NETFILE);

    // A named host replaces only its own field. EOLSERVER was not named, so it still falls back to
    // the test host.
    EXPECT_EQ(named.NETFILESERVER, "netfile.example.ca:8443");
    EXPECT_EQ(named.EOLSERVER, "certtest.cra.example");
}

TEST_F(CT1AppConfigTest, a_host_setting_other_than_host_and_port_is_refused)
{
    // The accepted form is a bare host with an optional port. Ports 0 and 70000 fall outside 1 to
    // 65535, and a scheme, user, path, query, space or leading hyphen refuses the whole value.
    const struct
    {
        const char *value;
        bool accepted;
    } rows[] = {
        {"evil.com/path", false},
        {"a b", false},
        {"https://evil.com", false},
        {"user@evil.com", false},
        {"evil.com:0", false},
        {"evil.com:70000", false},
        {"evil.com:443/x", false},
        {"-evil.com", false},
        {"evil.com?x=1", false},
        {"netfile.example.ca", true},
        {"127.0.0.1:8443", true},
        {"localhost", true},
    };
    for (const auto &row : rows) {
        CT1AppConfig config;
        // The same value goes to three settings, so each is shown to apply the check. Starting
        // from a QByteArray makes the "+" chain join text; two plain char pointers could not be
        // added.
        start(config,
            QByteArray("NETFILESERVER=") + row.value + "\nPennaroServer=" + row.value
                + "\nQuilloraWebServer=" + row.value + "\n");
        if (row.accepted) {
            EXPECT_EQ(config.NETFILESERVER, row.value);
            EXPECT_EQ(config.PennaroServer, row.value);
            EXPECT_EQ(config.QuilloraWebServer, row.value);
        } else {
            // A refused value leaves the default host in place, neither an empty string nor a
            // trimmed form of the input.
            EXPECT_EQ(config.NETFILESERVER, "webservices.cra.example") << row.value;
            EXPECT_EQ(config.PennaroServer, "esign.pennaro.example") << row.value;
            EXPECT_EQ(config.QuilloraWebServer, "www.quillora.example") << row.value;
        }
    }
}

TEST_F(CT1AppConfigTest, the_software_code_chooses_the_provider_keys)
{
    const char *keys = "TDDSpKeyNetfile=AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA1\n"
                       "TDDSpKeyNetfileMac=BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB2\n"
                       "TDDNoaSpKeyNetfile=CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC3\n"
                       "TDDNoaSpKeyNetfileMac=DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD4\n";
    CT1AppConfig standard;
    start(standard, keys);
    EXPECT_EQ(standard.NetfileSoftwareCode, "095");
    EXPECT_EQ(standard.EfileSoftwareCode, "095");
    EXPECT_EQ(standard.afrServiceProviderKey(), "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA1");
    // The notice service has keys of its own.
    EXPECT_EQ(standard.noaServiceProviderKey(), "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC3");

    CT1AppConfig mac;
    // Must be set before start(), because the software codes and the keys that follow from them
    // are chosen during it.
    mac.m_nPlatform = 2;
    start(mac, keys);
    EXPECT_EQ(mac.NetfileSoftwareCode, "097");
    EXPECT_EQ(mac.EfileSoftwareCode, "097");
    EXPECT_EQ(mac.afrServiceProviderKey(), "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB2");
    EXPECT_EQ(mac.noaServiceProviderKey(), "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD4");

    CT1AppConfig chosen;
    start(chosen, "NetfileSoftwareCode=097\nEfileSoftwareCode=123\n");
    EXPECT_EQ(chosen.NetfileSoftwareCode, "097");
    EXPECT_EQ(chosen.EfileSoftwareCode, "123");
    // The provider key follows NetfileSoftwareCode, not the platform or the EFILE code:
    // m_nPlatform is left alone and EfileSoftwareCode is 123, yet 097 selects the Mac key.
    EXPECT_EQ(chosen.afrServiceProviderKey(), chosen.TDDWEBSERVICE_AFR_SPKEY_NETFILE_MAC);
}

TEST_F(CT1AppConfigTest, stored_settings_replace_defaults_with_their_rules)
{
    rawExec("insert into tb_config (name, value) values ('BKColor', '#fff'), ('FontSize', '14'), "
            "('Width', '0'), ('Height', '700'), ('LeftX', '300'), ('PreAssessment', '1'), "
            "('FilingReport', '1'), ('RetPath', '/srv/returns')");
    CT1AppConfig config;
    start(config);
    // The stored '#fff' is not taken and the default stays, while the six-digit '#aabbcc' of the
    // exit settings test is.
    EXPECT_EQ(config.BKColor, "#d0f1ff");
    EXPECT_EQ(config.FontSize, "14");
    EXPECT_EQ(config.PreAssessment, 1);
    EXPECT_TRUE(config.FilingReport);
    EXPECT_EQ(config.RetPath, "/srv/returns");

    // Window position and size stand or fall together. The stored Width of 0 also discards the
    // Height of 700 and the LeftX of 300, and the window is fitted to the screen: 1024 by 768
    // would give 984 by 648 at (20, 60).
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(config.LeftX, 20);
    EXPECT_EQ(config.LeftY, 60);
    EXPECT_EQ(config.Width, screen.width() - 40);
    EXPECT_EQ(config.Height, screen.height() - 120);
}

TEST_F(CT1AppConfigTest, the_preparer_of_the_preferences_reaches_the_forms_at_start_and_on_save)
{
    rawExec("insert into tb_config (name, value) values ('BusinessName', 'Lee Tax Services'), "
            "('BusinessPhone', '416-555-0199'), ('PreAssessment', '1')");
    CT1AppConfig config;
    start(config);
    // Holding a reference is enough: the instance is updated in place, so the checks after the
    // save see the new values without fetching it again.
    const CPreparerSettings &settings = CPreparerSettings::instance();
    EXPECT_EQ(settings.text("BusinessName"), "Lee Tax Services");
    EXPECT_EQ(settings.text("BusinessPhone"), "416-555-0199");
    EXPECT_EQ(settings.number("PreAssessment"), 1);

    // The preferences dialog changes the configuration, then saves it.
    config.BusinessName = "Lee & Park Tax";
    config.BusinessCity = "Toronto";
    config.saveConfigDB(db);
    EXPECT_EQ(settings.text("BusinessName"), "Lee & Park Tax");
    EXPECT_EQ(settings.text("BusinessCity"), "Toronto");
    // Without this the business name would remain in the shared instance for whichever test runs
    // next in the process.
    CPreparerSettings::instance().clear();
}

TEST_F(CT1AppConfigTest, the_software_codes_of_the_key_file_reach_the_return_model)
{
    CT1AppConfig config;
    // No save is needed for the codes; start() alone has to pass them on.
    start(config, "NetfileSoftwareCode=097\nEfileSoftwareCode=123\n");
    const CPreparerSettings &settings = CPreparerSettings::instance();
    EXPECT_EQ(settings.text("NetfileSoftwareCode"), "097");
    EXPECT_EQ(settings.text("EfileSoftwareCode"), "123");
    CPreparerSettings::instance().clear();
}

TEST_F(CT1AppConfigTest, exit_settings_come_back_at_the_next_start)
{
    {
        // The inner scope destroys this configuration before the next one starts, so the values
        // checked below can come only from the database.
        CT1AppConfig config;
        start(config);
        config.BKColor = "#aabbcc";
        config.FontSize = "9";
        config.saveExitSettings(db, "/srv/open", "/srv/import", QRect(30, 40, 700, 500));
    }
    CT1AppConfig config;
    start(config);
    CString lastOpen;
    CString lastImport;
    // start() has already read the rows but discarded the two folders, so they are read a second
    // time.
    config.readConfigDB(db, lastOpen, lastImport);
    EXPECT_EQ(lastOpen, "/srv/open");
    EXPECT_EQ(lastImport, "/srv/import");
    EXPECT_EQ(
        QRect(config.LeftX, config.LeftY, config.Width, config.Height), QRect(30, 40, 700, 500));
    EXPECT_EQ(config.BKColor, "#aabbcc");
    EXPECT_EQ(config.FontSize, "9");
}

TEST_F(CT1AppConfigTest, testing_mode_keeps_its_own_efiler_rows)
{
    rawExec("insert into tb_config (name, value) values ('BusinessEFileNum', 'R1111')");
    CT1AppConfig config;
    start(config, "MODEDEBUG=yes\n");
    // In testing mode the EFILE number is looked up under a name ending in Dbg. The ordinary row
    // R1111 is therefore not picked up, and the save below must leave it untouched.
    EXPECT_TRUE(config.BusinessEFileNum.IsEmpty());
    config.BusinessEFileNum = "T2222";
    config.BusinessEFilePassword = "dbg-pass";
    EXPECT_EQ(config.saveConfigDB(db), 0);
    EXPECT_EQ(rawValue("BusinessEFileNumDbg"), QStringLiteral("T2222"));
    EXPECT_EQ(rawValue("BusinessEFileNum"), QStringLiteral("R1111"));
    // The password, too, may land only under its Dbg name, so trying out a test login never
    // replaces the real one.
    EXPECT_TRUE(rawValue("BusinessEFilePassword").isEmpty());
    EXPECT_FALSE(rawValue("BusinessEFilePasswordDbg").isEmpty());
}

TEST_F(CT1AppConfigTest, passwords_are_never_stored_in_clear_and_read_back)
{
    // The quotes would break an SQL statement built by simply pasting the value in, so this
    // password also tests how values are written.
    const CString efilePassword = "Efile'Pass \"1\"";
    const CString pennaroPassword = "p3nnaro-S3cret";
    {
        CT1AppConfig config;
        start(config);
        config.BusinessEFilePassword = efilePassword;
        config.PennaroPswd = pennaroPassword;
        config.PennaroEmail = "ann@example.ca";
        ASSERT_EQ(config.saveConfigDB(db), 0);
    }
    for (const char *name : {"BusinessEFilePassword", "PennaroPswd"}) {
        const QString stored = rawValue(name);
        // The "enc:" prefix marks a protected value. Looking for fragments rather than the full
        // password also catches one stored partly in clear.
        EXPECT_TRUE(stored.startsWith("enc:")) << name;
        EXPECT_FALSE(stored.contains("Pass")) << name;
        EXPECT_FALSE(stored.contains("S3cret")) << name;
    }
    // Only its owner can read the key (the "user" bits repeat the owner's for the owner).
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile(keyFile).permissions() & (others | QFile::ReadOwner | QFile::WriteOwner),
        QFile::ReadOwner | QFile::WriteOwner);

    // Closed first so that the file on disk is complete. Reading the raw bytes covers the whole
    // file, beyond what a query on the table returns.
    db.closeDBFile();
    QFile file(dbFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    EXPECT_FALSE(bytes.contains(efilePassword.toUtf8()));
    EXPECT_FALSE(bytes.contains(pennaroPassword.toUtf8()));
    // A new variable holding the folder is needed, because openDBFile expects the folder and
    // dbFile holds the file's path.
    CString folder = dir.path();
    ASSERT_EQ(db.openDBFile(folder), 0);

    CT1AppConfig again;
    start(again);
    EXPECT_EQ(again.BusinessEFilePassword, efilePassword);
    EXPECT_EQ(again.PennaroPswd, pennaroPassword);
    EXPECT_EQ(again.PennaroEmail, "ann@example.ca");
}

TEST_F(CT1AppConfigTest, an_old_plain_password_is_read_and_stored_protected_at_the_next_save)
{
    rawExec("insert into tb_config (name, value) values ('PennaroPswd', 'oldplain')");
    CT1AppConfig config;
    start(config);
    // A value without the "enc:" prefix is taken as it stands, which keeps rows written in clear
    // usable until a save replaces them.
    EXPECT_EQ(config.PennaroPswd, "oldplain");
    ASSERT_EQ(config.saveConfigDB(db), 0);
    EXPECT_TRUE(rawValue("PennaroPswd").startsWith("enc:"));
    EXPECT_FALSE(rawValue("PennaroPswd").contains("oldplain"));
}

TEST_F(CT1AppConfigTest, a_password_that_does_not_open_is_left_empty)
{
    {
        CT1AppConfig config;
        start(config);
        config.PennaroPswd = "right";
        config.BusinessEFilePassword = "other";
        ASSERT_EQ(config.saveConfigDB(db), 0);
    }
    // A value moved to another name, a damaged value and another user's key all fail to open.
    const QString efile = rawValue("BusinessEFilePassword");
    // Copies one password's protected text into the other's row. It must not open there, since a
    // protected value is tied to the name it was stored under.
    rawExec(QStringLiteral("update tb_config set value='%1' where name='PennaroPswd'").arg(efile));
    CT1AppConfig moved;
    start(moved);
    EXPECT_TRUE(moved.PennaroPswd.IsEmpty());
    // The same text still opens under its own name, which shows that the failure above comes from
    // the name and not from the key.
    EXPECT_EQ(moved.BusinessEFilePassword, "other");

    // The prefix is right but what follows cannot be opened. The field must end up empty rather
    // than hold the raw stored text.
    rawExec("update tb_config set value='enc:AAAA' where name='BusinessEFilePassword'");
    CT1AppConfig damaged;
    start(damaged);
    EXPECT_TRUE(damaged.BusinessEFilePassword.IsEmpty());

    ASSERT_TRUE(QFile::remove(keyFile));
    CT1AppConfig noKey;
    start(noKey);
    EXPECT_TRUE(noKey.PennaroPswd.IsEmpty());
}

TEST_F(CT1AppConfigTest, a_password_without_a_usable_key_is_not_stored_at_all)
{
    CT1AppConfig config;
    start(config);
    // The key's folder is a plain file, so no key can be made.
    QFile blocker(dir.path() + QStringLiteral("/private"));
    // This open works only because start() has not created the folder: with no password to
    // protect, no key was needed yet.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    config.PennaroPswd = "secret";
    // The failure has to reach the caller as -1, where a good save returns 0, and the password
    // must not fall back to being stored in clear.
    EXPECT_EQ(config.saveConfigDB(db), -1);
    EXPECT_TRUE(rawValue("PennaroPswd").isEmpty());
}
