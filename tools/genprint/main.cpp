// quillora-genprint <outdir>: writes the print engine's generated sources into
// <outdir>/quillora/makereport and the layout files into <outdir>/xml and <outdir>/oform, for the
// build of the engine archive. Exit status 0 on success; otherwise a message on stderr.

#include "GenPrintSources.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2 || arguments.at(1).isEmpty()) {
        std::fprintf(stderr, "usage: quillora-genprint <outdir>\n");
        return 2;
    }
    QString error;
    if (!GenPrintSources::run(arguments.at(1), error)) {
        std::fprintf(stderr, "quillora-genprint: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
