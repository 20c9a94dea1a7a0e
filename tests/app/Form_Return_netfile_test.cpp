// The return window's T1135 online filing against the stand-in NETFILE service.
#include "Form_Return.h"

#include "CFamilyTaxData.h"
#include "CFormFilingDlg.h"
#include "CMultiProvsTaxMgr.h"
#include "CT1AppConfig.h"
#include "IndividualTaxData.h"
#include "LoopbackTlsStandIn.h"
#include "RecordingMessageHandler.h"
#include "SampleReturns.h"
#include "SampleT1135.h"
#include "StyledCheckBox.h"
#include "TaxData_T1135New.h"
#include "TaxData_T1New.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Answers the filing's dialogs as a user would: OK in the filing dialog, the agreement box as
// scripted in the terms, and records what the result dialog shows.
class FilingUser : public RecordingMessageHandler
{
public:
    // Recognises a dialog by its class name, so no header for the terms or result dialog is needed
    // here. A dialog that matches none of the three names gets the answer the caller supplied.
    int execDialog(QDialog &dialog, const std::function<int()> &answer) override
    {
        const QString kind = QString::fromLatin1(dialog.metaObject()->className());
        if (kind == QLatin1String("CFormFilingDlg")) {
            // The dialog's own accept() runs, and the result it leaves is passed back instead of a
            // fixed Accepted, so a dialog that did not close itself is not reported as accepted.
            static_cast<CFormFilingDlg &>(dialog).accept();
            return dialog.result();
        }
        if (kind == QLatin1String("DlgFilingTerm")) {
            termsShown = true;
            // The box is set either way, not just ticked, so agree = false also clears a box that
            // starts ticked. It must be set before OK is clicked, because the click is what ends
            // the dialog.
            dialog.findChild<StyledCheckBox *>(QStringLiteral("fld_bAgree"))->setChecked(agree);
            dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            return dialog.result();
        }
        if (kind == QLatin1String("DlgFilingResult")) {
            // The texts are copied out here so that a test can still read them after the dialog is
            // gone. They hold the last result dialog's words and are not cleared between filings.
            overview = dialog.findChild<QLabel *>(QStringLiteral("lblOverview"))->text();
            link = dialog.findChild<QLabel *>(QStringLiteral("lblLink"))->text();
            return QDialog::Accepted;
        }
        return answer();
    }

    bool agree = true;
    bool termsShown = false;
    QString overview;
    QString link;
};

