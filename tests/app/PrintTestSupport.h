#pragma once

#include "CFamilyTaxData.h"
#include "DataWSTpEmail.h"
#include "IndividualTaxData.h"
#include "QtMessageCapture.h"
#include "SampleReturns.h"
#include "TaxData_T1New.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <ostream>
#include <unistd.h>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// The images of a PDF, as pdfimages lists them: one line each after its two heading lines.
inline int imageCount(const QString &pdf)
{
    QProcess tool;
    tool.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return -1;
    return QString::fromUtf8(tool.readAllStandardOutput())
               .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
               .size()
        - 2;
}

// Helpers of the print tests: the stand-in engine's files, the program's log lines and its
// standard error stream.

// The stand-in engine reads its orders from, and records its calls in, the PDF folder it is given.
inline QString engineScriptPath(const QString &pdfFolder)
{
    return pdfFolder + QStringLiteral("/fake-engine-script.txt");
}

inline QString engineCallsPath(const QString &pdfFolder)
{
    return pdfFolder + QStringLiteral("/fake-engine-calls.txt");
}

// Orders for the next jobs, e.g. "read=7"; empty orders let every call succeed. The call record
// starts over.
inline void scriptEngine(const QString &pdfFolder, const QStringList &orders = {})
{
    QFile script(engineScriptPath(pdfFolder));
    if (script.open(QIODevice::WriteOnly | QIODevice::Truncate))
        script.write(orders.join(QLatin1Char('\n')).toUtf8() + '\n');
    QFile::remove(engineCallsPath(pdfFolder));
}

inline QStringList engineCalls(const QString &pdfFolder)
{
    QFile file(engineCallsPath(pdfFolder));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Records the program's info lines while it lives.
using LogCapture = QtMessageCapture<QtInfoMsg>;

// Sends the process's standard error stream into a file while it lives.
class StdErrCapture
{
public:
    explicit StdErrCapture(const QString &file)
        : m_file(file)
    {
        std::fflush(stderr);
        m_saved = dup(fileno(stderr));
        if (std::FILE *target = std::fopen(QFile::encodeName(file).constData(), "w")) {
            dup2(fileno(target), fileno(stderr));
            std::fclose(target);
        }
    }
    ~StdErrCapture() { restore(); }
    QString text()
    {
        restore();
        QFile file(m_file);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        dup2(m_saved, fileno(stderr));
        close(m_saved);
        m_saved = -1;
    }
    QString m_file;
    int m_saved = -1;
};

// A non-resident filer, Ann Lee, with one T4 of 40,000 of employment income and the e-mail
// addresses given; t4 receives the slip when asked for.
inline CFamilyTaxData *printableReturn(
    const char *contactEmail = "", const char *payerEmail = "", CTaxData_Form **t4Slip = nullptr)
{
    auto *family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
    IndividualTaxData *filer = family->_getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, 14);
    STRUCT_SLIPDATA_ITEM_2004 *t4 = filer->NewSlipData(1, 0, 0);
    setAmount(t4->data, "box_14", 40000.0);
    if (t4Slip)
        *t4Slip = t4->data;
    if (auto *t1 = dynamic_cast<TaxData_T1New *>(filer->GetFormData(1, false))) {
        t1->fld_CnctEmail = contactEmail;
        // The taxpayer's own address is kept only with the consent on its worksheet.
        t1->fld_ws_TPEmail.fld_bAgreeTPEmail = *payerEmail ? 1 : 0;
        t1->fld_ws_TPEmail.fld_TPEmail1 = payerEmail;
        t1->fld_ws_TPEmail.fld_TPEmail2 = payerEmail;
    }
    family->Calculate(-1, nullptr);
    return family;
}
