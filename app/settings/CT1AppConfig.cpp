#include "CT1AppConfig.h"

#include "CPasswordProtector.h"
#include "CPreparerSettings.h"
#include "CSqliteDBManager.h"
#include "TaxYear.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

CT1AppConfig::CT1AppConfig()
    : m_secretKeyFile(CPasswordProtector::defaultKeyFilePath())
{
    registerStringKey("NetfileSoftwareCode", &NetfileSoftwareCode);
    registerStringKey("EfileSoftwareCode", &EfileSoftwareCode);
    registerStringKey("PennaroServer", &PennaroServer);
    registerStringKey("LeftPaneSize", &LeftPaneSize);
    registerStringKey("PDFPATH", &PDFPATH);
    registerStringKey("XMLPATH", &XMLPATH);
    registerStringKey("OFORM_XMLPATH", &OFORM_XMLPATH);
    registerStringKey("JAVACLASSPATH", &JAVACLASSPATH);
    registerStringKey("JAVAPROJPATH", &JAVAPROJPATH);
    registerStringKey("JVMPATH", &JVMPATH);
    registerStringKey("JAVAOPTIONS", &JAVAOPTIONS);
    registerStringKey("NETFILESERVER", &NETFILESERVER);
    registerStringKey("TDDDataFile", &TDDDataFile);
    registerStringKey("NetfileSoftwareDate", &NetfileSoftwareDate);
    registerStringKey("EfileSoftwareDate", &EfileSoftwareDate);
    registerStringKey("QuilloraWebServer", &QuilloraWebServer);
    registerStringKey("URL_SEND_RETURN_FILE", &URL_SEND_RETURN_FILE);
    registerStringKey("URL_SEND_COMMENT", &URL_SEND_COMMENT);
    registerStringKey("HTMLPATH", &HTMLPATH);
    registerStringKey("EFILEXML_TEMPLATE_PATH", &EFILEXML_TEMPLATE_PATH);
    registerStringKey("EOLSERVER", &EOLSERVER);
    registerStringKey("T1013SERVER", &T1013SERVER);
    // Service hosts and secrets of the installation; the program carries placeholders only.
    registerStringKey("TDDWEBSERVICE_HOST", &TDDWEBSERVICE_HOST);
    registerStringKey("TDDWEBSERVER_HOST", &TDDWEBSERVER_HOST);
    registerStringKey("TDDSpKeyNetfile", &m_spKeyNetfile);
    registerStringKey("TDDSpKeyNetfileMac", &m_spKeyNetfileMac);
    registerStringKey("TDDSpKeyNetfileDbg", &m_spKeyNetfileDbg);
    registerStringKey("TDDSpKeyNetfileMacDbg", &m_spKeyNetfileMacDbg);
    registerStringKey("PennaroProofKey", &PennaroProofKey);
    registerStringKey("TDDNoaSpKeyNetfile", &m_noaKeyNetfile);
    registerStringKey("TDDNoaSpKeyNetfileMac", &m_noaKeyNetfileMac);
    registerStringKey("TDDNoaSpKeyNetfileDbg", &m_noaKeyNetfileDbg);
    registerStringKey("TDDNoaSpKeyNetfileMacDbg", &m_noaKeyNetfileMacDbg);
    registerStringKey("NOARELAYSERVER", &NOARELAYSERVER);
    registerStringKey("GSTHSTFILINGURL", &GSTHSTFILINGURL);
    registerStringKey("TDDListenerPort", &TDDListenerPort);
    registerStringKey("TDDStopWord", &TDDStopWord);
    registerStringKey("TDDWaitMs", &TDDWaitMs);

    registerBoolKey("PrintHeader", &PrintHeader);
    registerBoolKey("FullLog", &FullLog);
    registerBoolKey("Allow2nd", &Allow2nd);
    registerBoolKey("MODEDEBUG", &MODEDEBUG);
    registerBoolKey("EnableGenPrint", &EnableGenPrint);
    registerBoolKey("OverwriteStatus", &OverwriteStatus);
    registerBoolKey("PrintLogo", &PrintLogo);
    registerBoolKey("PrintTailer", &PrintTailer);
    registerBoolKey("ShowRelMsg", &ShowRelMsg);
    registerBoolKey("NoWarningMsg", &NoWarningMsg);

    NetfileSoftwareDate = TaxYear::SoftwareDate;
    EfileSoftwareDate = TaxYear::SoftwareDate;
    QuilloraWebServer = "www.quillora.example";
    URL_SEND_RETURN_FILE = "/fileupload.php";
    URL_SEND_COMMENT = "/commentupload.php";
    LeftPaneSize = "270";
    BKColor = "#d0f1ff";
    FontSize = "12";

    m_spKeyNetfile = "PlaceholderKeyNetfilePrd00000000";
    m_spKeyNetfileMac = "PlaceholderKeyNetfileMacPrd00000";
    m_spKeyNetfileDbg = "PlaceholderKeyNetfileDbg00000000";
    m_spKeyNetfileMacDbg = "PlaceholderKeyNetfileMacDbg00000";
    PennaroProofKey = "PLACEHOLDERPROOF00000000";
    GSTHSTFILINGURL = "canada.ca/gst-hst-file";
    m_noaKeyNetfile = "PlaceholderKeyNoaNetfilePrd00000";
    m_noaKeyNetfileMac = "PlaceholderKeyNoaNetfileMacPrd00";
    m_noaKeyNetfileDbg = "PlaceholderKeyNoaNetfileDbg00000";
    m_noaKeyNetfileMacDbg = "PlaceholderKeyNoaNetfileMacDbg00";
}

