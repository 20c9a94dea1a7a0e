// libFuzzer target for the return-file reader: any byte string must give 0, -1 or 112 and never
// crash, hang or allocate without bound. Run: ReturnFileFuzzer -max_len=65536 <corpus folder>,
// with saved .r23 files as seeds.
#include "CFamilyTaxData.h"
#include "CMessageHandler.h"
#include "MyDataStream.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

// Qt's offscreen platform keeps a few objects until the process ends.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\nleak:QScreen::QScreen\nleak:QPlatformScreen::QPlatformScreen\n"
           "leak:QWindowSystemInterface::handleScreenAdded\n";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The password prompt is a dialog, so the reader needs an application object.
    static QApplication app(*argc, *argv);
    // Answers every prompt at once: information 1, an input is not accepted.
    static CMessageHandler quiet;
    CMessageHandler::setCurrent(&quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer, false);
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    const int result = family.serialize(2, ar);
    if (result != 0 && result != -1 && result != 112)
        std::abort();
    return 0;
}
