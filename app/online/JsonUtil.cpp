/*
 * Parses a JSON text into one current object and reads members from it by key; parsing and most
 * lookups leave their result in a shared status, which the next call may overwrite.
 */
#include "JsonUtil.h"

#include <QJsonDocument>
#include <QJsonValue>

int JsonUtil::parseString(const QString &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (document.isNull()) {
        m_nStatus = Failed;
        return m_nStatus;
    }
    m_nStatus = Ok;
    if (document.isObject())
        m_object = document.object();
    return m_nStatus;
}

int JsonUtil::getStrParam(const QString &key, QString &out)
{
    if (!m_object.contains(key)) {
        m_nStatus = Failed;
        return m_nStatus;
    }
    // A member that is not a string gives an empty text, yet the status is still Ok.
    out = m_object.value(key).toString();
    m_nStatus = Ok;
    return m_nStatus;
}

bool JsonUtil::getBoolParam(const QString &key)
{
    if (!m_object.contains(key)) {
        m_nStatus = Failed;
        return false;
    }
    return m_object.value(key).toBool(false);
}

QJsonObject JsonUtil::getSubObj(const QString &key) const
{
    return m_object.value(key).toObject();
}
