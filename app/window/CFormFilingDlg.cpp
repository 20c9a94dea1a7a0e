/*
 * Runs one T1135 filing from a confirmation dialog in which Cancel is the default button. OK
 * enters accept, which calls fileT1135: the terms are fetched and agreed to, the person's data is
 * collected and submitted, the outcome goes to the owner and the family data, and a result dialog
 * ends the run. The terms step is static, so it can run without an instance. SetStringInfo has to
 * come before filing, because the name it stores goes into the log and the failure text.
 */
#include "CFormFilingDlg.h"

#include "CFamilyTaxData.h"
#include "CMessageHandler.h"
#include "CT1AppConfig.h"
#include "DlgFilingResult.h"
#include "DlgFilingTerm.h"
#include "Form_Return.h"
#include "MyWaitCursor.h"
#include "NetfileClient.h"
#include "TabWndApp.h"
#include "ui_CFormFilingDlg.h"

#include <QApplication>
#include <QDateTime>
#include <QPushButton>

namespace {

QString &runFolderWithoutApplication()
{
    // One string shared by setRunFolder and filingPath; it stays empty until set, and filingPath
    // ignores it while a main application object exists.
    static QString folder;
    return folder;
}

// A reply's confirmation lines are plain text: shown as such inside the result's rich text.
QString plainLinesAsHtml(const CString &text)
{
    QString html = text.toQString().toHtmlEscaped();
    html.replace(QStringLiteral("\r\n"), QStringLiteral("<br/>"));
    return html;
}

} // namespace

CFormFilingDlg::CFormFilingDlg(
    ENUMTYPE_FORM form, CString &document, CFamilyTaxData *family, Form_Return *owner)
    : QDialog(owner)
    , m_pOwner(owner)
    , m_nFormId(form)
    , m_pFamily(family)
    , m_pDocument(&document)
    , m_ui(new Ui::CFormFilingDlg)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("Submit T1135"));
    QPushButton *ok = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    QPushButton *cancel = m_ui->buttonBox->button(QDialogButtonBox::Cancel);
    ok->setText(tr("Submit T1135"));
    // An auto-default button takes over Enter when it gains focus, so this is switched off as well
    // and Enter falls through to Cancel.
    ok->setAutoDefault(false);
    ok->setDefault(false);
    // Enter must never file by accident.
    cancel->setDefault(true);
    cancel->setAutoDefault(true);
    cancel->setFocus();
}

CFormFilingDlg::~CFormFilingDlg()
{
    delete m_ui;
}

void CFormFilingDlg::SetStringInfo(const CString &name, const CString &sin)
{
    m_strName = name;
    m_strSIN = sin;
    m_ui->lbl1->setText(tr("Submit T1135 to CRA"));
    m_ui->lbl2->setTextFormat(Qt::RichText);
    // Both values go into a single arg call, so a name containing "%2" stays as typed instead of
    // being filled with the second value.
    m_ui->lbl2->setText(
        QStringLiteral(" This filing is for <b>%1 (%2)</b>")
            .arg(name.toQString().toHtmlEscaped(), sin.toQString().toHtmlEscaped()));
}

// The dialog closes however the filing ended. The collected values are dropped here, and
// submitted() tells the outcome.
void CFormFilingDlg::accept()
{
    std::map<std::string, CString> values;
    fileT1135(values);
    QDialog::accept();
}

QString CFormFilingDlg::filingPath(int kind)
{
    const CT1AppConfig &config = Form_Return::appConfig();
    const QString folder = TabWndApp::getMainApp() ? TabWndApp::getMainApp()->runFolder()
                                                   : runFolderWithoutApplication();
    return TabWndApp::filingLogPath(folder, config.MODEDEBUG, kind);
}

void CFormFilingDlg::setRunFolder(const QString &folder)
{
    runFolderWithoutApplication() = folder;
}

