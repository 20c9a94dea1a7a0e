// Whole downloads against HTTPS stand-ins of the CRA services, the sign-in page and the notice
// relay on 127.0.0.1, with a test "browser" in place of the desktop one.
#include "DlgTDDProgressWait.h"

#include "DlgFilingTerm.h"
#include "DlgTDDEnterSin.h"
#include "DlgTDDMain.h"
#include "FileAccess.h"
#include "RecordingMessageHandler.h"

#include "LoopbackTlsStandIn.h"
#include "TddHttpServer.h"
#include "TddRunState.h"
#include "TddTestEnvironment.h"
#include "UnclaimedLoopbackPort.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSslConfiguration>
#include <QTableView>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <iostream>

namespace {

const char *const kSin1 = "046454286";
const char *const kSin2 = "130692544";
const char *const kTokenC = "C0ffee-TokenC.123";
const char *const kTokenA = "A1b2C3d4E5f6-TokenA";

// The desktop browser as the sign-in needs it: it opens the local page it is handed, follows
// that page's forward to the sign-in page and the sign-in page's redirect to the listener by
// hand, a little later, and keeps what the listener answered.
class TestBrowser : public QObject
{
    Q_OBJECT

public:
    explicit TestBrowser(const QList<QSslCertificate> &authorities)
        : m_ca(authorities)
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
    }
    ~TestBrowser() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    int delayMs = 1500;
    QList<QUrl> opened;
    // The local page each file address named, and its permissions, when it was opened.
    QStringList pages;
    QFile::Permissions pageModes;
    QByteArray listenerReply;
    bool visited = false;

public slots:
    void openUrl(const QUrl &url)
    {
        opened.append(url);
        QUrl target = url;
        if (url.isLocalFile()) {
            pages.append(url.toLocalFile());
            QFile page(url.toLocalFile());
            pageModes = page.permissions();
            if (!page.open(QIODevice::ReadOnly))
                return;
            const QRegularExpressionMatch forward = QRegularExpression(
                QStringLiteral("http-equiv=\"refresh\" content=\"0; url=([^\"]*)\""))
                                                        .match(QString::fromUtf8(page.readAll()));
            if (!forward.hasMatch())
                return;
            QString address = forward.captured(1);
            address.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            target = QUrl(address, QUrl::TolerantMode);
        }
        QTimer::singleShot(delayMs, this, [this, target] { visit(target); });
    }

private:
    void visit(const QUrl &url)
    {
        QNetworkAccessManager manager;
        QNetworkRequest request(url);
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(m_ca);
        request.setSslConfiguration(tls);
        request.setAttribute(
            QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply *reply = manager.get(request);
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const QUrl location(QString::fromUtf8(reply->rawHeader("Location")));
        reply->deleteLater();
        QTcpSocket socket;
        connect(&socket, &QTcpSocket::connected, [&] {
            socket.write("GET " + location.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority)
                + " HTTP/1.1\r\nHost: " + location.authority().toUtf8()
                + "\r\nSec-Fetch-Site: cross-site\r\nSec-Fetch-Mode: navigate\r\n"
                  "Sec-Fetch-Dest: document\r\n\r\n");
        });
        connect(&socket, &QTcpSocket::readyRead, [&] { listenerReply += socket.readAll(); });
        connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
        connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        socket.connectToHost(location.host(), quint16(location.port()));
        loop.exec();
        visited = true;
    }

    QList<QSslCertificate> m_ca;
};

class TddDownload : public ::testing::Test
{
protected:
    TddDownload()
        : standIn({QStringLiteral("standin_tdd.py")},
            {QStringLiteral("scenario=") + scenarioDir.filePath("scenario.json"),
                QStringLiteral("checks=") + scenarioDir.filePath("checks.jsonl"),
                QStringLiteral("keys=")
                    + QStringList {env.afrKey, env.noaKey, env.afrMacKey, env.noaMacKey}.join(',')})
        , listenerPort(unclaimedLoopbackPort())
    { }

