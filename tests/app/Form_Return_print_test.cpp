// Printing from the return window against the stand-in engine: the save and calculation before
// the job, the output folder, the engine's failures, the empty file and the after-print dialog.
#include "Form_Return.h"

#include "CFamilyTaxData.h"
#include "CT1AppConfig.h"
#include "DlgPennaroAfterPrint.h"
#include "ESignatureEvent.h"
#include "FileAccess.h"
#include "FileReplace.h"
#include "IndividualTaxData.h"
#include "JavaVMEnv.h"
#include "PrintTestSupport.h"
#include "RecordingMessageHandler.h"
#include "TaxData_T1New.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>

namespace {

const char *const kSaveFirst = "Please save tax return to a tax return file first by menu Start | "
                               "Save or Start | Save As.";
// With no e-signature account set, e-delivery asks for one before anything is sent.
const char *const kSendingUnavailable
    = "Enter Pennaro points email/password in preference, they are used for Pennaro purpose.";

// Lets a test work the after-print dialog itself; every other prompt is recorded and answered as
// scripted.
class AfterPrintHandler : public RecordingMessageHandler
{
public:
    int execDialog(QDialog &dialog, const std::function<int()> &answer) override
    {
        if (auto *afterPrint = qobject_cast<DlgPennaroAfterPrint *>(&dialog)) {
            ++afterPrintShown;
            if (onAfterPrint)
                return onAfterPrint(*afterPrint);
        }
        return RecordingMessageHandler::execDialog(dialog, answer);
    }

    std::function<int(DlgPennaroAfterPrint &)> onAfterPrint;
    int afterPrintShown = 0;

    QStringList texts(const char *kind = "information") const
    {
        QStringList all;
        for (const Call &call : calls) {
            if (call.kind == QLatin1String(kind))
                all.append(call.text);
        }
        return all;
    }
};

class FormReturnPrint : public ::testing::Test
{
protected:
    // One machine per process: the stand-in engine's PDF folder stays for all tests.
    static void SetUpTestSuite()
    {
        engineFolder = new QTemporaryDir;
        CT1AppConfig &config = Form_Return::appConfig();
        config.PDFPATH = engineFolder->filePath(QStringLiteral("pdf"));
        config.XMLPATH = engineFolder->filePath(QStringLiteral("xml"));
        config.JAVACLASSPATH = QStringLiteral(FAKE_ENGINE_JAR);
        QDir().mkpath(config.PDFPATH);
        JavaVMEnv::setSettings(&config);
    }
    // The folder holds the PDFs of the test returns: it goes with the process's last test.
    static void TearDownTestSuite()
    {
        delete engineFolder;
        engineFolder = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        CT1AppConfig &config = Form_Return::appConfig();
        config.SaveBackup = 0;
        config.PdfPathSameAsRet = 0;
        config.PrntClientLetter = 0;
        config.CustomizedClientLetter = false;
        config.RetPdfPath = dir.filePath(QStringLiteral("pdf-out"));
        scriptEngine(pdf());
    }

    std::unique_ptr<Form_Return> open(
        CFamilyTaxData *family, const QString &name = QStringLiteral("lee.r23"))
    {
        path = dir.filePath(name);
        QFileInfo info(path);
        return std::make_unique<Form_Return>(&info, family, nullptr, nullptr, 1, 0, 10);
    }

    // The return as the file on disk holds it.
    std::unique_ptr<CFamilyTaxData> reread()
    {
        int result = -1;
        std::unique_ptr<CFamilyTaxData> family(
            CFamilyTaxData::serializeFromFile(CString(path), result));
        EXPECT_EQ(result, 0);
        return family;
    }

    static QString pdf() { return Form_Return::appConfig().PDFPATH.toQString(); }