int CFormFilingDlg::NetfileSOAP_request1(int &agreed, bool refile, QWidget *parent)
{
    const CT1AppConfig &config = Form_Return::appConfig();
    StructNetfileSoapResult terms;
    int code = 0;
    {
        // The inner scope ends the wait cursor before a message box or the terms dialog opens.
        MyWaitCursor wait;
        NetfileClient client(config.NETFILESERVER.toQString(), config.MODEDEBUG, filingPath(1));
        code = client.requestTerms(&terms);
    }
    // On a failed exchange agreed keeps the value the caller gave it.
    if (code != 0) {
        TabWndApp::gAppInformation(QStringLiteral("Msg: %1; Code: %2.")
                                       .arg(QStringLiteral("Error in connecting to CRA server."))
                                       .arg(code),
            nullptr);
        return code;
    }
    DlgFilingTerm dialog(refile ? 1 : 0, parent);
    terms.message.Replace("REFILE", "NETFILE");
    // In a terms reply, resultCode supplies the link and confirmation the window title; message is
    // the text to agree to.
    dialog.setMsg(terms.message.toQString(),
        terms.resultCode.toQString(),
        terms.confirmation.toQString(),
        ":/net/net/netfileterm.txt");
    // Unattended, nobody agrees.
    if (CMessageHandler::current()->execDialog(dialog, [] { return int(QDialog::Rejected); })
        == QDialog::Accepted) {
        agreed = 1;
        return 0;
    }
    agreed = 2;
    return 10;
}

int CFormFilingDlg::fileT1135(std::map<std::string, CString> &values)
{
    const CT1AppConfig &config = Form_Return::appConfig();
    // Stays 0 outside debug mode, when the prompt is cancelled and when the answer is not a
    // number.
    int testCase = 0;
    if (config.MODEDEBUG) {
        CString answer;
        if (CMessageHandler::current()->input(this,
                QStringLiteral("test ID"),
                {QStringLiteral("Enter testcase ID:")},
                false,
                answer))
            testCase = answer.toQString().trimmed().toInt();
    }
    int agreement = 0;
    const int terms = NetfileSOAP_request1(agreement, false, this);
    // Past this point agreement is 1. A refusal returns 10 and a failed exchange its own code, and
    // in both cases nothing is submitted or recorded.
    if (terms != 0)
        return terms;

    m_pFamily->getNetfileDataInfo(values, agreement, testCase);
    StructT1135SoapResult reply;
    int code = 0;
    {
        MyWaitCursor wait;
        NetfileClient client(config.NETFILESERVER.toQString(), config.MODEDEBUG, filingPath(1));
        code = client.submitT1135(values, *m_pDocument, reply);
    }
    const QString now
        = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // A nonzero code ends the run before the owner's record, the stored status and the filing log
    // are touched.
    if (code != 0) {
        TabWndApp::gAppInformation(tr("Error filing T1135, return code = %1.").arg(code), this);
        return code;
    }
    // The reply's accepted flag decides, not whether a code came back with it.
    m_bSubmitted = reply.accepted == 1;
    {
        MyWaitCursor wait;
        // Placed before the branch because a refused filing is recorded with the owner as well.
        m_pOwner->sendFilingRecord(m_nFormId, m_bSubmitted, reply.confirmation, reply.message);
    }
    DlgFilingResult result(tr("T1135 Web Service Result"), this);
    if (m_bSubmitted) {
        const QString logPath = filingPath(0);
        // The stored status is 1 with the confirmation here, and -1 with the whole failure text in
        // the other branch.
        m_pFamily->updateFilingStatus(m_nFormId, 1, reply.confirmation);
        QString text
            = tr("%1 is submitted successfully. Time: %2").arg(QStringLiteral("T1135"), now);
        if (reply.confirmation.IsEmpty())
            text += QLatin1Char('\n') + tr("No confirmation number came back with the filing.");
        TabWndApp::appendFilingLog(
            logPath, m_strName, CString(text), reply.confirmation, reply.message);
        result.setMsg(text, plainLinesAsHtml(reply.message), QString(), logPath);
    } else {
        const QString text = tr("%1 submission failed. \nThe error codes are [%2].\nTime: %3")
                                 .arg(m_strName.toQString(), reply.resultCode.toQString(), now);
        m_pFamily->updateFilingStatus(m_nFormId, -1, CString(text));
        // A refusal links to the result trace given to the client, since the filing log gets an
        // entry only on success.
        result.setMsg(text, reply.message.toQString(), QString(), filingPath(1));
    }
    CMessageHandler::current()->execDialog(result, [] { return int(QDialog::Accepted); });
    // 0 means the exchange was completed, even when the filing was refused; acceptance has to be
    // read from submitted().
    return 0;
}
