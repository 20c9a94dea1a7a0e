// The return window's e-signature and e-delivery exchanges against the stand-in service.
#include "Form_Return.h"

#include "CFamilyTaxData.h"
#include "CMultiProvsTaxMgr.h"
#include "CT1AppConfig.h"
#include "CTaxData_RC71.h"
#include "IndividualTaxData.h"
#include "LoopbackTlsStandIn.h"
#include "RecordingMessageHandler.h"
#include "SampleReturns.h"
#include "TaxData_T183New.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace {

class EsignService : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(standIn.ready());
        CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
        CT1AppConfig &config = Form_Return::appConfig();
        savedServer = config.PennaroServer;
        savedProof = config.PennaroProofKey;
        config.PennaroServer = CString(standIn.host());
        config.PennaroEmail = "preparer@example.test";
        config.PennaroPswd = CString(QString::fromUtf8("s3cret-\u00e9:x"));
        config.PennaroProofKey = LoopbackTlsStandIn::kProofKey;
        config.FilingReport = true;
        family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
        startSingleReturn(
            *family->_getIndvTaxData(CFamilyTaxData::FilerIndex), Province::NonResident);
        person()->GetFormData(Form::T183, true);
        person()->GetFormData(Form::RC71, true);
        window = std::make_unique<Form_Return>(nullptr, family, nullptr, nullptr, 1, 0, 10);
        messages.calls.clear();
    }
    void TearDown() override
    {
        window.reset();
        CT1AppConfig &config = Form_Return::appConfig();
        config.PennaroServer = savedServer;
        config.PennaroProofKey = savedProof;
        config.PennaroEmail = "";
        config.PennaroPswd = "";
        config.FilingReport = false;
        CMultiProvsTaxMgr::setLibraryFolder(QString());
        // Every exit took its wait cursor away.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    IndividualTaxData *person() { return family->getCurIndvTaxData(); }
    TaxData_T183New *t183()
    {
        return dynamic_cast<TaxData_T183New *>(person()->GetFormData(Form::T183, false));
    }
    CTaxData_RC71 *rc71()
    {
        return dynamic_cast<CTaxData_RC71 *>(person()->GetFormData(Form::RC71, false));
    }
    QString lastMessage() const
    {
        return messages.calls.isEmpty() ? QString() : messages.calls.last().text;
    }

    QList<QJsonObject> requestsTo(const QString &path) const { return standIn.requestsTo(path); }

    LoopbackTlsStandIn standIn;
    RecordingMessageHandler messages;
    CString savedServer;
    CString savedProof;
    CFamilyTaxData *family = nullptr;
    std::unique_ptr<Form_Return> window;
};

TEST_F(EsignService, login_gives_a_token_or_says_it_cannot_log_in)
{
    QString token;
    EXPECT_EQ(window->loginToPennaroCA(token), 0);
    EXPECT_EQ(token, "tok-good-123");
    // The password travels in the body, never in the address.
    const QJsonObject login = requestsTo("/api/user/login").first();
    EXPECT_EQ(login["path"].toString(), "/api/user/login");
    EXPECT_TRUE(login["body"].toString().contains("password="));

    Form_Return::appConfig().PennaroEmail = "notoken@example.test";
    EXPECT_EQ(window->loginToPennaroCA(token), 99);
    Form_Return::appConfig().PennaroEmail = "someone@example.test";
    EXPECT_EQ(window->loginToPennaroCA(token), 99);
    EXPECT_TRUE(lastMessage().startsWith("Cannot login into 127.0.0.1:"));
}

TEST_F(EsignService, without_an_account_nothing_is_sent)
{
    Form_Return::appConfig().PennaroPswd = "";
    QString token;
    EXPECT_EQ(window->loginToPennaroCA(token), 99);
    EXPECT_EQ(window->fetchCustomizedClientLetter(CString(), CString()), 99);
    EXPECT_EQ(window->sendFilingRecord(Form::T1135, true, "C1", "m"), -1);
    EXPECT_EQ(lastMessage(),
        "Enter Pennaro points email/password in preference, they are used for filing report.");
    Form_Return::appConfig().FilingReport = false;
    EXPECT_EQ(window->sendFilingRecord(Form::T1135, true, "C1", "m"), 0);
    EXPECT_TRUE(standIn.requests().isEmpty());
}

