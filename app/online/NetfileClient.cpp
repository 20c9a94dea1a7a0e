/*
 * Runs two SOAP exchanges over HTTPS, one for the terms text and one for a T1135 filing. A filing
 * cuts the statement out of the document, sets it between two filled templates, posts the result
 * and parses the reply into a struct that the caller owns. post decides which answers are worth
 * parsing, and the parsers then tell a confirmation from a refusal or a fault. Both exchanges note
 * their progress in the same trace file: the terms step appends to it, while a filing starts it
 * anew.
 */
#include "NetfileClient.h"

#include "DateUtils.h"
#include "EnumTypes.h"
#include "FileUtils.h"
#include "MyTiXmlHandle.h"
#include "QWebClient.h"
#include "TaxYear.h"
#include "TemplateFiller.h"
#include "XmlHelpers.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include <exception>
#include <memory>

namespace {

// Left open, without the closing bracket, because attributes such as namespace declarations may
// follow the name. The t1135 prefix is part of the search text, so a statement under another
// prefix is not found.
const char *const kStatementStart = "<t1135:ForeignIncomeVerificationStatement";
const char *const kStatementEnd = "</t1135:ForeignIncomeVerificationStatement>";
const char *const kContentType = "text/xml; charset=UTF-8";
const char *const kTermsPath = "/ebci/pfno/ws/services/FileReturnService";
const char *const kFilingPath = "/ebci/efes/frrms/ws/services/FileFormService";
const char *const kSoapEnvelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
const char *const kFirewallHint
    = "Please try again, make sure Quillora is permitted by firewall to use Internet.\n";
const int kHttpServerError = 500;

// The trace names a taxpayer and holds replies: only the user may read it.
std::unique_ptr<QFile> openTrace(const QString &path, QIODevice::OpenMode mode)
{
    // Tracing is optional: an empty path or a file that cannot be opened gives null, which
    // traceWrite accepts, so the exchange goes on without a trace.
    auto file = std::make_unique<QFile>(path);
    if (path.isEmpty() || !openOwnFile(*file, mode | QIODevice::WriteOnly | QIODevice::Text))
        return nullptr;
    return file;
}

void traceWrite(QFile *trace, const QByteArray &text)
{
    if (trace) {
        trace->write(text);
        // Flushed after each entry so that the trace already holds the steps taken if a later one
        // fails.
        trace->flush();
    }
}

// The prefix of a qualified name, empty when it has none.
QByteArray prefixOf(const char *name)
{
    // soap:Envelope gives soap, and a bare Envelope gives an empty prefix.
    const QByteArray qualified(name);
    const int colon = qualified.indexOf(':');
    return colon < 0 ? QByteArray() : qualified.left(colon);
}

// Whether the document's first element is a SOAP 1.1 envelope, whatever prefix binds it.
bool isSoapEnvelope(TiXmlElement *root)
{
    if (!root || !MyTiXmlHandle::NameMatches(root->Value(), "Envelope", nullptr))
        return false;
    const QByteArray prefix = prefixOf(root->Value());
    // The parser does not resolve namespaces, so the declaration is looked up by hand:
    // soap:Envelope needs xmlns:soap, an unprefixed Envelope needs xmlns. Looking at the root
    // alone is enough, as it has no ancestor that could declare the prefix.
    const QByteArray attribute = prefix.isEmpty() ? QByteArray("xmlns") : "xmlns:" + prefix;
    const char *uri = root->Attribute(attribute.constData());
    return uri && QByteArray(uri) == kSoapEnvelopeNamespace;
}

// The Body of a SOAP envelope, found by local name under the envelope namespace.
MyTiXmlHandle soapBody(TiXmlDocument &document)
{
    TiXmlElement *root = document.RootElement();
    // Anything but a SOAP envelope gives an empty handle; callers chain their lookups on it and
    // test only the last element.
    if (!isSoapEnvelope(root))
        return MyTiXmlHandle();
    return MyTiXmlHandle(root).FirstChildElement("Body");
}

QString textOf(TiXmlElement *element)
{
    const char *text = element ? element->GetText() : nullptr;
    return QString::fromUtf8(text ? text : "");
}

// Reply text goes into rich text: escaped, with the typographic apostrophe made plain.
QString escapedLine(TiXmlElement *element)
{
    QString text = textOf(element);
    text.replace(QChar(0x2019), QLatin1Char('\''));
    return text.toHtmlEscaped();
}

bool isHttpsAddress(const QString &address)
{
    // Strict mode refuses malformed addresses instead of repairing them. QUrl lower-cases the
    // scheme, so HTTPS in capitals passes, while http, a relative path or an address without a
    // host does not.
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

} // namespace

NetfileClient::NetfileClient(const QString &host, bool testMode, const QString &tracePath)
    : m_host(host)
    , m_bTestMode(testMode)
    , m_tracePath(tracePath)
{ }

// Run before each use of a template. The resource macro cannot be used inside a namespace, so this
// body must stay outside the unnamed one above.
void NetfileClient::loadTemplates()
{
    // The templates are linked into a static library: their initialiser must be named once.
    Q_INIT_RESOURCE(netfile);
}

int NetfileClient::GetNetfileRequest(
    const ValueMap &values, const CString &document, CString &request)
{
    const QString &text = document.toQString();
    const int start = text.indexOf(QLatin1String(kStatementStart));
    const int end = text.indexOf(QLatin1String(kStatementEnd));
    // Either tag missing, or the first end tag lying before the first start tag, means there is no
    // statement to send.
    if (start < 0 || end < 0 || start >= end)
        return RequestNotBuilt;
    // The length runs through the end tag. With the start at 100 and the 43-character end tag at
    // 500, mid takes 443 characters, the last at 542.
    const CString fragment(text.mid(start, end + int(qstrlen(kStatementEnd)) - start));
    return ComposeNetfileRequest(request, values, fragment);
}

// Returns 0 when complete, -1 when the opening part fails and -10 when the closing part fails.
// After -10 request already holds the opening and the statement, so callers must go by the code
// and not by whether request is empty.
int NetfileClient::ComposeNetfileRequest(
    CString &request, const ValueMap &values, const CString &fragment)
{
    loadTemplates();
    request.Empty();
    // The return is always of the year this program prepares.
    ValueMap opening = values;
    // Set in a copy, so the caller's map stays as it is, and any taxyear it brought is overridden
    // for the opening part.
    opening["taxyear"] = TaxYear::Text;
    if (processTemplatePartInString(request, QStringLiteral(":/net/net/nwssect1.xmt"), opening, 1)
        != TemplateFilled)
        return -1;
    request += fragment;
    CString tail;
    if (processTemplatePartInString(tail, QStringLiteral(":/net/net/nwspartend.xmt"), values, 1)
        != TemplateFilled)
        return -10;
    request += tail;
    return 0;
}

// Lines are appended to message, so result should come in fresh. Success is told by the return
// value 0: accepted is written only on failure, where it becomes false and resultCode takes a
// short error text.
int NetfileClient::parseNetfileTermSoapResponseResult(
    const std::string &reply, StructNetfileSoapResult *result)
{
    TiXmlDocument document;
    if (!parseXmlReply(document, QByteArray::fromStdString(reply))) {
        result->accepted = false;
        result->resultCode = "response error";
        return -1;
    }
    MyTiXmlHandle terms = soapBody(document)
                              .FirstChildElement("TermsAndConditionsResponse")
                              .FirstChildElement("TermsAndConditions");
    // Reached with no element when the reply is XML but not an envelope, or lacks one of the two
    // nested elements.
    if (!terms.Element()) {
        result->accepted = false;
        result->resultCode = "unknown response error";
        return -1;
    }
    MyTiXmlHandle english = terms.FirstChildElement("EnglishMessage");
    for (MyTiXmlHandle line = english.FirstChildElement("MessageText"); line.Element();
         line = line.NextSiblingElement()) {
        result->message += CString(textOf(line.Element()));
        result->message += "\r\n";
    }
    if (TiXmlElement *link = english.FirstChildElement("Hyperlink").Element()) {
        result->confirmation = CString(getElementSubEleStringText(link, "HyperlinkText"));
        result->resultCode = CString(getElementSubEleStringText(link, "HyperlinkTarget"));
    }
    return 0;
}

// Replaces text with the escaped lines, each ended by a break. With no first line text is left
// untouched, so an earlier message survives.
int NetfileClient::parseEngMsgInMsg(CString &text, TiXmlElement *first)
{
    if (!first)
        return 0;
    text.Empty();
    for (MyTiXmlHandle line(first); line.Element(); line = line.NextSiblingElement()) {
        text += CString(escapedLine(line.Element()));
        text += "<br/>";
    }
    return 0;
}

// Appends to text, unlike parseEngMsgInMsg, which empties it; the links must therefore be added
// after the message lines.
int NetfileClient::parseLinkedTextInMsg(CString &text, TiXmlElement *first)
{
    if (!first)
        return 0;
    text += "<br/>";
    for (MyTiXmlHandle link(first); link.Element();) {
        const QString shown
            = QString::fromUtf8(getElementSubEleStringText(link.Element(), "HyperlinkText"));
        const QString address
            = QString::fromUtf8(getElementSubEleStringText(link.Element(), "HyperlinkTarget"));
        // Only a web address becomes a link; anything else is shown as text.
        if (isHttpsAddress(address))
            text += CString(QStringLiteral("<a href='%1'>%2</a><br/>")
                                .arg(address.toHtmlEscaped(), shown.toHtmlEscaped()));
        else
            text += CString(shown.toHtmlEscaped() + QStringLiteral("<br/>"));
        // Advancing before the test puts the extra break only between links: two links give one
        // blank line, a single link none.
        link = link.NextSiblingElement();
        if (link.Element())
            text += "<br/>";
    }
    return 0;
}

// Returns ReplyNotXml only when the reply cannot be parsed. A rejection, an error or a fault is
// still a reply that was read: it returns 0 with accepted false, and the reason stands in message.
int NetfileClient::parseNetfileSoapResponseResult(
    QFile *trace, int formId, const std::string &reply, StructNetfileSoapResult *result)
{
    Q_UNUSED(formId);
    TiXmlDocument document;
    if (!parseXmlReply(document, QByteArray::fromStdString(reply))) {
        result->accepted = false;
        result->resultCode = "response error";
        traceWrite(trace, "response error\n\n");
        return ReplyNotXml;
    }
    MyTiXmlHandle body = soapBody(document);
    MyTiXmlHandle response = body.FirstChildElement("FrrmsNetfileReturnResponse");
    TiXmlElement *code = response.FirstChildElement("ResultCode").Element();
    MyTiXmlHandle answer = response.FirstChildElement("FileReturnResponse");
    // Must be set before the ErrorCode below, which is appended to it: a ResultCode of 8 and an
    // ErrorCode of 95 leave 895.
    if (code)
        result->resultCode = CString(textOf(code));
    if (answer.Element()) {
        MyTiXmlHandle confirmation = answer.FirstChildElement("Confirmation");
        if (confirmation.Element()) {
            result->accepted = true;
            result->confirmation
                = CString(getElementSubEleStringText(confirmation.Element(), "ConfirmationCode"));
            for (MyTiXmlHandle line = confirmation.FirstChildElement("EnglishMessage")
                                          .FirstChildElement("MessageText");
                 line.Element();
                 line = line.NextSiblingElement()) {
                result->message += CString(textOf(line.Element()));
                result->message += "\r\n";
            }
        } else {
            result->accepted = false;
            // Looks for Rejection, then SystemError, then ProcessingError, and takes the first one
            // present. The two flags remember which it was, since refusal is reused; an element
            // with neither flag set is a ProcessingError.
            MyTiXmlHandle refusal = answer.FirstChildElement("Rejection");
            const bool rejected = refusal.Element() != nullptr;
            if (!rejected)
                refusal = answer.FirstChildElement("SystemError");
            const bool systemError = !rejected && refusal.Element();
            if (!refusal.Element())
                refusal = answer.FirstChildElement("ProcessingError");
            if (refusal.Element()) {
                MyTiXmlHandle english = refusal.FirstChildElement("EnglishMessage");
                parseEngMsgInMsg(
                    result->message, english.FirstChildElement("MessageText").Element());
                // Links are shown for a rejection and a processing error, not for a system error.
                if (!systemError)
                    parseLinkedTextInMsg(
                        result->message, english.FirstChildElement("Hyperlink").Element());
            }
            // Only a processing error gets the code and description block.
            if (refusal.Element() && !rejected && !systemError) {
                MyTiXmlHandle description = refusal.FirstChildElement("ErrorCodeDescription");
                if (TiXmlElement *error = description.FirstChildElement("ErrorCode").Element()) {
                    const QString errorCode = textOf(error);
                    result->resultCode += CString(errorCode);
                    result->message += CString(QStringLiteral("<br/>Error code: (%1)<br/>")
                                                   .arg(errorCode.toHtmlEscaped()));
                }
                MyTiXmlHandle line = description.FirstChildElement("EnglishMessage")
                                         .FirstChildElement("MessageText");
                if (line.Element()) {
                    result->message += "<br/>Error Message:<br/>";
                    for (; line.Element();) {
                        result->message += CString(escapedLine(line.Element()));
                        // Moving on before the test keeps a break from following the last line.
                        line = line.NextSiblingElement();
                        if (line.Element())
                            result->message += "<br/>";
                    }
                }
            }
        }
    } else {
        result->accepted = false;
        // Also the path for XML that is no SOAP envelope: body is then empty, no fault is found
        // and the fixed text is used.
        TiXmlElement *fault
            = body.FirstChildElement("Fault").FirstChildElement("faultstring").Element();
        // Escaped like every reply text: the message is shown as rich text.
        result->message = fault ? CString(textOf(fault).toHtmlEscaped())
                                : CString("Error: no T1 return response and Fault");
    }
    traceWrite(trace, result->message.toUtf8() + "\n\n");
    return 0;
}

CString NetfileClient::redactedRequest(const CString &request)
{
    // Group 1 is the opening tag, group 2 its name and group 3 the closing tag, which must repeat
    // that name. The text between becomes four stars whatever its length. Names are matched with
    // their prefixes, so a new identity element in the templates has to be added to this list.
    static const QRegularExpression identity(QStringLiteral(
        "(<(tp:TaxpayerSocialInsuranceNumber|tp:TaxpayerBirthDate|t1rq:NetfileAccessCode"
        "|comm:GivenName|t1rq:SecondName|comm:FamilyName|ccms:SocialInsuranceNumber)>)[^<]*"
        "(</\\2>)"));
    QString text = request.toQString();
    text.replace(identity, QStringLiteral("\\1****\\3"));
    return CString(text);
}

// Tells whether there is an answer to parse. On NoReply the reply string is empty, since it is
// cleared first and set only at the end.
NetfileClient::Post NetfileClient::post(
    const char *path, const CString &request, std::string &reply) const
{
    reply.clear();
    QWebClient client(QStringLiteral("https://%1%2").arg(m_host, QLatin1String(path)), true);
    std::string answer;
    if (!client.postSoapXML(request, kContentType, nullptr, nullptr, answer))
        return Post::NoReply;
    const int status = client.lastHttpStatus();
    // 200 and 204 both divide to 2 and pass; 302 and 503 do not. A 500 passes only when its body
    // parses as a SOAP envelope.
    if (status / 100 != 2) {
        // A SOAP fault comes with status 500; any other error status is a failed exchange.
        TiXmlDocument document;
        if (status != kHttpServerError
            || !parseXmlReply(document, QByteArray::fromStdString(answer))
            || !isSoapEnvelope(document.RootElement()))
            return Post::NoReply;
    }
    reply = answer;
    return Post::Reply;
}

int NetfileClient::requestTerms(StructNetfileSoapResult *result)
{
    CString now;
    GetCurTime(now, 0);
    // Appends, so each terms request adds a dated entry after what the file already holds.
    std::unique_ptr<QFile> trace = openTrace(m_tracePath, QIODevice::Append);
    traceWrite(trace.get(), "\n\n" + now.toUtf8() + " \n");

    loadTemplates();
    CString request;
    const ValueMap values {{"termrequestkw", CString("TermsAndConditionsRequest")}};
    if (processTemplatePartInString(request, QStringLiteral(":/net/net/nwsreq.xmt"), values, 1)
        != TemplateFilled) {
        traceWrite(trace.get(), "cannot assemble request of Netfile Term and Agreement.\n");
        return TermsRequestNotBuilt;
    }
    int code = TermsReceived;
    // Only the exchange and its parsing are guarded, and only against std::exception; other
    // exceptions go on to the caller.
    try {
        traceWrite(trace.get(), m_host.toUtf8() + "\n");
        std::string reply;
        if (post(kTermsPath, request, reply) == Post::NoReply) {
            traceWrite(trace.get(), "read Netfile Term failed or network interruption.\n");
            code = TermsNoReply;
        } else {
            if (m_bTestMode)
                traceWrite(trace.get(), QByteArray::fromStdString(reply));
            if (parseNetfileTermSoapResponseResult(reply, result) != 0) {
                traceWrite(trace.get(), "parses Netfile Term failed.\n");
                code = TermsNotParsed;
            }
        }
    } catch (const std::exception &) {
        traceWrite(trace.get(), kFirewallHint);
        code = TermsException;
    }
    return code;
}

// Submitted means that a reply was received and parsed, not that the return was accepted: the
// caller must also look at result.accepted. With any other code result is left as it came in.
int NetfileClient::submitT1135(
    ValueMap &values, const CString &document, StructT1135SoapResult &result)
{
    CString now;
    GetCurTime(now, 0);
    std::unique_ptr<QFile> trace
        = openTrace(m_tracePath, QIODevice::WriteOnly | QIODevice::Truncate);
    // Must be in values before the request is built from them, and it stays in the caller's map
    // afterwards.
    values["origip"] = "0.0.0.0";
    CString request;
    if (GetNetfileRequest(values, document, request) != 0) {
        traceWrite(trace.get(), "T1135 request creation failed.\n");
        return RequestNotBuilt;
    }
    if (trace && m_bTestMode) {
        // The trace of a test run shows the request, never the taxpayer's identity.
        traceWrite(trace.get(), redactedRequest(request).toUtf8());
        // Closes the trace of a test run. The traceWrite calls below then get null and write
        // nothing, so neither the reply nor the parsed message joins the redacted request.
        trace.reset();
    } else {
        traceWrite(trace.get(), now.toUtf8() + "\n");
    }

    int code = Submitted;
    std::string reply;
    try {
        if (post(kFilingPath, request, reply) == Post::NoReply) {
            traceWrite(trace.get(), "T1135 web service failed.\n");
            code = NoReply;
        } else {
            traceWrite(trace.get(), "\n" + QByteArray::fromStdString(reply) + "\n");
        }
    } catch (const std::exception &) {
        traceWrite(trace.get(), kFirewallHint);
        code = SubmitException;
    }
    if (code != Submitted)
        return code;

    StructNetfileSoapResult parsed;
    // Parsed into a struct of its own, so a reply that is not XML leaves the caller's result
    // alone.
    code = parseNetfileSoapResponseResult(trace.get(), Form::T1135, reply, &parsed);
    if (code != 0)
        return code;
    result.accepted = parsed.accepted ? 1 : 0;
    // A refused filing leaves result.confirmation as the caller passed it.
    if (parsed.accepted)
        result.confirmation = parsed.confirmation;
    result.resultCode = parsed.resultCode;
    result.message = parsed.message;
    return Submitted;
}