    void SetUp() override
    {
        ASSERT_TRUE(standIn.ready());
        configure(QString());
        browser = std::make_unique<TestBrowser>(standIn.authorities());
    }

    void TearDown() override
    {
        EXPECT_TRUE(TddHttpServer::waitForWorkers(20000));
        browser.reset();
        const QString logs = env.readLogs();
        if (HasFailure())
            std::cerr << logs.toStdString() << std::endl;
        for (const QString &secret : {QString::fromLatin1(kSin1),
                 QString::fromLatin1(kSin2),
                 QString::fromLatin1(kTokenA),
                 QString::fromLatin1(kTokenC),
                 env.afrKey,
                 env.noaKey})
            EXPECT_FALSE(logs.contains(secret)) << secret.toStdString();
        for (const QJsonObject &request : checks()) {
            const QString nonce = request.value("nonce").toString();
            if (!nonce.isEmpty()) {
                EXPECT_FALSE(logs.contains(nonce));
            }
        }
    }

    void configure(const QString &extra)
    {
        env.writeKeyFile(QStringLiteral("TDDWEBSERVICE_HOST=%1\nTDDWEBSERVER_HOST=%1\n"
                                        "NOARELAYSERVER=%1\nTDDListenerPort=%2\nFullLog=yes\n")
                             .arg(standIn.host())
                             .arg(listenerPort)
            + extra);
        QSqlDatabase db;
        TddHttpServer::getInstance(db, nullptr)
            ->service()
            .setEnvironment(&env.config, env.runFolder(), env.dbFile());
    }

    void scenario(QJsonObject value)
    {
        value.insert("tokenC", kTokenC);
        value.insert("tokenA", kTokenA);
        QFile file(scenarioDir.filePath("scenario.json"));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(QJsonDocument(value).toJson());
    }

    struct Result
    {
        DlgTDDProgressWait::Outcome outcome;
        int records;
        QString status;
        QString failure;
        std::map<std::string, CString> messages;
    };
    Result download(short kind, int cancelAfterMs = -1)
    {
        DlgTDDProgressWait dialog(kind, {kSin1, kSin2}, nullptr);
        if (cancelAfterMs >= 0)
            QTimer::singleShot(cancelAfterMs, &dialog, &QDialog::reject);
        QTimer::singleShot(60000, &dialog, &QDialog::reject); // never hang a test
        dialog.exec();
        return {dialog.outcome(),
            dialog.records(),
            dialog.statusLabelText(),
            dialog.failureText(),
            dialog.messages()};
    }

    // What the stand-in found in each request it answered.
    QList<QJsonObject> checks() const
    {
        return LoopbackTlsStandIn::readJsonLines(scenarioDir.filePath("checks.jsonl"));
    }

    QList<QJsonObject> requestsOf(const char *kind) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject &request : checks())
            if (request.value("kind").toString() == kind)
                found.append(request);
        return found;
    }

    static std::string taxItem(const std::string &id)
    {
        return "<ns2:IndividualIncomeTaxDataItem><ns2:IndividualTaxpayerIdentifier>" + id
            + "</ns2:IndividualTaxpayerIdentifier><ns2:Summary><ns2:InstalmentAmount>500"
              "</ns2:InstalmentAmount></ns2:Summary><ns2:Slips><ns2:T4Slip>"
              "<ns2:EmploymentIncomeAmount boxNumber=\"14\">41000</ns2:EmploymentIncomeAmount>"
              "</ns2:T4Slip></ns2:Slips></ns2:IndividualIncomeTaxDataItem>";
    }

    QTemporaryDir scenarioDir;
    TddTestEnvironment env;
    LoopbackTlsStandIn standIn;
    quint16 listenerPort;
    std::unique_ptr<TestBrowser> browser;
};

