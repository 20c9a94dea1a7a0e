// libFuzzer target for the local listener's request framing: any bytes received give "incomplete",
// "refused" or the size of a request that holds its whole header and no more than was received.
#include "QServerSocket.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

namespace {

QServerSocket *listener = nullptr;

// Whether the first size bytes hold the blank line that ends a header.
bool holdsWholeHeader(const QByteArray &request, int size)
{
    const QByteArray head = request.left(size);
    return head.contains("\r\n\r\n") || head.contains("\n\n");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    // Port 0: a free port on 127.0.0.1; nothing connects, only the framing is driven.
    static QServerSocket server(0);
    // Small enough that the fuzzer reaches the limit.
    server.setMaxRequestSize(512);
    listener = &server;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray received(reinterpret_cast<const char *>(data), int(size));
    const int request = listener->completeRequestSize(received);
    if (request < -1 || request > received.size() || request > listener->maxRequestSize())
        std::abort();
    if (request > 0 && !holdsWholeHeader(received, request))
        std::abort();
    return 0;
}
