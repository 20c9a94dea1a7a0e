// The main window's tool actions: the forwarders to the shown return, the folder checks, the
// not-filed report, the support upload and the five information boxes.
#include "MainWindow.h"

#include "CFamilyTaxData.h"
#include "DialogShot.h"
#include "DlgFindFiles.h"
#include "DlgSendFileForHelp.h"
#include "FileAccess.h"
#include "Form_Return.h"
#include "RecordingMessageHandler.h"
#include "ReturnFileEntriesModel.h"
#include "ReturnFileEntry.h"
#include "SampleReturns.h"
#include "SupportFileUpload.h"
#include "TabWndApp.h"
#include "TaxData_T1New.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QMutexLocker>
#include <QPlainTextEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

const char *const kAppTitle = "Quillora 2023 for NetFile";

// Receives the URLs the window hands to the desktop, so no viewer is started.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

// Reads the report dialog as the user sees it, then closes it.
struct ReportReader : RecordingMessageHandler
{
    int execDialog(QDialog &dialog, const std::function<int()> &) override
    {
        title = dialog.windowTitle();
        if (auto *body = dialog.findChild<QPlainTextEdit *>())
            shown = body->toPlainText();
        if (auto *label = dialog.findChild<QLabel *>())
            where = label->text();
        return QDialog::Rejected;
    }
    QString title;
    QString shown;
    QString where;
};

// An HTTP server on 127.0.0.1 in a thread of its own, since the upload blocks the calling thread;
// it records each complete request and answers with the canned response.
class UploadServer
{
public:
    explicit UploadServer(QByteArray response)
        : m_response(std::move(response))
        , m_server(new QTcpServer)
    {
        m_server->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_server, &QObject::deleteLater);
        m_thread.start();
        QMetaObject::invokeMethod(
            m_server,
            [this] {
                m_server->listen(QHostAddress::LocalHost, 0);
                m_port = m_server->serverPort();
                QObject::connect(m_server, &QTcpServer::newConnection, m_server, [this] {
                    while (QTcpSocket *socket = m_server->nextPendingConnection())
                        serve(socket);
                });
            },
            Qt::BlockingQueuedConnection);
    }
    ~UploadServer()
    {
        m_thread.quit();
        m_thread.wait();
    }

    QString url() const
    {
        return QStringLiteral("http://127.0.0.1:%1/php/fileupload2.php").arg(m_port);
    }
    QList<QByteArray> requests() const
    {
        QMutexLocker lock(&m_mutex);
        return m_requests;
    }

private:
    static bool isComplete(const QByteArray &request)
    {
        const int end = request.indexOf("\r\n\r\n");
        if (end < 0)
            return false;
        int length = 0;
        for (const QByteArray &line : request.left(end).split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toInt();
        }
        return request.size() >= end + 4 + length;
    }

    void serve(QTcpSocket *socket)
    {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            if (!isComplete(*buffer))
                return;
            {
                QMutexLocker lock(&m_mutex);
                m_requests.append(*buffer);
            }
            buffer->clear();
            socket->write(m_response);
            socket->disconnectFromHost();
        });
    }

    const QByteArray m_response;
    QThread m_thread;
    QTcpServer *m_server;
    quint16 m_port = 0;
    mutable QMutex m_mutex;
    QList<QByteArray> m_requests;
};

QByteArray httpResponse(const char *status)
{
    return QByteArray("HTTP/1.1 ") + status
        + "\r\nContent-Type: text/plain\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
}

// The text of the multipart part named name, without its headers.
QByteArray partBody(const QByteArray &body, const QByteArray &name, QByteArray *headers = nullptr)
{
    const int start = body.indexOf("form-data; name=\"" + name + "\"");
    if (start < 0)
        return QByteArray("<missing>");
    const int content = body.indexOf("\r\n\r\n", start) + 4;
    const int end = body.indexOf("\r\n--", content);
    if (headers)
        *headers = body.mid(start, content - start);
    return body.mid(content, end - content);
}

QStringList texts(const RecordingMessageHandler &handler)
{
    QStringList all;
    for (const auto &call : handler.calls)
        all.append(call.text);
    return all;
}