QJsonObject polls(std::initializer_list<QJsonObject> list)
{
    QJsonArray array;
    for (const QJsonObject &poll : list)
        array.append(poll);
    return {{"stage", "ok"}, {"polls", array}};
}

} // namespace

TEST_F(TddDownload, tax_data_run_signs_in_polls_stores_and_closes)
{
    scenario(polls({{{"code", "0"}, {"token", "Next-Token-2"}},
        {{"code", "20"},
            {"items",
                QString::fromStdString(taxItem(TddTestEnvironment::sinDigest(kSin1))
                    + taxItem(TddTestEnvironment::sinDigest(kSin2, true)))}}}));
    const Result result = download(1);
    EXPECT_EQ(result.outcome, DlgTDDProgressWait::Outcome::Completed);
    EXPECT_EQ(result.records, 2);
    EXPECT_EQ(result.status, "2 record(s) saved into tax data locally (1002).");
    EXPECT_EQ(env.count("select count(*) from tb_taxdata"), 2);

    const auto stages = requestsOf("stage");
    ASSERT_EQ(stages.size(), 1);
    EXPECT_TRUE(stages[0].value("digestOk").toBool());
    EXPECT_EQ(stages[0].value("username").toString(), "095N");
    EXPECT_EQ(stages[0].value("sins").toArray(), QJsonArray({kSin1, kSin2}));
    const auto signIn = requestsOf("signin");
    ASSERT_EQ(signIn.size(), 1);
    EXPECT_TRUE(signIn[0].value("signatureOk").toBool());
    EXPECT_EQ(signIn[0].value("order").toArray(),
        QJsonArray({"spID", "timestamp", "auth", "key", "t", "lang", "swtaxyear", "returnurl"}));
    // The browser comes back to the listener with a value of this run alone.
    const QString returnUrl = requestsOf("returnurl").value(0).value("value").toString();
    EXPECT_TRUE(QRegularExpression(
        QStringLiteral("^http://127\\.0\\.0\\.1:%1/taxdata/[0-9a-f]{32}$").arg(listenerPort))
                    .match(returnUrl)
                    .hasMatch())
        << returnUrl.toStdString();
    EXPECT_EQ(signIn[0].value("auth").toString(), "/gol-ged/awsc/tdd/ws");
    const auto data = requestsOf("data");
    ASSERT_EQ(data.size(), 2);
    EXPECT_EQ(data[0].value("token").toString(), kTokenA);
    EXPECT_EQ(data[1].value("token").toString(), "Next-Token-2");
    EXPECT_TRUE(data[1].value("digestOk").toBool());
    EXPECT_NE(data[0].value("nonce"), data[1].value("nonce"));
    EXPECT_TRUE(browser->listenerReply.startsWith("HTTP/1.0 200 OK\nContent-Type: text/html\n"));
    const QByteArray headers = browser->listenerReply.left(browser->listenerReply.indexOf("\n\n"));
    EXPECT_FALSE(headers.contains('\r'));

    // The browser opener was handed a page of the run folder, readable by the user alone, that
    // forwards to the sign-in address; no address with the run's value was on its command line,
    // and the page is gone with the run.
    ASSERT_EQ(browser->opened.size(), 1);
    EXPECT_TRUE(browser->opened[0].isLocalFile()) << browser->opened[0].toString().toStdString();
    EXPECT_FALSE(browser->opened[0].toString().contains(QStringLiteral("returnurl")));
    ASSERT_EQ(browser->pages.size(), 1);
    EXPECT_EQ(QFileInfo(browser->pages[0]).absolutePath(), QDir(env.runFolder()).absolutePath());
    EXPECT_EQ(browser->pageModes,
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    EXPECT_FALSE(QFileInfo::exists(browser->pages[0]));
}

TEST_F(TddDownload, notice_run_in_test_mode_writes_the_relay_page_and_leaves_messages)
{
    configure(QStringLiteral("MODEDEBUG=yes\nTDDNoaSpKeyNetfileDbg=%1\nTDDSpKeyNetfileDbg=%2\n")
                  .arg(env.noaKey, env.afrKey));
    const QString item1 = QString::fromStdString("<ns2:NoticeOfAssessmentItem>"
                                                 "<ns2:IndividualTaxpayerIdentifier>"
        + TddTestEnvironment::sinDigest(kSin1)
        + "</ns2:IndividualTaxpayerIdentifier><ns2:T1Notice><ns2:Line>1</ns2:Line></ns2:T1Notice>"
          "<ns2:MaskedAccountNumber>ACCT-SECRET</ns2:MaskedAccountNumber>"
          "</ns2:NoticeOfAssessmentItem>");
    const QString item2 = QString::fromStdString("<ns2:NoticeOfAssessmentItem>"
                                                 "<ns2:IndividualTaxpayerIdentifier>"
        + TddTestEnvironment::sinDigest(kSin2)
        + "</ns2:IndividualTaxpayerIdentifier><ns2:AssessmentSummaryText xml:lang=\"en\">"
          "Refund 10.00</ns2:AssessmentSummaryText></ns2:NoticeOfAssessmentItem>");
    scenario(polls({{{"code", "20"}, {"items", item1 + item2}}}));
    const Result result = download(2);
    EXPECT_EQ(result.outcome, DlgTDDProgressWait::Outcome::Completed);
    EXPECT_EQ(result.records, 2);
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(
        result.messages.at(kSin2).toQString(), "For tax payer (S.I.N. xxxxx2544), Refund 10.00.");
    EXPECT_EQ(requestsOf("stage").value(0).value("username").toString(), "095U");
    EXPECT_EQ(requestsOf("signin").value(0).value("auth").toString(), "/gol-ged/awsc/tdd/ws/noa");
    const auto relay = requestsOf("relay");
    ASSERT_EQ(relay.size(), 1);
    EXPECT_EQ(relay[0].value("names").toArray(),
        QJsonArray({"noaxml", "taxyear", "testtime", "xsltType"}));
    EXPECT_EQ(relay[0].value("xsltType").toString(), "t1noa_2023");
    EXPECT_FALSE(relay[0].value("noaxml").toString().contains("ACCT-SECRET"));
    QSqlQuery query(env.database());
    ASSERT_TRUE(query.exec("select htmlfile from tb_taxnoa order by id") && query.next());
    const QString file = query.value(0).toString();
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith("noa2023_xxxxx4286_")) << file.toStdString();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(modeOf(file), 0600);
    EXPECT_EQ(modeOf(env.noticeFolder()), 0700);
}

