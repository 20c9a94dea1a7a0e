// libFuzzer target for the key file gr_path.ini, read into the program's own configuration and
// completed as at start-up: any file content gives a configuration, never a crash.
#include "CT1AppConfig.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QString keyFilePath;

void ignoreMessage(QtMsgType, const QMessageLogContext &, const QString &) { }

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler(ignoreMessage);
    static QTemporaryDir folder;
    if (!folder.isValid())
        std::abort();
    keyFilePath = folder.filePath(QStringLiteral("gr_path.ini"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QFile file(keyFilePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();
    CT1AppConfig config;
    config.setDefaultValue(CString("/opt/quillora"), CString("/home/user/Documents"));
    if (!config.readConfigFile(keyFilePath.toUtf8().constData()))
        std::abort();
    config.finalize();
    return 0;
}