class MainWindowTools : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        TabWndApp::s_appTitle = QString::fromLatin1(kAppTitle);
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        window = std::make_unique<MainWindow>(nullptr);
        window->setOwnRunFolder(dir.path());
    }
    void TearDown() override
    {
        window.reset();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    // A coupled return whose filer has filed and whose spouse has not, saved to path.
    void saveHalfFiledReturn(const QString &file)
    {
        CFamilyTaxData family(MultiProvsTaxMgrMode_File);
        buildCoupledReturn(family, Province::NonResident);
        auto *t1 = dynamic_cast<TaxData_T1New *>(
            family._getIndvTaxData(CFamilyTaxData::FilerIndex)->GetFormData(1, false));
        ASSERT_NE(t1, nullptr);
        t1->fld_FileStatus = 1;
        ASSERT_EQ(family.saveToFile(CString(file)), 0);
    }

    void presentReturn(const QString &file = QString())
    {
        auto *family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
        buildCoupledReturn(*family, Province::NonResident);
        family->Calculate(-1, nullptr);
        if (file.isEmpty()) {
            window->_presentAReturn(-1, nullptr, family);
        } else {
            ASSERT_EQ(family->saveToFile(CString(file)), 0);
            QFileInfo info(file);
            window->_presentAReturn(-1, &info, family);
        }
    }

    IndividualTaxData *shownPerson() const
    {
        return window->currentReturnWindow()->getFamilyData()->getCurIndvTaxData();
    }

    QAction *act(const char *name) const
    {
        return window->findChild<QAction *>(QString::fromLatin1(name));
    }

    QTemporaryDir dir;
    UrlCatcher catcher;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(MainWindowTools, information_boxes_show_their_texts_verbatim)
{
    const struct
    {
        const char *action;
        const char *title;
        const char *text; // the lines before the link
        bool hasLink;
    } rows[] = {
        {"actionAbout_Morvane",
            "About Quillora 2023 for NetFile (Special)",
            "This software is released on 2024-02-28.\n",
            false},
        {"actionUpdate_Quillora",
            "Update Quillora 2023 for NetFile",
            "To update, download and install the program again; your existing return files are "
            "kept.\nYou can download Quillora 2023 for NetFile from the following link",
            true},
        {"actionAdd_T5008_slip",
            "T5008 Tax Slip Information",
            "T5008 tax slip is NOT used directly in tax return.\nCapital gain is calculated from "
            "Schedule 3, you need to enter T5008 data into schedule 3.\nRead the following FAQ "
            "link:",
            true},
        {"actionFind_Industry_Code",
            "Find Industry Code",
            "Industry code is a 6-digit code.\nFind a industry code from the following web link:",
            true},
        {"actionDirect_deposit_form",
            "Direct Deposit Form",
            "Canada direct deposit enrolment form\nPlease print a direct deposit from the "
            "following web link:",
            true},
    };
    for (const auto &row : rows) {
        RecordingMessageHandler handler;
        act(row.action)->trigger();
        ASSERT_EQ(handler.calls.size(), 1) << row.action;
        EXPECT_EQ(handler.calls[0].title, QString::fromLatin1(row.title));
        const QString text = handler.calls[0].text;
        if (row.hasLink) {
            const QString lead = QString::fromLatin1(row.text) + QLatin1Char('\n');
            ASSERT_TRUE(text.startsWith(lead)) << text.toStdString();
            EXPECT_TRUE(text.mid(lead.size()).startsWith(QLatin1String("https://")))
                << text.toStdString();
        } else {
            EXPECT_EQ(text, QString::fromLatin1(row.text));
        }
    }
}

TEST_F(MainWindowTools, add_t5008_only_informs_even_with_a_return_shown)
{
    presentReturn();
    const size_t slips = shownPerson()->getSlipList().size();
    RecordingMessageHandler handler;
    act("actionAdd_T5008_slip")->trigger();
    EXPECT_EQ(shownPerson()->getSlipList().size(), slips);
    EXPECT_EQ(handler.calls.size(), 1);
}

TEST_F(MainWindowTools, forwarders_reach_the_shown_return_only)
{
    RecordingMessageHandler handler;
    // No return open: every forwarder does nothing.
    for (const char *name : {"actionAdd_T4_slip",
             "actionAdd_T4FHSA_slip",
             "actionAdd_a_tax_note",
             "actionRemove_Selected_Slip",
             "actionValidate_Return",
             "actionSlip_summary",
             "actionOptimize"})
        act(name)->trigger();
    EXPECT_TRUE(handler.calls.isEmpty()) << texts(handler).join('|').toStdString();

    presentReturn();
    const struct
    {
        const char *action;
        ENUMTYPE_SLIP type;
    } slips[] = {{"actionAdd_T4_slip", 1},
        {"actionAdd_T5007", 11},
        {"actionAdd_T5013_slip", 13},
        {"actionAdd_Manitoba_shelter_benefit_slip", 21},
        {"actionAdd_T4FHSA_slip", 26}};
    for (const auto &row : slips) {
        act(row.action)->trigger();
        ASSERT_FALSE(shownPerson()->getSlipList().empty());
        EXPECT_EQ(shownPerson()->getSlipList().back()->type, row.type) << row.action;
    }
    const size_t notes = shownPerson()->getNoteList().size();
    act("actionAdd_a_tax_note")->trigger();
    EXPECT_EQ(shownPerson()->getNoteList().size(), notes + 1);

    // With the introduction shown the open return is left alone.
    Form_Return *shown = window->currentReturnWindow();
    const size_t count = shown->getFamilyData()->getCurIndvTaxData()->getSlipList().size();
    act("actionWelcome")->trigger();
    act("actionAdd_T4_slip")->trigger();
    act("actionAdd_a_tax_note")->trigger();
    EXPECT_EQ(shown->getFamilyData()->getCurIndvTaxData()->getSlipList().size(), count);
}

TEST_F(MainWindowTools, print_and_t1135_check_their_folders_first)
{
    presentReturn();
    QFile blocker(path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    {
        // A folder below a plain file cannot be created.
        RecordingMessageHandler handler;
        window->config().RetPdfPath = CString(path("blocker/pdf"));
        act("actionGenerate_Print_pdf_Files")->trigger();
        EXPECT_EQ(texts(handler),
            QStringList {QStringLiteral("Quillora cannot open or create the file folder for "
                                        "printable tax form (.pdf) file.")});
    }
    {
        RecordingMessageHandler handler;
        window->config().RetPdfPath = CString(path("new/pdf"));
        act("actionGenerate_Print_pdf_Files")->trigger();
        EXPECT_TRUE(QFileInfo(path("new/pdf")).isDir());
        EXPECT_FALSE(texts(handler).join('|').contains(QLatin1String("cannot open or create")));
    }
    {
        RecordingMessageHandler handler;
        window->setOwnRunFolder(path("blocker/run"));
        act("actionFile_T1135_Online")->trigger();
        EXPECT_EQ(texts(handler),
            QStringList {QStringLiteral(
                "NetFile/EFile cannot be created and saved into the folder, please check "
                "firewall and anti-virus software settings to unblock Quillora.")});
    }
    {
        RecordingMessageHandler handler;
        window->setOwnRunFolder(path("run2"));
        act("actionFile_T1135_Online")->trigger();
        EXPECT_TRUE(QFileInfo(path("run2")).isDir());
        EXPECT_FALSE(texts(handler).join('|').contains(QLatin1String("NetFile/EFile")));
    }
}

TEST_F(MainWindowTools, tax_data_menu_entries_open_the_download_dialog_of_each_kind)
{
    struct TitleHandler : RecordingMessageHandler
    {
        int execDialog(QDialog &dialog, const std::function<int()> &) override
        {
            titles << dialog.windowTitle();
            return QDialog::Rejected;
        }
        QStringList titles;
    } handler;
    act("actionAuto_Fill_AFR")->trigger();
    act("actionExpress_NOA")->trigger();
    EXPECT_EQ(handler.titles,
        QStringList({QStringLiteral("Auto Fill Tax Data"),
            QStringLiteral("Express Notice of Assessment")}));
    EXPECT_TRUE(handler.calls.isEmpty());
}

TEST_F(MainWindowTools, not_filed_report_lists_unfiled_persons_and_unreadable_files)
{
    saveHalfFiledReturn(path("lee.r23"));
    ReturnFileEntriesModel *model = window->getReturnFilesModel();
    model->clear();
    model->append(new ReturnFileEntry(1, QStringLiteral("gone"), QString(), path("gone.r23")));
    model->append(new ReturnFileEntry(2, QStringLiteral("lee"), QString(), path("lee.r23")));

    ReportReader handler;
    act("actionFind_Returns_Not_Filed_Online")->trigger();
    EXPECT_TRUE(handler.calls.isEmpty());
    // Shown in the program itself, not left to a viewer the desktop may lack.
    EXPECT_TRUE(catcher.urls.isEmpty());
    EXPECT_EQ(handler.title, QStringLiteral("Returns Not Filed Online"));
    ASSERT_TRUE(handler.where.startsWith(QLatin1String("Saved as "))) << qPrintable(handler.where);
    const QString report = handler.where.mid(int(strlen("Saved as ")));
    EXPECT_TRUE(QFileInfo(report).fileName().startsWith(QLatin1String("filing")));
    EXPECT_EQ(QFileInfo(report).fileName().size(), int(strlen("filing") + 12 + strlen(".txt")));
    EXPECT_EQ(modeOf(report), 0600);

    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_EQ(handler.shown, text);
    const QString expectedStart = QStringLiteral("0000 %1\n===> file open failed\n\n0001 %2\n===> ")
                                      .arg(path("gone.r23"), path("lee.r23"));
    EXPECT_TRUE(text.startsWith(expectedStart)) << text.toStdString();
    // Only the spouse who has not filed is named.
    const QString entry = text.mid(expectedStart.size()).section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(entry.contains(QLatin1String("Bob"))) << entry.toStdString();
    EXPECT_FALSE(entry.contains(QLatin1String("Ann"))) << entry.toStdString();
    EXPECT_TRUE(entry.endsWith(QLatin1String(": (not filed/unknown)  "))) << entry.toStdString();
    EXPECT_TRUE(text.endsWith(
        QLatin1String("\n\nSummary: Total files scanned: 2;  Not-filed files: 1\n\n")))
        << text.toStdString();
}

TEST_F(MainWindowTools, not_filed_report_with_no_recent_returns_holds_the_summary_only)
{
    window->getReturnFilesModel()->clear();
    ReportReader handler;
    act("actionFind_Returns_Not_Filed_Online")->trigger();
    EXPECT_EQ(
        handler.shown, QStringLiteral("Summary: Total files scanned: 0;  Not-filed files: 0\n\n"));
}

TEST_F(MainWindowTools, not_filed_report_that_cannot_be_created_is_reported)
{
    window->setOwnRunFolder(path("missing/run"));
    RecordingMessageHandler handler;
    act("actionFind_Returns_Not_Filed_Online")->trigger();
    ASSERT_EQ(handler.calls.size(), 1);
    EXPECT_TRUE(handler.calls[0].text.startsWith(
        QStringLiteral("cannot create report file ") + path("missing/run/filing")));
    EXPECT_TRUE(catcher.urls.isEmpty());
}

TEST_F(MainWindowTools, find_return_files_is_refused_with_two_returns_open)
{
    presentReturn();
    presentReturn();
    RecordingMessageHandler handler;
    act("actionFind_Return_Files")->trigger();
    EXPECT_EQ(
        texts(handler), QStringList {QStringLiteral("Please close a return file to proceed!")});
}

TEST_F(MainWindowTools, send_return_file_needs_a_saved_file_and_an_accepted_dialog)
{
    presentReturn();
    {
        RecordingMessageHandler handler;
        act("actionSend_Return_File_to_Morvane")->trigger();
        EXPECT_EQ(
            texts(handler), QStringList {QStringLiteral("Please save return to a file first.")});
    }
    presentReturn(path("saved.r23"));
    {
        // The quiet handler cancels the dialog: nothing is sent and nothing is shown.
        RecordingMessageHandler handler;
        act("actionSend_Return_File_to_Morvane")->trigger();
        EXPECT_TRUE(handler.calls.isEmpty()) << texts(handler).join('|').toStdString();
    }
}

TEST(DlgSendFileForHelp, takes_whole_addresses_with_any_top_level_label)
{
    const struct
    {
        const char *address;
        bool valid;
    } rows[] = {
        {"", false},
        {"ann.example.com", false}, // no at sign
        {"ann@example.c", false}, // one-letter top label
        {"ann@example.c0m", false}, // a digit in it
        {"ann lee@example.com", false},
        {".ann@example.com", false},
        {"%ann@example.com", false},
        {"+ann@example.com", false},
        {"-ann@example.com", false},
        {"ann@example.com and more", false}, // the whole text must match
        {"ann.lee@example.online", true},
        {"curator@art.museum", true},
        {"Ann.Lee@Example.COM", true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.address);
        DlgSendFileForHelp dialog(nullptr);
        dialog.findChild<QLineEdit *>(QStringLiteral("edtEmail"))
            ->setText(QString::fromLatin1(row.address));
        dialog.findChild<QTextEdit *>(QStringLiteral("edtMsg"))->setPlainText(QString(250, 'x'));
        dialog.show();
        saveDialogShot(dialog, QStringLiteral("DlgSendFileForHelp"));
        RecordingMessageHandler handler;
        dialog.accept();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, row.valid);
        EXPECT_EQ(texts(handler),
            row.valid ? QStringList()
                      : QStringList {QStringLiteral("please enter a valid email address.")});
        // A long message goes as it is.
        if (row.valid) {
            EXPECT_EQ(dialog.getMessage(), QString(250, 'x'));
        }
    }
}

TEST(SupportFileUpload, posts_the_file_address_message_and_file_name_as_parts)
{
    TabWndApp::s_appTitle = QString::fromLatin1(kAppTitle);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ann.r23"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("RETURN-BYTES");
    out.close();

    EXPECT_EQ(SupportFileUpload::uploadUrl(QStringLiteral("www.quillora.example")),
        QStringLiteral("https://www.quillora.example/php/fileupload2.php"));

    UploadServer server(httpResponse("200 OK"));
    const QDateTime now(QDate(2024, 3, 5), QTime(14, 7));
    ASSERT_TRUE(SupportFileUpload::send(
        server.url(), file, QStringLiteral("ann@example.com"), QStringLiteral("help me"), now));
    ASSERT_EQ(server.requests().size(), 1);
    const QByteArray request = server.requests()[0];
    EXPECT_TRUE(request.startsWith("POST /php/fileupload2.php "));
    EXPECT_TRUE(request.contains("multipart/form-data"));
    const QByteArray body = request.mid(request.indexOf("\r\n\r\n") + 4);
    EXPECT_EQ(partBody(body, "email"), QByteArray("ann@example.com"));
    EXPECT_EQ(partBody(body, "msg"), QByteArray("Quillora 2023 for NetFile special\nhelp me"));
    // The local folder stays private: only the file's name goes.
    EXPECT_EQ(partBody(body, "path"), QByteArray("ann.r23"));
    QByteArray headers;
    EXPECT_EQ(partBody(body, "file", &headers), QByteArray("RETURN-BYTES"));
    EXPECT_TRUE(headers.contains("filename=\"03051407-ann.r23\"")) << headers.toStdString();
    EXPECT_FALSE(body.contains(dir.path().toUtf8()));
}

TEST(SupportFileUpload, a_refused_upload_is_a_failure)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ann.r23"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("x");
    out.close();
    UploadServer server(httpResponse("500 Internal Server Error"));
    EXPECT_FALSE(SupportFileUpload::send(server.url(), file, QStringLiteral("a@b.ca"), QString()));
    // A file that is gone is not sent at all.
    EXPECT_FALSE(SupportFileUpload::send(server.url(),
        dir.filePath(QStringLiteral("gone.r23")),
        QStringLiteral("a@b.ca"),
        QString()));
}

#include "MainWindowTools_test.moc"