TEST_F(EsignService, e_delivery_uploads_the_pdf_with_its_items_and_shows_the_answer)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath("Ann Lee.pdf");
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4 test");
    file.close();

    messages.goOn = false;
    window->_SubmitDocDelivery(
        Form::T1135, "client@example.test", "046454286", "Ann", CString(pdf));
    EXPECT_TRUE(requestsTo("/api/signature-requests").isEmpty());
    EXPECT_TRUE(lastMessage().contains("Client can download file using 4286 (last 4 digits"));

    messages.goOn = true;
    window->_SubmitDocDelivery(
        Form::T1135, "client@example.test", "046454286", "Ann", CString(pdf));
    EXPECT_EQ(lastMessage(), "Sent to client@example.test");
    const QJsonObject upload = requestsTo("/api/signature-requests").first();
    const QString body = upload["body"].toString();
    EXPECT_TRUE(body.contains("filename=\"Ann Lee.pdf\""));
    // The items in the order the service documents them.
    QStringList order;
    for (const char *name : {"email",
             "password",
             "licdata",
             "expires_in_days",
             "sw",
             "func",
             "form",
             "sender_note",
             "msg1",
             "login_type"})
        order << QString("name=\"%1\"").arg(name);
    int at = 0;
    for (const QString &item : order) {
        const int found = body.indexOf(item, at);
        EXPECT_GT(found, at - 1) << item.toStdString();
        at = found;
    }

    window->_SubmitDocDelivery(Form::T1135, "empty@example.test", "046454286", "Ann", CString(pdf));
    EXPECT_EQ(lastMessage(), "Invalid result returned.{\"message\": \"\"}");
}

TEST_F(EsignService, the_status_query_stores_only_a_completed_time_that_reads_as_one)
{
    struct Case
    {
        const char *requestId;
        const char *shown;
        bool stored;
    };
    const Case cases[] = {
        {"sr-badtime", "Status: completed Signed time: yesterday", false},
        {"sr-noid", "Invalid result returned.", false},
        {"sr-pending", "Status: pending Signature time is not available.", false},
        {"sr-completed", "Status: COMPLETED Signed time: 2024-03-01T15:04:05Z", true},
    };
    for (const Case &c : cases) {
        t183()->fld_ESignRequestId = c.requestId;
        window->OnGetPennaroFormTime(Form::T183);
        EXPECT_TRUE(lastMessage().startsWith(c.shown))
            << c.requestId << ": " << lastMessage().toStdString();
        EXPECT_EQ(t183()->fld_iESigned.value, c.stored ? 1 : 0) << c.requestId;
    }
    const QDateTime expected(QDate(2024, 3, 1), QTime(15, 4, 5), Qt::UTC);
    EXPECT_EQ(t183()->fld_ESignedTime.value.toUTC(), expected);

    rc71()->fld_ESignRequestId = "sr-completed";
    window->OnGetPennaroFormTime(Form::RC71);
    EXPECT_TRUE(lastMessage().startsWith("Status: COMPLETED"));

    rc71()->fld_ESignRequestId = "  ";
    window->OnGetPennaroFormTime(Form::RC71);
    EXPECT_EQ(lastMessage(), "E-Signature request has not been initiated!");
}

TEST_F(EsignService, a_request_id_is_sent_as_one_encoded_path_segment)
{
    t183()->fld_ESignRequestId = "../filing?x=1";
    window->OnGetPennaroFormTime(Form::T183);
    EXPECT_TRUE(requestsTo("/api/filing").isEmpty());
    const QList<QJsonObject> queries = requestsTo("/api/signature-requests/");
    ASSERT_EQ(queries.size(), 1);
    EXPECT_EQ(queries.first()["path"].toString(), "/api/signature-requests/..%2Ffiling%3Fx%3D1");
}

TEST_F(EsignService, the_filing_record_counts_only_short_2xx_answers_as_sent)
{
    struct Case
    {
        const char *confirmation;
        int result;
    };
    for (const Case &c :
        {Case {"C1", 0}, Case {"EXACT", 0}, Case {"LONG", -99}, Case {"ERR", -100}})
        EXPECT_EQ(window->sendFilingRecord(Form::T1135, true, c.confirmation, "m"), c.result)
            << c.confirmation;
    const QString body = requestsTo("/api/filing").first()["body"].toString();
    const QUrlQuery items(body);
    EXPECT_EQ(items.queryItemValue("licdata", QUrl::FullyDecoded), "0*****286");
    EXPECT_EQ(items.queryItemValue("status"), "30100");
    EXPECT_EQ(items.queryItemValue("form"), "T1135");
}

TEST_F(EsignService, the_pages_events_query_without_printing_and_a_missing_form_is_named)
{
    t183()->fld_ESignRequestId = "sr-pending";
    QEvent query(QEvent::Type(1832));
    EXPECT_TRUE(window->event(&query));
    EXPECT_EQ(lastMessage(), "Status: pending Signature time is not available.");
    EXPECT_EQ(requestsTo("/api/signature-requests/").size(), 1);

    window->OnSubmitPennaroForm(Form::T1013);
    EXPECT_EQ(lastMessage(), "Form[T1013] is not in the tax return.");
}

TEST(MaskedSin, keeps_the_first_and_last_three_characters)
{
    EXPECT_EQ(Form_Return::maskedSin("123456789"), CString("1*****789"));
    EXPECT_EQ(Form_Return::maskedSin("12"), CString("1*****"));
    EXPECT_EQ(Form_Return::maskedSin(""), CString(""));
}

TEST_F(EsignService, the_template_query_reports_each_failure)
{
    EXPECT_EQ(window->fetchCustomizedClientLetter(CString(), CString()), 0);
    Form_Return::appConfig().PennaroServer = "127.0.0.1:1";
    EXPECT_EQ(window->fetchCustomizedClientLetter(CString(), CString()), 99);
}

} // namespace
