// libFuzzer target for the return-file reader: any byte string must give one of the reader's
// results and never crash, hang or allocate without bound. ctest seeds it with the returns
// ReturnFileSeeds writes.
#include "CFamilyTaxData.h"
#include "CMessageHandler.h"
#include "CMultiProvsTaxMgr.h"
#include "GlobalTables.h"
#include "MyDataStream.h"
#include "ThrowAwayHome.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QLibrary>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

// libFuzzer checks for leaks after each input; at exit only the application object and the fonts
// it loaded for the print settings go down, in an order the leak checker takes for leaks.
extern "C" const char *__asan_default_options()
{
    return "leak_check_at_exit=0";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Made first, so it goes last, after the application object, when the fuzzer ends.
    static const ThrowAwayHome home;
    // The password prompt is a dialog, so the reader needs an application object.
    static QApplication app(*argc, *argv);
    // Answers every prompt at once: information 1, an input is not accepted.
    static CMessageHandler quiet;
    CMessageHandler::setCurrent(&quiet);
    // Each input's family loads and unloads the provincial libraries it needs; unloading code
    // while the fuzzer holds addresses inside it crashes the fuzzer, so every library stays
    // loaded for the life of the process. The handles stay reachable, so the leak checker that
    // runs after each input does not count them.
    static std::vector<std::unique_ptr<QLibrary>> kept;
    for (int province = 0; province < Global_Provs_Num; ++province) {
        QString path;
        if (!CMultiProvsTaxMgr::getProvLibFilePath(ENUMTYPE_PROVINCE(province), path))
            continue;
        kept.push_back(std::make_unique<QLibrary>(path));
        kept.back()->setLoadHints(QLibrary::PreventUnloadHint);
        kept.back()->load();
    }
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
    switch (result) {
    case 0:
    case CFamilyTaxData::FileDamaged:
    case CFamilyTaxData::FileLaterVersion:
    case CFamilyTaxData::FileUnknownVersion:
    case CFamilyTaxData::FileWrongPassword:
    case CFamilyTaxData::FilePasswordDamaged:
        break;
    default:
        std::abort();
    }
    return 0;
}