    static QTemporaryDir *engineFolder;
    QTemporaryDir dir;
    QString path;
};

QTemporaryDir *FormReturnPrint::engineFolder = nullptr;

TEST_F(FormReturnPrint, an_unsaved_return_asks_to_be_saved_and_starts_only_the_print_environment)
{
    AfterPrintHandler messages;
    Form_Return window(nullptr, printableReturn(), nullptr, nullptr, 1, 0, 10);
    window.CreatePDF(0, 0, 0, 16, nullptr);
    EXPECT_EQ(messages.texts(), QStringList(QString::fromLatin1(kSaveFirst)));
    EXPECT_TRUE(JavaVMEnv::getInstance()->isReady());
    EXPECT_TRUE(engineCalls(pdf()).isEmpty());
}

TEST_F(FormReturnPrint, the_pdf_goes_to_the_pdf_folder_or_beside_the_return_file)
{
    for (int besideReturn : {0, 1}) {
        SCOPED_TRACE(besideReturn);
        AfterPrintHandler messages;
        messages.questionAnswer = QMessageBox::No;
        scriptEngine(pdf());
        Form_Return::appConfig().PdfPathSameAsRet = besideReturn;
        auto window = open(printableReturn(), QStringLiteral("lee%1.r23").arg(besideReturn));
        CString produced;
        window->CreatePDF(0, 0, 0, 16, &produced);

        const QString folder
            = besideReturn ? dir.path() : Form_Return::appConfig().RetPdfPath.toQString();
        const QString expected = folder + QStringLiteral("/lee%1.pdf").arg(besideReturn);
        EXPECT_TRUE(engineCalls(pdf()).contains(QStringLiteral("a(byte[]) ") + folder));
        EXPECT_EQ(produced.toQString(), QDir::toNativeSeparators(expected));
        EXPECT_TRUE(QFileInfo(expected).size() > 0);
        // The print shows the full SIN.
        EXPECT_EQ(modeOf(expected), 0600);
        EXPECT_TRUE(messages.texts().isEmpty());
        EXPECT_EQ(messages.afterPrintShown, 1);
    }
}

TEST_F(FormReturnPrint, a_print_removes_the_partial_pdfs_a_killed_print_left_of_this_return)
{
    AfterPrintHandler messages;
    messages.questionAnswer = QMessageBox::No;
    const QString folder = Form_Return::appConfig().RetPdfPath.toQString();
    ASSERT_TRUE(QDir().mkpath(folder));
    // "lee_spouse.r23"'s print in progress in another program is not this return's.
    const QStringList planted = {QStringLiteral(".lee.pdf.3f9a0c.tmp"),
        QStringLiteral(".lee.r23.spouse.pdf.12.tmp"),
        QStringLiteral(".lee_spouse.pdf.12.tmp"),
        QStringLiteral(".ann.pdf.3f9a0c.tmp")};
    for (const QString &name : planted) {
        QFile partial(folder + QLatin1Char('/') + name);
        ASSERT_TRUE(partial.open(QIODevice::WriteOnly));
        partial.write("%PDF-1.4 cut short");
        // As the engine makes them.
        ASSERT_TRUE(partial.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    auto window = open(printableReturn());
    window->CreatePDF(0, 0, 0, 16, nullptr);
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left,
        QStringList({QStringLiteral(".ann.pdf.3f9a0c.tmp"),
            QStringLiteral(".lee_spouse.pdf.12.tmp"),
            QStringLiteral("lee.pdf")}));
}

TEST_F(FormReturnPrint,
    an_output_folder_that_cannot_be_made_stops_after_the_return_is_saved_and_calculated)
{
    AfterPrintHandler messages;
    QFile blocker(dir.filePath(QStringLiteral("plain-file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Form_Return::appConfig().RetPdfPath = blocker.fileName() + QStringLiteral("/pdf");

    CTaxData_Form *t4 = nullptr;
    auto window = open(printableReturn("", "", &t4));
    // An entry not calculated yet: the T4's employment income goes from 40,000 to 50,000.
    setAmount(t4, "box_14", 50000.0);
    window->CreatePDF(0, 0, 0, 16, nullptr);

    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls.at(0).title, QStringLiteral("Quillora 2023"));
    EXPECT_EQ(messages.calls.at(0).text,
        QStringLiteral("Quillora cannot open or create the file folder for printable tax form "
                       "(.pdf) file."));
    EXPECT_TRUE(engineCalls(pdf()).isEmpty());

    std::unique_ptr<CFamilyTaxData> saved = reread();
    ASSERT_TRUE(saved);
    IndividualTaxData *person = saved->getCurIndvTaxData();
    EXPECT_EQ(person->getPrintMark(), 1);
    // T1 line 10100 = T4 box 14 = 50,000; line 15000 total income = 50,000.
    auto *t1 = dynamic_cast<TaxData_T1New *>(person->GetFormData(1, false));
    ASSERT_NE(t1, nullptr);
    EXPECT_NEAR(t1->fld_150.value, 50000.0, 0.009);
    saved->FreeData();
}

TEST_F(FormReturnPrint, a_return_that_cannot_be_saved_is_not_printed)
{
    AfterPrintHandler messages;
    auto window = open(printableReturn(), QStringLiteral("missing-folder/lee.r23"));
    window->CreatePDF(0, 0, 0, 16, nullptr);
    // The file system's reason follows the code.
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts().at(0),
        QStringLiteral("Save return file failed, error = 107.\n") + window->lastSaveFailure());
    EXPECT_FALSE(window->lastSaveFailure().isEmpty());
    EXPECT_TRUE(engineCalls(pdf()).isEmpty());
}

// The print saves the return twice (before and after its print mark): a folder whose sync fails
// after each rename is said once.
TEST_F(FormReturnPrint, a_warning_both_saves_of_a_print_give_is_said_once)
{
    AfterPrintHandler messages;
    auto window = open(printableReturn());
    FileReplace::setSyncFault(
        [](FileReplace::Synced what) { return what == FileReplace::Synced::Folder ? EIO : 0; });
    CString produced;
    window->CreatePDF(0, 0, 0, 16, &produced);
    FileReplace::setSyncFault(nullptr);
    const QString warning
        = QStringLiteral("The return file %1 is saved, but the save may not survive a power cut: "
                         "the folder %2 could not be synced to the disk (Input/output error).")
              .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(dir.path()));
    EXPECT_EQ(messages.texts().count(warning), 1);
    EXPECT_FALSE(produced.IsEmpty());
}

TEST_F(FormReturnPrint, a_pdf_folder_that_cannot_be_written_is_named_with_its_reason)
{
    AfterPrintHandler messages;
    const QString folder = Form_Return::appConfig().RetPdfPath.toQString();
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    auto window = open(printableReturn());
    CString produced;
    {
        FileModesObeyed modes;
        window->CreatePDF(0, 0, 0, 16, &produced);
    }
    QFile::setPermissions(
        folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(messages.texts(),
        QStringList(QStringLiteral("Quillora cannot write the printable file (.pdf) in %1: "
                                   "Permission denied, error code is -117.")
                        .arg(folder)));
    EXPECT_EQ(messages.afterPrintShown, 0);
    EXPECT_TRUE(produced.IsEmpty());
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(FormReturnPrint, engine_failures_show_their_reason_and_code)
{
    const struct
    {
        const char *order;
        const char *text;
    } cases[] = {
        {"read=7",
            "Quillora cannot generate .pdf file, check if output folder pathname contains "
            "non-English characters., error code is -116."},
        {"write=1",
            "The output PDF file is now opened by another application, e.g. a PDF reader. Please "
            "close the PDF file and try generate PDF file again.\nor anti-virus software blocks "
            "pdf "
            "file generation., error code is -117."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.order);
        AfterPrintHandler messages;
        scriptEngine(pdf(), {QString::fromLatin1(c.order)});
        auto window = open(printableReturn());
        CString produced;
        window->CreatePDF(0, 0, 0, 16, &produced);
        EXPECT_EQ(messages.texts(), QStringList(QString::fromUtf8(c.text)));
        EXPECT_EQ(messages.afterPrintShown, 0);
        EXPECT_TRUE(produced.IsEmpty());
    }
}

TEST_F(FormReturnPrint, a_disk_that_fills_during_the_print_is_told_in_the_engines_words)
{
    // The engine ran out of room and removed its partial file: the folder takes a write again.
    AfterPrintHandler messages;
    scriptEngine(
        pdf(), {QStringLiteral("write=1"), QStringLiteral("failure=No space left on device")});
    auto window = open(printableReturn());
    CString produced;
    window->CreatePDF(0, 0, 0, 16, &produced);
    EXPECT_EQ(messages.texts(),
        QStringList(QStringLiteral("Quillora cannot write the printable file (.pdf) in %1: No "
                                   "space left on device, error code is -117.")
                        .arg(Form_Return::appConfig().RetPdfPath.toQString())));
    EXPECT_TRUE(engineCalls(pdf()).contains(QStringLiteral("b()")));
    EXPECT_EQ(messages.afterPrintShown, 0);
    EXPECT_TRUE(produced.IsEmpty());

    // The next print that fails without a reason does not repeat the old one.
    AfterPrintHandler later;
    scriptEngine(pdf(), {QStringLiteral("write=1")});
    window->CreatePDF(0, 0, 0, 16, &produced);
    ASSERT_EQ(later.texts().size(), 1);
    EXPECT_FALSE(later.texts().at(0).contains(QStringLiteral("No space left")));
}

TEST_F(FormReturnPrint, an_empty_pdf_shows_the_zero_content_message_and_no_dialog)
{
    AfterPrintHandler messages;
    scriptEngine(pdf(), {QStringLiteral("pdf=empty")});
    auto window = open(printableReturn());
    CString produced;
    window->CreatePDF(0, 0, 0, 16, &produced);
    EXPECT_EQ(messages.texts(),
        QStringList(QStringLiteral("PDF file is created with zero content, usually it means "
                                   "anti-virus software blocks file generation.")));
    EXPECT_EQ(messages.afterPrintShown, 0);
    EXPECT_TRUE(produced.IsEmpty());
}

TEST_F(FormReturnPrint, declining_the_after_print_dialog_sends_nothing)
{
    AfterPrintHandler messages;
    messages.questionAnswer = QMessageBox::No;
    LogCapture log;
    LogCapture::lines().clear();
    auto window = open(printableReturn("ann@example.com"));
    window->CreatePDF(0, 0, 0, 16, nullptr);
    EXPECT_EQ(messages.afterPrintShown, 1);
    EXPECT_EQ(messages.texts("question").size(), 1);
    EXPECT_FALSE(messages.texts().contains(QString::fromLatin1(kSendingUnavailable)));
    EXPECT_TRUE(LogCapture::lines().contains(QStringLiteral("jenv pdf: 0")));
}

TEST_F(FormReturnPrint, accepting_the_after_print_dialog_hands_the_typed_address_to_e_delivery)
{
    AfterPrintHandler messages;
    QString link;
    QString shownEmail;
    QString title;
    int refusals = 0;
    messages.onAfterPrint = [&](DlgPennaroAfterPrint &dialog) {
        title = dialog.windowTitle();
        link = dialog.findChild<QLabel *>(QStringLiteral("lblFileLink"))->text();
        auto *email = dialog.findChild<QLineEdit *>(QStringLiteral("edtToEmail"));
        shownEmail = email->text();
        email->setText(QStringLiteral("abc"));
        dialog.accept();
        refusals += dialog.result() != QDialog::Accepted;
        email->setText(QStringLiteral("ann.lee@example.com"));
        dialog.accept();
        return dialog.result();
    };
    LogCapture log;
    LogCapture::lines().clear();
    // No contact e-mail: the taxpayer's own is offered.
    auto window = open(printableReturn("", "ann@example.com"));
    window->CreatePDF(0, 96, 0, 0, nullptr);

    const QString pdfFile = Form_Return::appConfig().RetPdfPath.toQString() + "/lee.pdf";
    EXPECT_EQ(title, QStringLiteral("Generate Printable Return File"));
    EXPECT_TRUE(link.contains(QStringLiteral("href=\"file:///") + pdfFile.mid(1) + '"'));
    EXPECT_EQ(shownEmail, QStringLiteral("ann@example.com"));
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(messages.texts().contains(
        QStringLiteral("Please make sure receiver's email is not empty and valid.")));
    EXPECT_EQ(messages.texts().last(), QString::fromLatin1(kSendingUnavailable));
    EXPECT_TRUE(LogCapture::lines().contains(QStringLiteral("jenv pdf: 96")));
}

TEST_F(
    FormReturnPrint, the_send_buttons_of_the_t183_and_rc71_pages_print_the_form_and_offer_delivery)
{
    struct Case
    {
        int event;
        ENUMTYPE_FORM form;
        const char *logged;
    };
    for (const Case &c : {Case {ESignatureEvent::SendT183, Form::T183, "jenv pdf: 96"},
             Case {ESignatureEvent::SendRC71, Form::RC71, "jenv pdf: 53"}}) {
        SCOPED_TRACE(c.logged);
        AfterPrintHandler messages;
        messages.onAfterPrint = [](DlgPennaroAfterPrint &) {
            return int(QDialog::Rejected);
        };
        LogCapture log;
        LogCapture::lines().clear();
        scriptEngine(pdf());
        CFamilyTaxData *family = printableReturn();
        family->getCurIndvTaxData()->GetFormData(c.form, true);
        auto window = open(family, QStringLiteral("lee%1.r23").arg(c.event));
        ESignatureEvent event(c.event);
        EXPECT_TRUE(window->event(&event));
        EXPECT_EQ(messages.afterPrintShown, 1);
        EXPECT_TRUE(LogCapture::lines().contains(QString::fromLatin1(c.logged)));
        EXPECT_FALSE(engineCalls(pdf()).isEmpty());
    }
}

TEST_F(FormReturnPrint, the_print_command_stops_when_the_user_declines_to_print_an_invalid_return)
{
    AfterPrintHandler messages;
    messages.questionAnswer = QMessageBox::No;
    auto window = open(printableReturn());
    ASSERT_GT(window->ValidateTaxReturn(2, false, false), 0);
    messages.calls.clear();
    window->OnFileCreatePdfFile(true);
    EXPECT_TRUE(messages.texts("question")
                    .contains(QStringLiteral(
                        "Do you still want to generate the printable file? Click 'Yes' button to "
                        "continue print.")));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(engineCalls(pdf()).isEmpty());
}

TEST_F(FormReturnPrint, the_print_command_prints_the_full_sin_and_the_client_letter_when_set)
{
    const struct
    {
        int clientLetter;
        bool customized;
        const char *flags;
    } cases[] = {{0, false, "if(int) 16"}, {1, true, "if(int) 52"}, {2, false, "if(int) 16"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.flags);
        AfterPrintHandler messages;
        messages.questionAnswer = QMessageBox::Yes;
        messages.onAfterPrint = [](DlgPennaroAfterPrint &) {
            return int(QDialog::Rejected);
        };
        LogCapture log;
        LogCapture::lines().clear();
        scriptEngine(pdf());
        Form_Return::appConfig().PrntClientLetter = c.clientLetter;
        Form_Return::appConfig().CustomizedClientLetter = c.customized;
        auto window = open(printableReturn());
        window->OnFileCreatePdfFile(true);
        EXPECT_TRUE(engineCalls(pdf()).contains(QString::fromLatin1(c.flags)));
        EXPECT_EQ(LogCapture::lines().contains(QStringLiteral("fetch customized letter: 99")),
            c.customized);
        EXPECT_EQ(messages.afterPrintShown, 1);
    }
}

} // namespace