CT1AppConfig::~CT1AppConfig() = default;

void CT1AppConfig::setDefaultValue(const CString &applicationFolder, const CString &documentsFolder)
{
    HTMLPATH = applicationFolder + "/help";
    EFILEXML_TEMPLATE_PATH = applicationFolder + "/bin";
    OFORM_XMLPATH = applicationFolder + "/OFormxml";

    ResourcesPath = QDir::cleanPath(
        QStringLiteral("%1/../Resources").arg(QCoreApplication::applicationDirPath()));
    PDFPATH = QStringLiteral("%1/pdf").arg(ResourcesPath.toQString());
    XMLPATH = QStringLiteral("%1/xml").arg(ResourcesPath.toQString());
    JAVACLASSPATH = QStringLiteral("%1/itext13.jar:%2/")
                        .arg(ResourcesPath.toQString(), ResourcesPath.toQString())
        + QStringLiteral("pressel.jar");

    RetPath = QDir::toNativeSeparators(documentsFolder.toQString() + QStringLiteral("/data"));
    RetPdfPath = RetPath;
    NoaPath = QDir::toNativeSeparators(
        documentsFolder.toQString() + QStringLiteral("/data") + QStringLiteral("/noa1"));
    PdfPathSameAsRet = 0;
}

bool CT1AppConfig::isValidHost(const QString &value)
{
    static const QRegularExpression hostAndPort(
        QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
                       "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*(?::([0-9]{1,5}))?$"));
    if (value.size() > 253 + 6)
        return false;
    const QRegularExpressionMatch match = hostAndPort.match(value);
    if (!match.hasMatch())
        return false;
    if (match.lastCapturedIndex() >= 1 && !match.captured(1).isEmpty()) {
        const int port = match.captured(1).toInt();
        return port >= 1 && port <= 65535;
    }
    return true;
}

