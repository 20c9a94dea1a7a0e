#pragma once

#include "CString.h"
#include "StructNetfileSoapResult.h"
#include "StructT1135SoapResult.h"

#include <QString>

#include <map>
#include <string>

class QFile;
class TiXmlElement;

// The NETFILE filing service as the T1135 filing uses it: the request envelope around the
// statement, the terms exchange, the submission, their reply parsers and the trace file.
class NetfileClient
{
public:
    using ValueMap = std::map<std::string, CString>;

    enum TermsCode {
        TermsReceived = 0,
        TermsRequestNotBuilt = -9,
        TermsNoReply = -50,
        TermsNotParsed = 51,
        TermsException = -99
    };
    enum SubmitCode {
        Submitted = 0,
        ReplyNotXml = 1,
        RequestNotBuilt = -1,
        NoReply = -10,
        SubmitException = -99
    };

    // host: "host[:port]"; testMode: the MODEDEBUG switch; tracePath: the filing result file.
    NetfileClient(const QString &host, bool testMode, const QString &tracePath);

    // Makes the program's envelope and T1135 templates reachable under ":/net/net/".
    static void loadTemplates();

    // Wraps the statement element of document in the filing request envelope.
    static int GetNetfileRequest(const ValueMap &values, const CString &document, CString &request);
    static int ComposeNetfileRequest(
        CString &request, const ValueMap &values, const CString &fragment);
    static int parseNetfileTermSoapResponseResult(
        const std::string &reply, StructNetfileSoapResult *result);
    static int parseNetfileSoapResponseResult(
        QFile *trace, int formId, const std::string &reply, StructNetfileSoapResult *result);
    static int parseEngMsgInMsg(CString &text, TiXmlElement *first);
    static int parseLinkedTextInMsg(CString &text, TiXmlElement *first);
    // The request with the taxpayer's identity (SIN, birth date, access code, names) starred out.
    static CString redactedRequest(const CString &request);

    // One terms exchange; a TermsCode.
    int requestTerms(StructNetfileSoapResult *result);
    // One T1135 submission; a SubmitCode. Sets "origip" in values.
    int submitT1135(ValueMap &values, const CString &document, StructT1135SoapResult &result);

private:
    enum class Post { Reply, NoReply };
    Post post(const char *path, const CString &request, std::string &reply) const;

    QString m_host;
    bool m_bTestMode;
    QString m_tracePath;
};
