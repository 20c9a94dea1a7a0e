#include "BatchMode.h"

#include "CFamilyTaxData.h"
#include "CMultiProvsTaxMgr.h"
#include "FileReplace.h"
#include "FileUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

// "the file of 1 byte", "the file of 40 bytes".
QString fileOfBytes(qint64 size)
{
    return size == 1 ? QStringLiteral("the file of 1 byte")
                     : QStringLiteral("the file of %1 bytes").arg(size);
}

// Why a return file's read ended with code, where the reader's own words do not say it.
QString readCodeWords(int code)
{
    switch (code) {
    case CFamilyTaxData::FileWrongPassword:
        return QStringLiteral("the return is protected by a password, which the batch mode "
                              "does not ask for");
    case CFamilyTaxData::FilePasswordDamaged:
        return QStringLiteral("the password record of the return is damaged, so the return "
                              "cannot be opened; its backup copy may hold a sound one");
    case CFamilyTaxData::FileUnknownVersion:
        return QStringLiteral("the file does not begin as a return file of any version of "
                              "Quillora does; it may be damaged or another kind of file");
    case CFamilyTaxData::FileCannotOpen:
        return QStringLiteral("the file cannot be opened for reading");
    default:
        return QStringLiteral("the file is damaged");
    }
}

} // namespace

bool BatchMode::isBatchCommand(const QStringList &arguments)
{
    return arguments.size() >= 2
        && arguments.at(1).compare(QLatin1String("printresult"), Qt::CaseInsensitive) == 0;
}