void CT1AppConfig::finalize()
{
    // A host setting names a host and perhaps a port; anything else would steer requests (and
    // the credentials they carry) to a path or scheme of the key file's choosing.
    const struct
    {
        const char *key;
        CString *value;
    } hosts[] = {{"NETFILESERVER", &NETFILESERVER},
        {"EOLSERVER", &EOLSERVER},
        {"T1013SERVER", &T1013SERVER},
        {"PennaroServer", &PennaroServer},
        {"QuilloraWebServer", &QuilloraWebServer},
        {"TDDWEBSERVICE_HOST", &TDDWEBSERVICE_HOST},
        {"TDDWEBSERVER_HOST", &TDDWEBSERVER_HOST},
        {"NOARELAYSERVER", &NOARELAYSERVER}};
    for (const auto &host : hosts) {
        if (!host.value->IsEmpty() && !isValidHost(host.value->toQString())) {
            qWarning().noquote() << "ignored" << host.key << "from the key file: not host[:port]";
            host.value->Empty();
        }
    }
    setStringValIfNotSet(QuilloraWebServer, "www.quillora.example");

    const char *craHost = MODEDEBUG ? "certtest.cra.example" : "webservices.cra.example";
    setStringValIfNotSet(NETFILESERVER, craHost);
    setStringValIfNotSet(EOLSERVER, craHost);
    setStringValIfNotSet(T1013SERVER, craHost);
    setStringValIfNotSet(
        PennaroServer, MODEDEBUG ? "esign-test.pennaro.example" : "esign.pennaro.example");

    const char *code = platformSoftwareCode();
    setStringValIfNotSet(NetfileSoftwareCode, code);
    setStringValIfNotSet(EfileSoftwareCode, code);

    TDDWEBSERVICE_AFR_SPKEY_NETFILE = MODEDEBUG ? m_spKeyNetfileDbg : m_spKeyNetfile;
    TDDWEBSERVICE_AFR_SPKEY_NETFILE_MAC = MODEDEBUG ? m_spKeyNetfileMacDbg : m_spKeyNetfileMac;
    TDDWEBSERVICE_NOA_SPKEY_NETFILE = MODEDEBUG ? m_noaKeyNetfileDbg : m_noaKeyNetfile;
    TDDWEBSERVICE_NOA_SPKEY_NETFILE_MAC = MODEDEBUG ? m_noaKeyNetfileMacDbg : m_noaKeyNetfileMac;
    setStringValIfNotSet(NOARELAYSERVER, "noarelay.quillora.example");
    setStringValIfNotSet(TDDWEBSERVICE_HOST, craHost);
    TDDWEBSERVICE_URLPATH_DATADELIVERY_1 = "/ebci/awsc/tdd/ws/";
    TDDWEBSERVICE_URLPATH_TDD_2
        = MODEDEBUG ? "/CertTestDeliveryService" : "/TaxDataDeliveryService";
    TDDWEBSERVICE_URLPATH_NOA_2 = MODEDEBUG ? "/CertTestNOAService" : "/NoticeOfAssessmentService";
    setStringValIfNotSet(
        TDDWEBSERVER_HOST, MODEDEBUG ? "certtest.cra.example" : "signin.cra.example");
    TDDWEBSERVER_URLPATH_AUTH
        = MODEDEBUG ? "/ebci/awsc/tdd/certtest/auth/start" : "/gol-ged/awsc/tdd/auth/start";
    TDDWEBSERVER_URLPATH_CRAJS = "https://" + TDDWEBSERVER_HOST
        + (MODEDEBUG ? "/ebci/awsc/tdd/certtest/pub/js/cra.js"
                     : "/gol-ged/awsc/tdd/auth/pub/js/cra.js");
}

