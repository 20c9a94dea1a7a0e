// libFuzzer target for the product web site's information reply: any text gives a status and a
// word taken from the reply, never a crash.
#include "CWebInfoUtil.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    QString word;
    CWebInfoUtil::parseReply(reply, word);
    if (!reply.contains(word))
        std::abort();
    return 0;
}
