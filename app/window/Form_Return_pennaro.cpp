// The return window's exchanges with the e-signature and e-delivery service.
#include "Form_Return.h"

#include "CFamilyTaxData.h"
#include "CT1AppConfig.h"
#include "CTaxData_RC71.h"
#include "CYesNoContinueDlg.h"
#include "Encodings.h"
#include "GlobalTables.h"
#include "JsonUtil.h"
#include "MyWaitCursor.h"
#include "QWebClient.h"
#include "SHA256.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "TabWndApp.h"
#include "TaxData_T183New.h"
#include "TaxYear.h"
#include "_formPennaroServiceMsg1.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMessageLogger>
#include <QUrl>

#include <exception>

namespace {

const char *const s_msg_network_fail = "Network query failed, check firewall settings.";
const char *const s_msg_invalid_result = "Invalid result returned.";
const QByteArray kSoftware = QByteArray("T1QL") + TaxYear::Text;
const char *const kLoginType = "quillora";
const int kLongestFilingAnswer = 200;
const int kRecordFailed = -100;
const int kRecordAnswerTooLong = -99;
const int kAccountNotSet = -1;
const int kLoginFailed = 99;
const int kTemplateRequestFailed = 106;
const int kTemplateAnswerInvalid = 111;

QString serviceUrl(const QString &path)
{
    return QStringLiteral("https://%1%2")
        .arg(Form_Return::appConfig().PennaroServer.toQString(), path);
}

QString serviceDomain()
{
    return Form_Return::appConfig().PennaroServer.toQString();
}

// "Basic" credentials: every UTF-8 byte of e-mail ":" password.
QByteArray basicCredential()
{
    const CT1AppConfig &config = Form_Return::appConfig();
    const QByteArray pair = config.PennaroEmail.toUtf8() + ':' + config.PennaroPswd.toUtf8();
    return QByteArray::fromStdString(Base64encode(pair.toStdString()));
}

bool accountSet()
{
    const CT1AppConfig &config = Form_Return::appConfig();
    return !config.PennaroEmail.IsEmpty() && !config.PennaroPswd.IsEmpty();
}

CString proofDigest(const char *function, const CString &form, const CString &subject)
{
    CString proof;
    _formPennaroServiceMsg1(function, form, subject, proof);
    SHA256 digest;
    digest.add(proof.toUtf8().toStdString());
    return CString(digest.getHash());
}

CString deliveryFormCode(ENUMTYPE_FORM form)
{
    if (form == Form::T1135)
        return "T1135";
    if (form == Form::T1134)
        return "T1134";
    return "T1GEN";
}

CString filingFormCode(int form)
{
    if (form == Form::T183)
        return "T183PAD";
    if (form == Form::T1013)
        return "T1013";
    if (form == Form::T1)
        return "T1";
    return form > 0 && form < Global_Forms_Num ? CString(Global_Forms_Info[form].name) : CString();
}

} // namespace

CString Form_Return::maskedSin(const CString &sin)
{
    const QString text = sin.toQString();
    if (text.isEmpty())
        return sin;
    return CString(text.left(1) + QStringLiteral("*****") + text.mid(6));
}

void Form_Return::OnSubmitPennaroForm(ENUMTYPE_FORM form)
{
    STRUCT_FORMDATA_ITEM_2004 *item
        = familyData ? familyData->GetFormDataItem(form, false) : nullptr;
    if (!item) {
        const QString name = form > 0 && form < Global_Forms_Num
            ? QString::fromUtf8(Global_Forms_Info[form].name)
            : QString::number(form);
        TabWndApp::gAppInformation(tr("Form[%1] is not in the tax return.").arg(name), nullptr);
        return;
    }
    CString pdfPath;
    CreatePDF(0, form, item->uniqueId, 0, &pdfPath);
}

bool Form_Return::readyToPennaroCA()
{
    if (accountSet())
        return true;
    TabWndApp::gAppInformation(
        tr("Enter Pennaro points email/password in preference, they are used for Pennaro purpose."),
        this);
    return false;
}

int Form_Return::loginToPennaroCA(QString &token)
{
    if (!readyToPennaroCA())
        return kLoginFailed;
    int result = kLoginFailed;
    {
        MyWaitCursor wait;
        const CT1AppConfig &config = appConfig();
        // The password goes in the request body, never in the address.
        QWebClient client(serviceUrl(QStringLiteral("/api/user/login")));
        client.addQueryItem(QStringLiteral("email"), config.PennaroEmail.toQString());
        client.addQueryItem(QStringLiteral("password"), config.PennaroPswd.toQString());
        QString reply;
        if (client.post(reply, nullptr)) {
            JsonUtil json;
            json.parseString(reply);
            result
                = json.getStrParam(QStringLiteral("access_token"), token) == 0 ? 0 : kLoginFailed;
        }
    }
    if (result != 0)
        TabWndApp::gAppInformation(
            QStringLiteral("Cannot login into %1, please check %1 email/password "
                           "setting in preference")
                .arg(serviceDomain()),
            nullptr);
    return result;
}