QStringList CT1AppConfig::javaOptions() const
{
    if (!JAVAOPTIONS.IsEmpty())
        return JAVAOPTIONS.toQString().split(
            QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // A desktop engine prints one return at a time: a small heap and quick compilation start it
    // fast and keep it small.
    QStringList options = {QStringLiteral("-XX:+UseSerialGC"),
        QStringLiteral("-Xmx96m"),
        QStringLiteral("-XX:TieredStopAtLevel=1")};
    // The archive is made by the build; without it, or when it no longer matches the class path,
    // the runtime loads the classes itself, silently.
    if (!ResourcesPath.IsEmpty()) {
        options
            << QStringLiteral("-Xshare:auto")
            << QStringLiteral("-XX:SharedArchiveFile=%1/pressel.jsa").arg(ResourcesPath.toQString())
            << QStringLiteral("-Xlog:cds=off") << QStringLiteral("-Xlog:cds+dynamic=off");
    }
    return options;
}

void CT1AppConfig::afterReadConfigFile()
{
    CAppConfig::afterReadConfigFile();
    qInfo().noquote() << "jclass path " + JAVACLASSPATH.toQString();
    qInfo().noquote() << "jpdf path " + PDFPATH.toQString();
    qInfo().noquote() << "jxml path " + XMLPATH.toQString();
}

int CT1AppConfig::tddListenerPort() const
{
    bool ok = false;
    const int port = TDDListenerPort.toQString().trimmed().toInt(&ok);
    return ok && port >= 0 && port <= 65535 ? port : 46248;
}

const CString &CT1AppConfig::afrServiceProviderKey() const
{
    return NetfileSoftwareCode == "095" ? TDDWEBSERVICE_AFR_SPKEY_NETFILE
                                        : TDDWEBSERVICE_AFR_SPKEY_NETFILE_MAC;
}

const CString &CT1AppConfig::noaServiceProviderKey() const
{
    return NetfileSoftwareCode == "095" ? TDDWEBSERVICE_NOA_SPKEY_NETFILE
                                        : TDDWEBSERVICE_NOA_SPKEY_NETFILE_MAC;
}

int CT1AppConfig::readPassword(CSqliteDBManager &db, const char *name, CString &value) const
{
    CString stored;
    const int id = db.readParameter(name, stored, 0);
    if (id <= 0)
        return id;
    CPasswordProtector protector(m_secretKeyFile);
    QString plain;
    if (!protector.unprotect(QString::fromUtf8(name), stored.toQString(), plain)) {
        qWarning().noquote() << "the stored" << name << "cannot be opened with this user's key";
        return id;
    }
    value = plain;
    return id;
}

bool CT1AppConfig::savePassword(CSqliteDBManager &db, const char *name, const CString &value) const
{
    CPasswordProtector protector(m_secretKeyFile);
    QString stored;
    if (!protector.protect(QString::fromUtf8(name), value.toQString(), stored)) {
        qWarning().noquote() << name << "not saved: no key to protect it";
        return false;
    }
    db.saveParameter(name, CString(stored), 0);
    return true;
}

int CT1AppConfig::readConfigDB(CSqliteDBManager &db, CString &lastOpenPath, CString &lastImportPath)
{
    db.readParameter("LeftPaneSize", LeftPaneSize, 0);
    CString color;
    if (db.readParameter("BKColor", color, 0) > 0 && color.GetLength() == 7)
        BKColor = color;
    db.readParameter("FontSize", FontSize, 0);

    db.readParameter("LeftX", LeftX);
    db.readParameter("LeftY", LeftY);
    db.readParameter("Width", Width);
    db.readParameter("Height", Height);
    if (Width == 0 || Height == 0) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QSize size = screen ? screen->geometry().size() : QSize(800, 600);
        LeftX = 20;
        LeftY = 60;
        Width = size.width() - 40;
        Height = size.height() - 120;
    }

    db.readParameter("RetPath", RetPath, 1);
    db.readParameter("RetPdfPath", RetPdfPath, 1);
    db.readParameter("PdfPathSameAsRet", PdfPathSameAsRet);
    db.readParameter("LastOpenPath", lastOpenPath, 1);
    db.readParameter("LastImportPath", lastImportPath, 1);

    db.readParameter("BusinessName", BusinessName, 0);
    db.readParameter("BusinessAddr", BusinessAddr, 0);
    db.readParameter("BusinessCity", BusinessCity, 0);
    db.readParameter("BusinessProv", BusinessProv, 0);
    db.readParameter("BusinessPostcode", BusinessPostcode, 0);
    db.readParameter("BusinessPhone", BusinessPhone, 0);
    db.readParameter(MODEDEBUG ? "BusinessEFileNumDbg" : "BusinessEFileNum", BusinessEFileNum, 0);
    readPassword(db,
        MODEDEBUG ? "BusinessEFilePasswordDbg" : "BusinessEFilePassword",
        BusinessEFilePassword);
    db.readParameter("DiscounterCode", DiscounterCode, 0);

    db.readParameter("PreAssessment", PreAssessment);
    db.readParameter("PostAssessment", PostAssessment);
    db.readParameter("PrntClientLetter", PrntClientLetter);
    db.readParameter("SaveBackup", SaveBackup);
    db.readParameter("FilingReport", FilingReport);
    db.readParameter("CustomizedClientLetter", CustomizedClientLetter);

    db.readParameter("PennaroEmail", PennaroEmail, 0);
    readPassword(db, "PennaroPswd", PennaroPswd);
    db.readParameter("PNFromEmail", PNFromEmail, 0);
    publishPreparerSettings();
    return 0;
}