class T1135OnlineFiling : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(standIn.ready());
        ASSERT_TRUE(runFolder.isValid());
        CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
        CT1AppConfig &config = Form_Return::appConfig();
        config.NETFILESERVER = CString(standIn.host());
        config.MODEDEBUG = true;
        config.NetfileSoftwareCode = "QL23";
        // Kept so that reportFilings(false) can put them back; the configuration object is shared
        // by the tests of this program.
        savedServer = config.PennaroServer;
        savedProof = config.PennaroProofKey;
        CFormFilingDlg::setRunFolder(runFolder.path());
    }
    void TearDown() override
    {
        // The window goes first, and the family with it, while the library and run folders it was
        // opened with are still set.
        window.reset();
        // Repeated here even for tests that switch reporting off themselves, since a failed ASSERT
        // can leave a test before it gets that far. Calling it twice does no harm: it writes the
        // same saved values again.
        reportFilings(false);
        CFormFilingDlg::setRunFolder(QString());
        Form_Return::appConfig().MODEDEBUG = false;
        CMultiProvsTaxMgr::setLibraryFolder(QString());
    }

    // Opens a single return, with a filled T1135 when one is asked for; the window owns it.
    TaxData_T1135New *open(bool withT1135)
    {
        family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
        startSingleReturn(
            *family->_getIndvTaxData(CFamilyTaxData::FilerIndex), Province::NonResident);
        // The form is added before the window is built, so it belongs to the return as opened. The
        // accepted filing test depends on this when it expects isChanged() to be false before
        // filing.
        TaxData_T1135New *form = withT1135 ? addT1135() : nullptr;
        QFileInfo file(runFolder.filePath(QStringLiteral("lee.r23")));
        window = std::make_unique<Form_Return>(&file, family, nullptr, nullptr, 1, 0, 10);
        return form;
    }

    // Works on whichever person is current and creates the form if it is missing. It can also be
    // called once the window is open, as the first test does.
    TaxData_T1135New *addT1135()
    {
        auto *form = dynamic_cast<TaxData_T1135New *>(
            family->getCurIndvTaxData()->GetFormData(Form::T1135, true));
        return &fillSampleT1135(*form);
    }

    // Filings are reported to the e-signature stand-in under its account, or not at all.
    void reportFilings(bool on)
    {
        // Switching off restores the saved server and proof key but empties the account name and
        // password, which SetUp does not save.
        CT1AppConfig &config = Form_Return::appConfig();
        config.FilingReport = on;
        config.PennaroServer = on ? CString(standIn.host()) : savedServer;
        config.PennaroEmail = on ? "preparer@example.test" : "";
        // The secrecy test looks only for the plain start of this password, s3cret, so a match
        // does not depend on how the accented letter is encoded in a file.
        config.PennaroPswd = on ? CString(QString::fromUtf8("s3cret-\u00e9:x")) : CString();
        config.PennaroProofKey = on ? CString(LoopbackTlsStandIn::kProofKey) : savedProof;
    }

    int fileWithTestCase(const char *testCase)
    {
        user.inputText = testCase;
        return window->OnFileT1135();
    }

    QStringList filingRequests() const
    {
        QStringList bodies;
        for (const QJsonObject &request : standIn.requests())
            if (request["path"].toString().endsWith("FileFormService"))
                bodies << request["body"].toString();
        return bodies;
    }

    QByteArray fileText(const QString &name) const
    {
        // A file that cannot be opened reads as empty. A check that some text is absent therefore
        // passes for a missing file as well, which is why the secrecy test first checks that the
        // files exist.
        QFile file(runFolder.filePath(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    LoopbackTlsStandIn standIn;
    CString savedServer;
    CString savedProof;
    QTemporaryDir runFolder;
    FilingUser user;
    CFamilyTaxData *family = nullptr;
    std::unique_ptr<Form_Return> window;
};

TEST_F(T1135OnlineFiling, a_return_without_the_form_or_with_errors_files_nothing)
{
    open(false);
    EXPECT_EQ(window->OnFileT1135(), 111);
    // last() may not be called on an empty list, so this has to stop the test.
    ASSERT_FALSE(user.calls.isEmpty());
    EXPECT_EQ(user.calls.last().text, "Please add form T1135 into tax return first!");

    // The city is the single change to the sample form, so the second refusal comes from the
    // form's contents and not from its absence.
    addT1135()->fld_City = "";
    EXPECT_EQ(window->OnFileT1135(), 118);
    EXPECT_TRUE(standIn.requests().isEmpty());
}

TEST_F(T1135OnlineFiling,
    an_accepted_filing_stores_the_confirmation_logs_it_and_leaves_the_return_changed)
{
    TaxData_T1135New *form = open(true);
    reportFilings(true);
    // Read before filing and checked further down, to show that the filing itself made the change.
    const bool changedBefore = window->isChanged();
    EXPECT_EQ(fileWithTestCase("1"), 0);
    EXPECT_TRUE(user.termsShown);
    EXPECT_EQ(form->fld_iFilingStatus.value, int(TaxData_T1135New::Filed));
    EXPECT_EQ(form->fld_Confirmation.value, CString("CONF-123"));
    EXPECT_TRUE(user.overview.startsWith("T1135 is submitted successfully. Time: "));
    const QByteArray log = fileText("netfilelog.txt");
    EXPECT_TRUE(log.contains("Name: Ann Lee\n"));
    EXPECT_TRUE(log.contains("Confirmation: CONF-123\n"));
    // The mask keeps just the two read bits: permissions of 0600 leave nothing, while 0640 would
    // leave ReadGroup and fail.
    EXPECT_EQ(QFileInfo(runFolder.filePath("netfilelog.txt")).permissions()
            & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
        QFileDevice::Permissions());
    EXPECT_TRUE(user.link.contains("netfilelog.txt"));
    // The status is new data: closing asks to save it.
    EXPECT_FALSE(changedBefore);
    EXPECT_TRUE(window->isChanged());
    // Cancel keeps the return open, so the window can still be used below.
    user.questionAnswer = QMessageBox::Cancel;
    CString closedPath;
    EXPECT_EQ(window->onCloseReturn(closedPath), 0);
    EXPECT_TRUE(user.calls.last().text.startsWith(
        "Do you want to save changed data to return file before closing?"));

    // The filing is reported to the e-signature service too.
    bool reported = false;
    for (const QJsonObject &request : standIn.requests())
        reported = reported
            || (request["path"].toString() == "/api/filing"
                && request["body"].toString().contains("confirmation_code=CONF-123"));
    EXPECT_TRUE(reported);
    reportFilings(false);

    const QStringList requests = filingRequests();
    ASSERT_EQ(requests.size(), 1);
    // The configured code QL23 is sent with an M added.
    EXPECT_TRUE(requests.first().contains("<t1135:SoftwareID>QL23M</t1135:SoftwareID>"));
    EXPECT_TRUE(requests.first().contains("<comm:TestCaseIdentifier>1</comm:TestCaseIdentifier>"));
    EXPECT_TRUE(requests.first().contains("<t1rq:AgreementIndicator>1</t1rq:AgreementIndicator>"));
}

TEST_F(T1135OnlineFiling, an_accepted_reply_without_a_code_is_filed_and_says_so)
{
    TaxData_T1135New *form = open(true);
    EXPECT_EQ(fileWithTestCase("8"), 0);
    // Acceptance alone decides the status; a missing code changes only the wording shown to the
    // user.
    EXPECT_EQ(form->fld_iFilingStatus.value, int(TaxData_T1135New::Filed));
    EXPECT_TRUE(user.overview.contains("No confirmation number came back"));
}

TEST_F(T1135OnlineFiling, a_refused_filing_stores_the_failure_and_links_the_result_trace)
{
    TaxData_T1135New *form = open(true);
    EXPECT_EQ(fileWithTestCase("3"), 0);
    // A refusal is an answer from the service and is stored, unlike the failed exchanges in the
    // next test, which leave the form NotFiled.
    EXPECT_EQ(form->fld_iFilingStatus.value, int(TaxData_T1135New::FilingFailed));
    EXPECT_TRUE(user.overview.startsWith("Ann Lee submission failed. \nThe error codes are [2]."));
    EXPECT_TRUE(user.link.contains("netfileresult.ws"));
    EXPECT_FALSE(fileText("netfileresult.ws").contains("046454286"));
}

TEST_F(T1135OnlineFiling, a_failed_exchange_or_declined_terms_change_nothing)
{
    TaxData_T1135New *form = open(true);
    EXPECT_EQ(fileWithTestCase("6"), 0);
    EXPECT_TRUE(user.calls.last().text == "Error filing T1135, return code = -10.");
    EXPECT_EQ(form->fld_iFilingStatus.value, int(TaxData_T1135New::NotFiled));

    // Nothing is expected to listen on this port, so the connection itself fails and gives -50,
    // where the exchange above gave -10.
    Form_Return::appConfig().NETFILESERVER = "127.0.0.1:1";
    EXPECT_EQ(fileWithTestCase("1"), 0);
    EXPECT_EQ(user.calls.last().text, "Msg: Error in connecting to CRA server.; Code: -50.");
    // Without the working host, the unchanged request count below would prove nothing, as no
    // request could arrive anyway.
    Form_Return::appConfig().NETFILESERVER = CString(standIn.host());

    user.agree = false;
    // Compared with a count taken now instead of zero, because the earlier filing may already have
    // left a request.
    const int before = filingRequests().size();
    EXPECT_EQ(fileWithTestCase("1"), 0);
    EXPECT_EQ(filingRequests().size(), before);
    EXPECT_EQ(form->fld_iFilingStatus.value, int(TaxData_T1135New::NotFiled));
}

TEST_F(T1135OnlineFiling, with_the_spouse_current_the_spouses_t1135_is_filed)
{
    family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
    buildCoupledReturn(*family, Province::ON);
    IndividualTaxData *spouse = family->_getIndvTaxData(CFamilyTaxData::SpouseIndex);
    auto *form = dynamic_cast<TaxData_T1135New *>(spouse->GetFormData(Form::T1135, true));
    fillSampleT1135(*form, "Bob");
    window = std::make_unique<Form_Return>(nullptr, family, nullptr, nullptr, 1, 0, 10);
    // The user picks the spouse in the window's person box.
    auto *people = window->findChild<QComboBox *>(QStringLiteral("comboBox"));
    // The row is looked up by the person's index stored in it, so the test does not depend on the
    // order of the box.
    people->setCurrentIndex(people->findData(int(CFamilyTaxData::SpouseIndex)));
    ASSERT_EQ(family->getCurIndvTaxData(), spouse);

    EXPECT_EQ(fileWithTestCase("1"), 0);
    EXPECT_EQ(form->fld_iFilingStatus.value, int(TaxData_T1135New::Filed));
    const QStringList requests = filingRequests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests.first().contains(
        "<tp:TaxpayerSocialInsuranceNumber>130692544</tp:TaxpayerSocialInsuranceNumber>"));
    EXPECT_TRUE(fileText("netfilelog.txt").contains("Name: Bob Lee\n"));
    // Passing false looks without creating, so null shows that filing for the spouse added no
    // T1135 to the filer.
    auto *filerForm
        = family->_getIndvTaxData(CFamilyTaxData::FilerIndex)->GetFormData(Form::T1135, false);
    EXPECT_EQ(filerForm, nullptr);
}

TEST_F(T1135OnlineFiling, enter_in_the_filing_dialog_cancels)
{
    open(true);
    CString document = "<t1135:ForeignIncomeVerificationStatement/>";
    CFormFilingDlg dialog(Form::T1135, document, family, window.get());
    QPushButton *cancel = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel);
    // The dialog is never run. Enter presses the default button, so checking which one that is
    // suffices.
    EXPECT_TRUE(cancel->isDefault());
    EXPECT_EQ(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->text(),
        "Submit T1135");
}

