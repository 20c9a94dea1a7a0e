#pragma once

#include "CString.h"

#include <QString>

// Asks the product web site's information script for one item, named by two keywords.
class CWebInfoUtil
{
public:
    // The script on the product web site host of the configuration.
    CWebInfoUtil();
    // The script at the given address.
    explicit CWebInfoUtil(const QString &scriptUrl);
    virtual ~CWebInfoUtil();

    // The reply's status; info receives the reply's word only for a status of 199 to 201.
    // -1 when the reply does not begin with a number (no reply at all included), -100 when the
    // client fails with an exception.
    int getInfoByTwoKeyWords(const char *kw1, const char *kw2, CString &info);

    // Reads "<status> <word>" from a reply; the status is -1 when no number starts it.
    static int parseReply(const QString &reply, QString &word);

    static QString scriptPath() { return QStringLiteral("/phpproj/vexlo/info/quillorainfo.php"); }

    // How long a query may take before it counts as failed.
    void setTimeout(int milliseconds) { m_nTimeoutMs = milliseconds; }

private:
    QString m_url;
    int m_nTimeoutMs = 15000;
};
