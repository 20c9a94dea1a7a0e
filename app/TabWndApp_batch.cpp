// The batch result mode: "printresult <folder> <list>" calculates each listed return and writes
// one status entry per return into ./taxresult.txt, without any window or prompt.
#include "TabWndApp.h"

#include "CFamilyTaxData.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

bool TabWndApp::isBatchCommand(const QStringList &arguments)
{
    return arguments.size() >= 3
        && arguments.at(1).compare(QLatin1String("printresult"), Qt::CaseInsensitive) == 0;
}

int TabWndApp::readTaxResult(const QString &path, CString &text)
{
    if (!QFileInfo::exists(path)) {
        text = "cannot find return file";
        return BatchReturnFailed;
    }
    int code = 0;
    std::unique_ptr<CFamilyTaxData> family(CFamilyTaxData::serializeFromFile(path, code));
    if (code != 0 || !family) {
        text = CString::asprintf("return file read error, read error %d", code);
        return BatchReturnFailed;
    }
    family->Calculate(-1, nullptr);
    text = family->GetReturnStatusString(0);
    return BatchOk;
}

CString TabWndApp::GetTaxResult(const QString &path)
{
    CString text;
    readTaxResult(path, text);
    return text;
}

int TabWndApp::CmdlinePrintResult(const QString &folder, const QString &listFile)
{
    QFile out(QStringLiteral("./taxresult.txt"));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        qWarning("cannot create ./taxresult.txt: %s", qUtf8Printable(out.errorString()));
        return BatchNoOutput;
    }
    if (listFile.isEmpty()) {
        out.write("====> no input file\n");
        return BatchNoList;
    }
    QFile list(listFile);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        out.write("====> cannot open input file\n");
        return BatchNoList;
    }
    int status = BatchOk;
    // Whole lines are read, so a long path is used in full rather than split into two entries.
    while (!list.atEnd()) {
        QByteArray line = list.readLine();
        // A line of two characters or fewer, its line feed counted, ends the list.
        if (line.size() <= 2)
            break;
        if (line.endsWith('\n'))
            line.chop(1);
        const QString path = folder + QString::fromUtf8(line).simplified();
        out.write(line);
        out.write("\n");
        CString text;
        if (readTaxResult(path, text) != BatchOk)
            status = BatchReturnFailed;
        out.write(text.toUtf8());
        out.write("\n\n");
        out.flush();
    }
    if (out.error() != QFileDevice::NoError) {
        qWarning("cannot write ./taxresult.txt: %s", qUtf8Printable(out.errorString()));
        return BatchNoOutput;
    }
    return status;
}
