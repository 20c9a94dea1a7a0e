#pragma once

#include "CAppConfig.h"
#include "CString.h"

#include <QRect>
#include <QString>
#include <QStringList>

class CSqliteDBManager;

// The program's configuration: built-in defaults, folder defaults, the key file "gr_path.ini",
// the service hosts and constants, and the user's settings in the database.
class CT1AppConfig : public CAppConfig
{
public:
    CT1AppConfig();
    ~CT1AppConfig() override;

    void setDefaultValue(const CString &applicationFolder, const CString &documentsFolder);
    // Fills the hosts, software codes and service constants the key file left empty.
    void finalize();
    void afterReadConfigFile() override;
    // The Java runtime's options besides the class path: JAVAOPTIONS split on whitespace, or when
    // it is empty the desktop defaults (serial collector, a 96 MiB heap, quick compilation only,
    // and the engine's class-data archive beside pressel.jar, used when present and matching).
    QStringList javaOptions() const;

    // The settings table. lastOpenPath and lastImportPath belong to the application object.
    // readConfigDB returns 0; saveConfigDB returns 0, -1 when a password could not be stored
    // protected (it is then not stored at all), or -2 when the table refused a setting (a
    // read-only or damaged file); reason (when given) then receives why.
    // Both hand the preparer's details on to the forms (CPreparerSettings).
    int readConfigDB(CSqliteDBManager &db, CString &lastOpenPath, CString &lastImportPath);
    int saveConfigDB(CSqliteDBManager &db, QString *reason = nullptr);
    // The preparer's details and software code as new forms and the preparer copy take them.
    void publishPreparerSettings() const;
    // What the program writes only when it ends: the last folders, pane width, window
    // geometry, colour and font size.
    void saveExitSettings(CSqliteDBManager &db,
        const CString &lastOpenPath,
        const CString &lastImportPath,
        const QRect &windowGeometry);

    // The file holding the per-user key that protects the stored passwords.
    void setSecretKeyFile(const QString &path) { m_secretKeyFile = path; }
    const QString &secretKeyFile() const { return m_secretKeyFile; }

    // The service-provider keys for the code in NetfileSoftwareCode.
    const CString &afrServiceProviderKey() const;
    const CString &noaServiceProviderKey() const;

    // host or host:port, nothing else.
    static bool isValidHost(const QString &value);

    CString NetfileSoftwareCode;
    CString NetfileSoftwareDate;
    CString EfileSoftwareCode;
    CString EfileSoftwareDate;
    CString EOLSERVER;
    CString NETFILESERVER;
    CString T1013SERVER;
    CString QuilloraWebServer;
    CString URL_SEND_RETURN_FILE;
    CString URL_SEND_COMMENT;
    CString LeftPaneSize;
    int LeftX = 0;
    int LeftY = 0;
    int Width = 0;
    int Height = 0;
    CString BKColor;
    CString FontSize;
    CString ResourcesPath;
    CString PDFPATH;
    CString XMLPATH;
    CString OFORM_XMLPATH;
    CString HTMLPATH;
    CString EFILEXML_TEMPLATE_PATH;
    CString JAVACLASSPATH;
    CString JAVAPROJPATH;
    CString JVMPATH;
    // Extra options for the Java runtime, split on whitespace; empty means javaOptions' defaults.
    CString JAVAOPTIONS;
    CString BusinessName;
    CString BusinessAddr;
    CString BusinessCity;
    CString BusinessProv;
    CString BusinessPostcode;
    CString BusinessPhone;
    CString BusinessEFileNum;
    CString BusinessEFilePassword;
    CString DiscounterCode;
    int PreAssessment = -1;
    int PostAssessment = -1;
    int PrntClientLetter = 0;
    int SaveBackup = 0;
    CString RetPath;
    CString RetPdfPath;
    CString NoaPath;
    int PdfPathSameAsRet = 0;
    bool PrintLogo = true;
    bool PrintHeader = true;
    bool PrintTailer = true;
    bool FullLog = false;
    bool Allow2nd = false;
    bool ShowRelMsg = true;
    bool FilingReport = false;
    bool CustomizedClientLetter = false;
    CString PennaroEmail;
    CString PennaroPswd;
    CString PNFromEmail;
    CString PennaroServer;
    bool MODEDEBUG = false;
    bool NoWarningMsg = false;
    bool EnableGenPrint = false;
    bool OverwriteStatus = false;

    // Tax-data download constants, chosen by finalize for production or testing mode. The
    // provider keys are installation settings (key file), never compiled-in secrets.
    CString TDDWEBSERVICE_AFR_SPKEY_NETFILE;
    CString TDDWEBSERVICE_AFR_SPKEY_NETFILE_MAC;
    CString TDDWEBSERVICE_NOA_SPKEY_NETFILE;
    CString TDDWEBSERVICE_NOA_SPKEY_NETFILE_MAC;
    CString TDDWEBSERVICE_HOST;
    CString TDDWEBSERVICE_URLPATH_DATADELIVERY_1;
    CString TDDWEBSERVICE_URLPATH_TDD_2;
    CString TDDWEBSERVICE_URLPATH_NOA_2;
    CString TDDWEBSERVER_HOST;
    CString TDDWEBSERVER_URLPATH_AUTH;
    CString TDDWEBSERVER_URLPATH_CRAJS;

    CString TDDDataFile;
    // The notice relay service, host[:port].
    CString NOARELAYSERVER;
    // The CRA's GST/HST filing address that a downloaded account summary points to.
    CString GSTHSTFILINGURL;
    // The tax-data callback listener's port ("46248" unless set) and its stop word (none unless
    // set: an empty word matches no request).
    CString TDDListenerPort;
    CString TDDStopWord;
    // Test runs only: the download's waits in milliseconds instead of the service's pace.
    CString TDDWaitMs;
    int tddListenerPort() const;

    // The e-signature service's shared proof constant, an installation setting.
    CString PennaroProofKey;

private:
    int readPassword(CSqliteDBManager &db, const char *name, CString &value) const;
    bool savePassword(CSqliteDBManager &db, const char *name, const CString &value) const;

    // Key-file values of the provider keys, production and testing sets.
    CString m_spKeyNetfile;
    CString m_spKeyNetfileMac;
    CString m_spKeyNetfileDbg;
    CString m_spKeyNetfileMacDbg;
    CString m_noaKeyNetfile;
    CString m_noaKeyNetfileMac;
    CString m_noaKeyNetfileDbg;
    CString m_noaKeyNetfileMacDbg;

    QString m_secretKeyFile;
};