TEST_F(TddDownload, a_failed_relay_stores_a_message_and_no_file)
{
    const QString item = QString::fromStdString("<ns2:NoticeOfAssessmentItem>"
                                                "<ns2:IndividualTaxpayerIdentifier>"
        + TddTestEnvironment::sinDigest(kSin1)
        + "</ns2:IndividualTaxpayerIdentifier><ns2:T1Notice/></ns2:NoticeOfAssessmentItem>");
    QJsonObject value = polls({{{"code", "20"}, {"items", item}}});
    value.insert("relay", "fail");
    scenario(value);
    const Result result = download(2);
    EXPECT_EQ(result.records, 1);
    QSqlQuery query(env.database());
    ASSERT_TRUE(query.exec("select htmlfile from tb_taxnoa") && query.next());
    EXPECT_EQ(query.value(0).toString(),
        "For tax payer (S.I.N. xxxxx4286), the notice page could not be made; please download it "
        "again.");
    EXPECT_TRUE(QDir(env.noticeFolder()).entryList(QDir::Files).isEmpty());
}

TEST_F(TddDownload, failures_end_the_run_visibly)
{
    struct Case
    {
        QJsonObject scenario;
        QString failure;
    };
    QJsonObject stageFails {{"stage", "fail"}};
    QJsonObject stageDropped {{"stage", "close"}};
    const Case cases[] = {
        {stageFails, "initial web service handshake failed, code = 100"},
        {stageDropped, "some error occurred, code = -20"},
        {polls({{{"code", "30"}}}), "some error occurred, code = 30"},
        {polls({{{"code", "10"}}}), "some error occurred, code = 10"},
        {polls({{{"code", "0"}, {"token", "Again-Token"}}}), "some error occurred, code = -30"},
        {polls({{{"drop", true}}}), "some error occurred, code = -20"},
    };
    for (const Case &c : cases) {
        scenario(c.scenario);
        const Result result = download(1);
        EXPECT_EQ(result.outcome, DlgTDDProgressWait::Outcome::Failed) << c.failure.toStdString();
        EXPECT_EQ(result.failure, c.failure);
        EXPECT_EQ(result.status, "Error happened in auto-fill, please try again later.");
        EXPECT_EQ(result.records, 0);
        EXPECT_TRUE(TddHttpServer::waitForWorkers(20000));
    }
    EXPECT_EQ(env.count("select count(*) from tb_taxdata"), 0);
}