TEST_F(T1135OnlineFiling, no_secret_reaches_a_file_of_the_run_folder)
{
    open(true);
    auto *t1
        = dynamic_cast<TaxData_T1New *>(family->getCurIndvTaxData()->GetFormData(Form::T1, false));
    ASSERT_NE(t1, nullptr);
    t1->fld_iFirstTimeFiler = 1;
    t1->fld_nac = "AC7Q2Z";
    reportFilings(true);
    // Accepted, refused, faulted, dropped: every path that writes the trace or the log.
    for (const char *testCase : {"1", "3", "4", "6"})
        EXPECT_EQ(fileWithTestCase(testCase), 0) << testCase;
    reportFilings(false);
    // The code must really have been sent; otherwise its absence from the files would say nothing.
    ASSERT_TRUE(filingRequests().first().contains("AC7Q2Z"));

    const QStringList files = QDir(runFolder.path()).entryList(QDir::Files);
    EXPECT_TRUE(files.contains("netfilelog.txt"));
    EXPECT_TRUE(files.contains("netfileresult.ws"));
    for (const QString &name : files) {
        const QByteArray text = fileText(name);
        for (const char *secret : {"046454286",
                 "130692544",
                 "1980-03-14",
                 "AC7Q2Z",
                 "s3cret",
                 "tok-good-123",
                 LoopbackTlsStandIn::kProofKey})
            EXPECT_FALSE(text.contains(secret)) << name.toStdString() << ": " << secret;
    }
}

} // namespace