void Form_Return::_SubmitDocDelivery(ENUMTYPE_FORM form,
    const QString &email,
    const CString &sin,
    const CString &firstName,
    const CString &pdfPath)
{
    if (!readyToPennaroCA())
        return;
    const QString last4 = sin.toQString().right(4);
    const QString caption = tr("Send Document for E-Delivery through ") + QStringLiteral("https://")
        + serviceDomain();
    if (!CYesNoContinueDlg::warnYesNoMsg(this,
            caption,
            tr("An E-Delivery link email will be sent to %1. Client can download file using %2 "
               "(last "
               "4 digits of the S.I.N.) as password.")
                .arg(email, last4)))
        return;

    QString text;
    {
        MyWaitCursor wait;
        const CString formCode = deliveryFormCode(form);
        QWebClient client(serviceUrl(QStringLiteral("/api/signature-requests")),
            pdfPath.toQString(),
            QFileInfo(pdfPath.toQString()).fileName(),
            QStringLiteral("document_file"));
        client.addQueryItem(QStringLiteral("email"), email);
        client.addQueryItem(QStringLiteral("password"), last4);
        client.addQueryItem(QStringLiteral("licdata"), sin.toQString());
        client.addQueryItem(QStringLiteral("expires_in_days"), QStringLiteral("30"));
        client.addQueryItem(QStringLiteral("sw"), QLatin1String(kSoftware));
        client.addQueryItem(QStringLiteral("func"), QStringLiteral("DOCDELI"));
        client.addQueryItem(QStringLiteral("form"), formCode.toQString());
        client.addQueryItem(QStringLiteral("sender_note"),
            QStringLiteral("This is for %1 (tax year %2), default password is last 4 digits of SIN")
                .arg(firstName.toQString(), QLatin1String(TaxYear::Text)));
        client.addQueryItem(
            QStringLiteral("msg1"), proofDigest("DOCDELI", formCode, sin).toQString());
        client.addQueryItem(QStringLiteral("login_type"), QLatin1String(kLoginType));
        QString reply;
        if (client.post(reply, basicCredential().constData())) {
            JsonUtil json;
            json.parseString(reply);
            QString message;
            if (json.getStrParam(QStringLiteral("message"), message) != 0 || message.isEmpty())
                text = QLatin1String(s_msg_invalid_result) + reply;
            else
                text = message;
        } else {
            text = QLatin1String(s_msg_network_fail);
        }
    }
    TabWndApp::gAppInformation(text, nullptr);
}

void Form_Return::OnGetPennaroFormTime(ENUMTYPE_FORM form)
{
    if (!readyToPennaroCA())
        return;
    CTaxData_Form *formData = familyData ? familyData->GetFormData(form, false) : nullptr;
    auto *t183 = form == Form::T183 ? dynamic_cast<TaxData_T183New *>(formData) : nullptr;
    auto *rc71 = form == Form::RC71 ? dynamic_cast<CTaxData_RC71 *>(formData) : nullptr;
    const CStringField *requestId = t183 ? &t183->fld_ESignRequestId
        : rc71                           ? &rc71->fld_ESignRequestId
                                         : nullptr;
    if (!requestId || requestId->IsEmptyIfRemoveBlank()) {
        TabWndApp::gAppInformation(tr("E-Signature request has not been initiated!"), this);
        return;
    }

    QString text = QStringLiteral("Status: ");
    {
        MyWaitCursor wait;
        QString token;
        if (loginToPennaroCA(token) != 0)
            return;
        // The id is the user's text: one encoded path segment, so it cannot change the target.
        const QString segment
            = QString::fromLatin1(QUrl::toPercentEncoding(requestId->value.toQString().trimmed()));
        QWebClient client(serviceUrl(QStringLiteral("/api/signature-requests/") + segment));
        QString reply;
        try {
            if (!client.post(reply, token, "Bearer")) {
                text = QLatin1String(s_msg_network_fail);
            } else {
                JsonUtil json;
                json.parseString(reply);
                QString ignored;
                QString status;
                if (json.getStrParam(QStringLiteral("sr_id"), ignored) != 0) {
                    text = QLatin1String(s_msg_invalid_result) + reply;
                } else if (json.getStrParam(QStringLiteral("status"), status) == 0
                    && status.compare(QLatin1String("completed"), Qt::CaseInsensitive) == 0) {
                    text += status;
                    QString signedAt;
                    if (json.getStrParam(QStringLiteral("completed_at_utc"), signedAt) != 0) {
                        text += QStringLiteral(" No signed time is returned.");
                    } else {
                        text += QStringLiteral(" Signed time: %1").arg(signedAt);
                        QDateTime instant = QDateTime::fromString(signedAt, Qt::ISODate);
                        // Only a time that reads as one is stored and marks the form signed.
                        if (t183 && instant.isValid()) {
                            if (instant.timeSpec() == Qt::LocalTime)
                                instant.setTimeSpec(Qt::UTC);
                            t183->fld_ESignedTime = instant.toLocalTime();
                            t183->fld_iESigned = 1;
                        }
                        refreshCurTabDataFromDoc();
                    }
                } else {
                    text += status + QStringLiteral(" Signature time is not available.");
                }
            }
        } catch (const std::exception &) {
            text = QStringLiteral("Network query failed critically.");
        }
    }
    TabWndApp::gAppInformation(text, this);
}

