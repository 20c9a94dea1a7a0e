// libFuzzer target for the T1135 filing service's replies: the terms reply and the filing reply
// give a result code and texts, never a crash.
#include "EnumTypes.h"
#include "NetfileClient.h"
#include "StructNetfileSoapResult.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string reply(reinterpret_cast<const char *>(data), size);
    StructNetfileSoapResult terms;
    NetfileClient::parseNetfileTermSoapResponseResult(reply, &terms);
    StructNetfileSoapResult filing;
    NetfileClient::parseNetfileSoapResponseResult(nullptr, Form::T1135, reply, &filing);
    return 0;
}
