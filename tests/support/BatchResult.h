#pragma once

#include "BatchMode.h"
#include "CFamilyTaxData.h"
#include "IndividualTaxData.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "SampleReturns.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// What the batch mode writes to taxresult.txt for the return: saved, listed alone, loaded and
// calculated as "printresult" does it. "<...>" tells what went wrong instead.
inline QByteArray batchResultOf(CFamilyTaxData &family)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return "<no folder>";
    const QString folder = dir.path() + QLatin1Char('/');
    if (family.saveToFile(folder + QStringLiteral("a.r23")) != 0)
        return "<not saved>";
    QFile list(folder + QStringLiteral("list.txt"));
    if (!list.open(QIODevice::WriteOnly) || list.write("a.r23\n") != 6)
        return "<no list>";
    list.close();
    // The result file goes to the working folder.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    BatchMode::CmdlinePrintResult(folder, list.fileName());
    QDir::setCurrent(previous);
    QFile result(folder + QStringLiteral("taxresult.txt"));
    return result.open(QIODevice::ReadOnly) ? result.readAll() : QByteArray("<no result>");
}

// The batch result of a single return of the jurisdiction with one T4 of that salary and nothing
// withheld.
inline QByteArray batchResultOfT4Return(ENUMTYPE_PROVINCE province, double salary)
{
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*filer, province);
    STRUCT_SLIPDATA_ITEM_2004 *t4 = filer->NewSlipData(Slip::T4, 0, 0);
    if (!t4 || !setAmount(t4->data, "box_14", salary))
        return "<no T4>";
    return batchResultOf(family);
}