void CT1AppConfig::publishPreparerSettings() const
{
    CPreparerSettings &settings = CPreparerSettings::instance();
    settings.setText("BusinessName", BusinessName);
    settings.setText("BusinessAddr", BusinessAddr);
    settings.setText("BusinessCity", BusinessCity);
    settings.setText("BusinessProv", BusinessProv);
    settings.setText("BusinessPostcode", BusinessPostcode);
    settings.setText("BusinessPhone", BusinessPhone);
    settings.setText("BusinessEFileNum", BusinessEFileNum);
    settings.setText("DiscounterCode", DiscounterCode);
    settings.setText("EfileSoftwareCode", EfileSoftwareCode);
    settings.setText("NetfileSoftwareCode", NetfileSoftwareCode);
    settings.setNumber("PreAssessment", PreAssessment);
    settings.setNumber("PostAssessment", PostAssessment);
}

int CT1AppConfig::saveConfigDB(CSqliteDBManager &db, QString *reason)
{
    publishPreparerSettings();
    db.clearLastError();
    bool passwordsStored = true;
    db.saveParameter("LeftPaneSize", LeftPaneSize, 0);
    db.saveParameter("RetPath", RetPath, 1);
    db.saveParameter("RetPdfPath", RetPdfPath, 1);
    db.saveParameter("PdfPathSameAsRet", PdfPathSameAsRet);
    db.saveParameter("BusinessName", BusinessName, 0);
    db.saveParameter("BusinessAddr", BusinessAddr, 0);
    db.saveParameter("BusinessCity", BusinessCity, 0);
    db.saveParameter("BusinessProv", BusinessProv, 0);
    db.saveParameter("BusinessPostcode", BusinessPostcode, 0);
    db.saveParameter("BusinessPhone", BusinessPhone, 0);
    db.saveParameter(MODEDEBUG ? "BusinessEFileNumDbg" : "BusinessEFileNum", BusinessEFileNum, 0);
    passwordsStored &= savePassword(db,
        MODEDEBUG ? "BusinessEFilePasswordDbg" : "BusinessEFilePassword",
        BusinessEFilePassword);
    db.saveParameter("DiscounterCode", DiscounterCode, 0);
    db.saveParameter("PreAssessment", PreAssessment);
    db.saveParameter("PostAssessment", PostAssessment);
    db.saveParameter("PrntClientLetter", PrntClientLetter);
    db.saveParameter("SaveBackup", SaveBackup);
    db.saveParameter("FilingReport", FilingReport);
    db.saveParameter("CustomizedClientLetter", CustomizedClientLetter);
    db.saveParameter("PennaroEmail", PennaroEmail, 0);
    passwordsStored &= savePassword(db, "PennaroPswd", PennaroPswd);
    db.saveParameter("PNFromEmail", PNFromEmail, 0);
    if (!db.lastError().isEmpty()) {
        if (reason)
            *reason = db.lastError();
        return -2;
    }
    if (!passwordsStored) {
        if (reason)
            *reason = QCoreApplication::translate(
                "CT1AppConfig", "the passwords could not be stored protected (no key)");
        return -1;
    }
    return 0;
}

void CT1AppConfig::saveExitSettings(CSqliteDBManager &db,
    const CString &lastOpenPath,
    const CString &lastImportPath,
    const QRect &windowGeometry)
{
    db.saveParameter("LastOpenPath", lastOpenPath, 1);
    db.saveParameter("LastImportPath", lastImportPath, 1);
    db.saveParameter("LeftPaneSize", LeftPaneSize, 0);
    LeftX = windowGeometry.x();
    LeftY = windowGeometry.y();
    Width = windowGeometry.width();
    Height = windowGeometry.height();
    db.saveParameter("LeftX", LeftX);
    db.saveParameter("LeftY", LeftY);
    db.saveParameter("Width", Width);
    db.saveParameter("Height", Height);
    db.saveParameter("BKColor", BKColor, 0);
    db.saveParameter("FontSize", FontSize, 0);
}