TEST_F(TddDownload, cancel_while_waiting_for_the_browser_leaves_the_late_callback_unanswered)
{
    browser->delayMs = 3000;
    scenario(polls({{{"code", "20"},
        {"items", QString::fromStdString(taxItem(TddTestEnvironment::sinDigest(kSin1)))}}}));
    const Result result = download(1, 1800);
    EXPECT_EQ(result.outcome, DlgTDDProgressWait::Outcome::Cancelled);
    QEventLoop loop;
    QTimer::singleShot(2500, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(browser->visited);
    EXPECT_TRUE(browser->listenerReply.isEmpty());
    EXPECT_TRUE(requestsOf("data").isEmpty());
    EXPECT_EQ(env.count("select count(*) from tb_taxdata"), 0);
}

TEST_F(TddDownload, closing_during_a_slow_data_reply_stores_nothing)
{
    scenario(polls({{{"code", "20"},
        {"delay", 3},
        {"items", QString::fromStdString(taxItem(TddTestEnvironment::sinDigest(kSin1)))}}}));
    const Result result = download(1, 3000);
    EXPECT_EQ(result.outcome, DlgTDDProgressWait::Outcome::Cancelled);
    EXPECT_TRUE(TddHttpServer::waitForWorkers(20000));
    EXPECT_EQ(requestsOf("data").size(), 1);
    EXPECT_EQ(env.count("select count(*) from tb_taxdata"), 0);
}

TEST_F(TddDownload, offline_mode_parses_the_saved_reply_without_network)
{
    QFile saved(scenarioDir.filePath("saved.xml"));
    saved.open(QIODevice::WriteOnly);
    saved.write(QByteArray::fromStdString(
        "<soapenv:Envelope xmlns:soapenv=\"s\"><soapenv:Body><ns2:GetTDDNetfileResponse "
        "xmlns:ns2=\"n\"><ReturnCode>20</ReturnCode><ns2:TaxDataDelivery><ns2:TaxData>"
        + taxItem(TddTestEnvironment::sinDigest(kSin1))
        + "</ns2:TaxData></ns2:TaxDataDelivery></ns2:GetTDDNetfileResponse></soapenv:Body>"
          "</soapenv:Envelope>"));
    saved.close();
    configure(QStringLiteral("TDDDataFile=%1\n").arg(saved.fileName()));
    const Result result = download(1, 1500);
    EXPECT_EQ(result.records, 1);
    EXPECT_EQ(result.outcome, DlgTDDProgressWait::Outcome::Completed);
    EXPECT_TRUE(browser->opened.isEmpty());
    EXPECT_TRUE(standIn.requests().isEmpty());
    EXPECT_EQ(env.count("select count(*) from tb_taxdata"), 1);
}

TEST_F(TddDownload, offline_mode_reads_the_saved_reply_on_a_worker_while_the_window_runs)
{
    std::string items;
    for (int i = 0; i < 20; ++i)
        items += taxItem(TddTestEnvironment::sinDigest(kSin1));
    QFile saved(scenarioDir.filePath("saved.xml"));
    saved.open(QIODevice::WriteOnly);
    saved.write(QByteArray::fromStdString(
        "<soapenv:Envelope xmlns:soapenv=\"s\"><soapenv:Body><ns2:GetTDDNetfileResponse "
        "xmlns:ns2=\"n\"><ReturnCode>20</ReturnCode><ns2:TaxDataDelivery><ns2:TaxData>"
        + items
        + "</ns2:TaxData></ns2:TaxDataDelivery></ns2:GetTDDNetfileResponse></soapenv:Body>"
          "</soapenv:Envelope>"));
    saved.close();
    configure(QStringLiteral("TDDDataFile=%1\n").arg(saved.fileName()));

    DlgTDDProgressWait dialog(1, {kSin1, kSin2}, nullptr);
    // The first turn of the window's loop comes while the file is still being read.
    DlgTDDProgressWait::Outcome whileShown = DlgTDDProgressWait::Outcome::Completed;
    QTimer::singleShot(0, &dialog, [&] { whileShown = dialog.outcome(); });
    QTimer::singleShot(3000, &dialog, &QDialog::reject);
    dialog.exec();
    EXPECT_EQ(whileShown, DlgTDDProgressWait::Outcome::Cancelled);
    EXPECT_TRUE(TddHttpServer::waitForWorkers(20000));
    EXPECT_EQ(dialog.outcome(), DlgTDDProgressWait::Outcome::Completed);
    EXPECT_EQ(dialog.records(), 20);
    EXPECT_TRUE(standIn.requests().isEmpty());
}

namespace {
// Agrees to the terms, enters two SINs and lets the download run.
class DownloadHandler : public RecordingMessageHandler
{
public:
    int execDialog(QDialog &dialog, const std::function<int()> &) override
    {
        if (dialog.findChild<QCheckBox *>("fld_bAgree")) {
            dialog.findChild<QCheckBox *>("fld_bAgree")->setChecked(true);
            terms = dialog.windowTitle();
            return QDialog::Accepted;
        }
        if (auto *sins = qobject_cast<DlgTDDEnterSin *>(&dialog)) {
            sins->findChild<QLineEdit *>("edtSin01")->setText("130692544");
            sins->findChild<QLineEdit *>("edtSin02")->setText("193456787");
            sins->accept();
            return sins->result();
        }
        return dialog.exec();
    }
    QString terms;
};
} // namespace

TEST_F(TddDownload, new_update_downloads_lists_the_records_and_reports_what_happened)
{
    DownloadHandler handler;
    QSqlDatabase db = env.database();
    DlgTDDMain dialog(1, db, "", nullptr, nullptr);
    dialog.show();
    scenario(polls({{{"code", "20"},
        {"items",
            QString::fromStdString(taxItem(TddTestEnvironment::sinDigest("130692544"))
                + taxItem(TddTestEnvironment::sinDigest("193456787")))}}}));
    dialog.on_btnNew_clicked();
    EXPECT_EQ(handler.terms, "Auto-Fill Tax Return");
    EXPECT_EQ(dialog.tableView()->model()->rowCount(), 2);
    EXPECT_TRUE(handler.calls.isEmpty());

    scenario(polls({{{"code", "20"}, {"items", ""}}}));
    dialog.on_btnNew_clicked();
    ASSERT_EQ(handler.calls.size(), 1);
    EXPECT_EQ(handler.calls.last().text, "No record is found at the CRA system, please try later!");

    scenario({{"stage", "fail"}});
    dialog.on_btnNew_clicked();
    ASSERT_EQ(handler.calls.size(), 2);
    EXPECT_EQ(handler.calls.last().text, "initial web service handshake failed, code = 100");
}

#include "TddDownload_test.moc"