int Form_Return::sendFilingRecord(
    int form, bool accepted, const CString &confirmationCode, const CString &filingMessage)
{
    // Reporting filings is a setting, off unless the user turned it on.
    if (!appConfig().FilingReport)
        return 0;
    if (!accountSet()) {
        TabWndApp::gAppInformation(tr("Enter Pennaro points email/password in preference, they are "
                                      "used for filing report."),
            nullptr);
        return kAccountNotSet;
    }
    MyWaitCursor wait;
    CString sin;
    CString fullName;
    CString phone;
    if (familyData) {
        familyData->getFedStringClaimed(1, sin);
        familyData->getFedStringClaimed(17, fullName);
        familyData->getFedStringClaimed(19, phone);
    }
    const CString masked = maskedSin(sin);
    const CString formCode = filingFormCode(form);
    QWebClient client(serviceUrl(QStringLiteral("/api/filing")));
    client.addQueryItem(QStringLiteral("licdata"), masked.toQString());
    client.addQueryItem(QStringLiteral("sw"), QLatin1String(kSoftware));
    client.addQueryItem(QStringLiteral("func"), QStringLiteral("FLNGRCD"));
    client.addQueryItem(QStringLiteral("form"), formCode.toQString());
    client.addQueryItem(
        QStringLiteral("msg1"), proofDigest("FLNGRCD", formCode, masked).toQString());
    client.addQueryItem(QStringLiteral("taxpayer_name"), fullName.toQString());
    client.addQueryItem(QStringLiteral("taxpayer_phone"), phone.toQString());
    client.addQueryItem(QStringLiteral("login_type"), QLatin1String(kLoginType));
    client.addQueryItem(QStringLiteral("filed_at"), QString());
    client.addQueryItem(
        QStringLiteral("tax_year_end"), QLatin1String(TaxYear::Text) + QStringLiteral("/12/31"));
    client.addQueryItem(
        QStringLiteral("status"), accepted ? QStringLiteral("30100") : QStringLiteral("30110"));
    client.addQueryItem(QStringLiteral("confirmation_code"), confirmationCode.toQString());
    client.addQueryItem(QStringLiteral("filing_message"), filingMessage.toQString());
    QString reply;
    // Only a 2xx answer is a reply: an error page is a failed request, whatever its length.
    if (!client.post(reply, basicCredential().constData()))
        return kRecordFailed;
    return reply.length() > kLongestFilingAnswer ? kRecordAnswerTooLong : 0;
}

int Form_Return::fetchCustomizedClientLetter(CString, const CString &)
{
    QString token;
    if (loginToPennaroCA(token) != 0)
        return kLoginFailed;
    MyWaitCursor wait;
    QWebClient client(serviceUrl(QStringLiteral("/api/templates")));
    client.addQueryItem(QStringLiteral("software_name"), QStringLiteral("T1QL"));
    client.addQueryItem(QStringLiteral("software_version"), QLatin1String(TaxYear::Text));
    client.addQueryItem(QStringLiteral("type"), QStringLiteral("client_letter"));
    QString reply;
    if (!client.get(reply, token, "Bearer"))
        return kTemplateRequestFailed;
    JsonUtil json;
    if (json.parseString(reply) != 0 || !json.getBoolParam(QStringLiteral("success")))
        return kTemplateAnswerInvalid;
    const QString version = json.getSubObj(QStringLiteral("data"))
                                .value(QStringLiteral("template_version"))
                                .toString();
    QMessageLogger().info("tempVer%s", qPrintable(version));
    return 0;
}