void BatchMode::choosePlatformForBatch(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (isBatchCommand(arguments) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int BatchMode::readTaxResult(const QString &path, CString &text)
{
    if (!QFileInfo::exists(path)) {
        text = "cannot find return file";
        return BatchReturnFailed;
    }
    int code = 0;
    std::unique_ptr<CFamilyTaxData> family(CFamilyTaxData::serializeFromFile(path, code));
    if (code == CFamilyTaxData::FileLaterVersion) {
        text = CString::asprintf("return file is of a later version, read error %d", code);
        return BatchReturnFailed;
    }
    // A damaged file the window opens with what was read, the batch calculates as well: the
    // figures of what was read, with the window's words on what was not.
    const bool readInPart = family && code == CFamilyTaxData::FileDamaged && !family->readNothing();
    if ((code != 0 && !readInPart) || !family) {
        // Why, on the entry's one line: what the reader refused or where it stopped.
        QString why = family ? family->readRefusal() : readProblem(path);
        if (family && family->readNothing()) {
            const QString nothing = QStringLiteral("%1 ends, or is damaged, before the %2 of a "
                                                   "return is whole, so nothing of it is read")
                                        .arg(fileOfBytes(QFileInfo(path).size()))
                                        .arg(family->returnFormName());
            why = why.isEmpty() ? nothing : nothing + QStringLiteral(". ") + why;
        }
        if (why.isEmpty())
            why = readCodeWords(code);
        text = CString(QStringLiteral("return file read error, read error %1: %2")
                           .arg(code)
                           .arg(why.replace(QLatin1Char('\n'), QLatin1Char(' '))));
        return BatchReturnFailed;
    }
    family->Calculate(-1, nullptr);
    // A total no return file holds is refused, as a save of the return refuses it.
    const QString outOfRange = family->amountOutOfRange();
    if (!outOfRange.isEmpty()) {
        text = CString(QStringLiteral("return result refused: ") + outOfRange);
        return BatchReturnFailed;
    }
    text = family->GetReturnStatusString(0);
    if (!readInPart)
        return BatchOk;
    // A return read whole but for bytes after its end is the file's return.
    if (family->readWholeButBytesAfter()) {
        const qint64 left = family->bytesAfterEnd();
        text = CString(text.toQString()
            + (left == 1 ? QStringLiteral(" (the byte after the end of the return was ignored)")
                         : QStringLiteral(" (the %1 bytes after the end of the return were "
                                          "ignored)")
                               .arg(left)));
        return BatchOk;
    }
    text = CString(text.toQString()
        + QStringLiteral(" (part of this return file could not be read, so these are the "
                         "figures of what was read: %1)")
              .arg(family->readRefusal().replace(QLatin1Char('\n'), QLatin1Char(' '))));
    return BatchReturnFailed;
}

int BatchMode::run(const QStringList &arguments)
{
    if (arguments.size() < 3) {
        qWarning("usage: %s printresult <folder>/ <list file>; ./taxresult.txt is left as it was",
            qUtf8Printable(QFileInfo(arguments.value(0)).fileName()));
        return BatchNoList;
    }
    qInfo("print result %s", qUtf8Printable(arguments.value(3)));
    return CmdlinePrintResult(arguments.at(2), arguments.value(3));
}

int BatchMode::CmdlinePrintResult(const QString &folder, const QString &listFile)
{
    // The results name taxpayers and their amounts: the user's own file, never one a link names.
    // The file there is asked about without changing a byte or the mode of it, so that a run
    // that writes nothing leaves it as it was.
    const QString target = QDir::current().absoluteFilePath(QStringLiteral("taxresult.txt"));
    const QString refused = ownFileProblem(target);
    if (!refused.isEmpty()) {
        qWarning("cannot create ./taxresult.txt: %s", qUtf8Printable(refused));
        return BatchNoOutput;
    }
    QByteArray out;
    QString noList;
    const int status = listResults(folder, listFile, out, noList);
    // A run without a list has no results to replace the previous ones with.
    if (status == BatchNoList) {
        qWarning("%s; ./taxresult.txt is left as it was", qUtf8Printable(noList));
        return status;
    }
    // Written beside it and renamed over it, private: a full disk leaves the previous results,
    // or none.
    FileReplace replace(target);
    if (!replace.privately().write(out)) {
        qWarning("cannot write ./taxresult.txt: %s", qUtf8Printable(replace.error()));
        return BatchNoOutput;
    }
    if (!replace.warning().isEmpty())
        qWarning("./taxresult.txt is written, but %s", qUtf8Printable(replace.warning()));
    return status;
}

int BatchMode::listResults(
    const QString &folder, const QString &listFile, QByteArray &out, QString &noList)
{
    if (listFile.isEmpty()) {
        noList = QStringLiteral("====> no input file");
        return BatchNoList;
    }
    QFile list(listFile);
    if (!openRegularFile(list, QIODevice::ReadOnly | QIODevice::Text)) {
        const QString why = readProblem(listFile);
        noList = QStringLiteral("====> cannot open input file %1: %2")
                     .arg(QDir::toNativeSeparators(listFile),
                         why.isEmpty() ? list.errorString() : why);
        return BatchNoList;
    }
    int status = BatchOk;
    int entries = 0;
    // Each provincial library is loaded once for the run, not again for every return.
    const CMultiProvsTaxMgr::LibrariesKept kept;
    // Whole lines are read, so a long path is used in full rather than split into two entries.
    while (!list.atEnd()) {
        QByteArray line = list.readLine();
        // A line of two characters or fewer, its line feed counted, ends the list.
        if (line.size() <= 2)
            break;
        if (line.endsWith('\n'))
            line.chop(1);
        const QString path = folder + QString::fromUtf8(line).simplified();
        ++entries;
        out.append(line);
        out.append("\n");
        CString text;
        if (readTaxResult(path, text) != BatchOk)
            status = BatchReturnFailed;
        out.append(text.toUtf8());
        out.append("\n\n");
    }
    // An empty list has no results to replace the previous ones with.
    if (entries == 0) {
        noList = QStringLiteral("====> input file %1 names no return file")
                     .arg(QDir::toNativeSeparators(listFile));
        return BatchNoList;
    }
    return status;
}
