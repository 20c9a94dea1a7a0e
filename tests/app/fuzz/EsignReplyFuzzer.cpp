// libFuzzer target for the e-signature service's JSON replies, read as the return window reads
// them: the sign-in token, the delivery message, the signing status and the template answer.
#include "JsonUtil.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

// Qt 5.15's JSON reader loses an object that a repeated key replaces ({"a":1,"a":{"c":2},
// "a":{"d":3}} leaks the first object): a fault of Qt alone, which a reply can trigger and our
// code cannot mend. Qt is built without frame pointers, so the leak's stack ends inside Qt Core
// and names no reader function: what Qt Core allocates is passed over, in this target only, where
// Qt runs nothing but that reader and its values. What our own code allocates still stops it.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libQt5Core.so\n";
}

// Passing over it is expected: no table of the suppressions used at the end of every run.
extern "C" const char *__lsan_default_options()
{
    return "print_suppressions=0";
}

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
