// libFuzzer target for the e-signature service's JSON replies, read as the return window reads
// them: the sign-in token, the delivery message, the signing status and the template answer.
#include "JsonUtil.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    JsonUtil json;
    json.parseString(reply);
    QString text;
    for (const char *key : {"access_token", "message", "sr_id", "status", "completed_at_utc"})
        json.getStrParam(QString::fromLatin1(key), text);
    json.getBoolParam(QStringLiteral("success"));
    json.getSubObj(QStringLiteral("data")).value(QStringLiteral("template_version")).toString();
    return 0;
}
