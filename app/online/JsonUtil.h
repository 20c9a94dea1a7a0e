#pragma once

#include <QJsonObject>
#include <QString>

// Reads the e-signature service's JSON replies: 0 for success, 99 for a missing key or a text
// that is not JSON.
class JsonUtil
{
public:
    enum Status { Ok = 0, Failed = 99 };

    // A document holding an object makes it current; an array leaves the current object as is.
    int parseString(const QString &text);
    int getStrParam(const QString &key, QString &out);
    // False for a missing key (status 99) or a member that is not a boolean (status unchanged).
    bool getBoolParam(const QString &key);
    // An empty object for a missing key or a member that is not an object; the status stays.
    QJsonObject getSubObj(const QString &key) const;
    int status() const { return m_nStatus; }

private:
    QJsonObject m_object;
    int m_nStatus = Ok;
};
