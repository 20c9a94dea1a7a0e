#include "Sch3ExtraShares.h"

#include "CTaxData_Schedule_3.h"
#include "FileUtils.h"
#include "StringUtils.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

Sch3ExtraShares::ResizePlan Sch3ExtraShares::planResize(double requested, int current)
{
    ResizePlan plan;
    const double bound = CTaxData_Schedule_3::kMaxMoreEquityEntries;
    // Clamped before the conversion, so that no typed amount can overflow the int.
    if (std::isnan(requested) || requested < 0.0) {
        plan.resetRequest = true;
        plan.requestedShown = 0.0;
        plan.requested = 0;
        plan.confirm = current > 0;
        plan.action = ResizePlan::Clear;
        return plan;
    }
    if (requested > bound) {
        requested = bound;
        plan.clamped = true;
        plan.resetRequest = true;
        plan.requestedShown = bound;
    }
    plan.requested = int(requested);
    plan.confirm = plan.requested < current;
    plan.action = plan.requested == 0 ? ResizePlan::Clear : ResizePlan::Show;
    return plan;
}

int Sch3ExtraShares::columnNumber(const QString &text)
{
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    return ok && number > 0 ? number : 0;
}

QString Sch3ExtraShares::cutText(const QString &text, int length)
{
    if (text.size() <= length)
        return text;
    int end = length;
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end);
}

namespace {

struct ImportedRow
{
    double numShares = 0.0;
    QString name;
    double disposition = 0.0;
    double costbase = 0.0;
    double expenses = 0.0;
};

const std::string *cellAt(const std::vector<std::string> &row, int column)
{
    if (column < 1 || std::size_t(column) > row.size())
        return nullptr;
    return &row[std::size_t(column - 1)];
}

double amountAt(const std::vector<std::string> &row, int column)
{
    const std::string *cell = cellAt(row, column);
    return cell ? myStringToDouble(*cell) : 0.0;
}

} // namespace

Sch3ExtraShares::ImportResult Sch3ExtraShares::importSharesCsv(
    CTaxData_Schedule_3 &schedule, const QString &path, const Columns &columns, bool append)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return ImportResult::Missing;
    // A year of trades is far below this; a larger file is not a broker's export.
    const int largestMiB = 5;
    std::string text;
    if (loadFileToString(CString(path), text, largestMiB, 0) != FileLoad::Ok)
        return ImportResult::Unreadable;
    if (text.find('\0') != std::string::npos)
        return ImportResult::Unreadable;
    std::vector<std::vector<std::string>> table;
    if (ParseCSV(text, table) != 0)
        return ImportResult::Unreadable;

    const std::size_t rowsPerImport = 1000;
    const std::size_t taken = std::min(table.size(), rowsPerImport);
    const int start = append ? schedule.moreEquityEntryCount() : 0;
    const int total = start + int(taken);
    if (total > CTaxData_Schedule_3::kMaxMoreEquityEntries)
        return ImportResult::TooMany;

    const int nameLength = 40;
    std::vector<ImportedRow> rows;
    rows.reserve(taken);
    for (std::size_t i = 0; i < taken; ++i) {
        const std::vector<std::string> &cells = table[i];
        ImportedRow row;
        row.numShares = amountAt(cells, columns.numShares);
        if (const std::string *name = cellAt(cells, columns.name))
            row.name = cutText(QString::fromStdString(*name), nameLength);
        row.disposition = amountAt(cells, columns.disposition);
        row.costbase = amountAt(cells, columns.costbase);
        row.expenses = amountAt(cells, columns.expenses);
        rows.push_back(row);
    }

    // Clearing starts every imported row blank, so no earlier row's year or gain stays behind.
    if (!append)
        schedule.FreeMoreEquityEntries();
    schedule.AllocateMoreEquityEntries(total);
    schedule.fld_ws_moreentry_num = double(schedule.moreEquityEntryCount());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Type_MoreEquityEntryStruct &entry = schedule.moreEquityEntry(start + int(i));
        entry.fld_num = rows[i].numShares;
        entry.fld_name.value = CString(rows[i].name);
        entry.fld_disposition.value = rows[i].disposition;
        entry.fld_costbase.value = rows[i].costbase;
        entry.fld_expenses.value = rows[i].expenses;
    }
    return ImportResult::Imported;
}

QString Sch3ExtraShares::importMessage(ImportResult result)
{
    switch (result) {
    case ImportResult::Imported:
        return QString();
    case ImportResult::Missing:
        return QStringLiteral("Selected import file doesn't exist!");
    case ImportResult::Unreadable:
        return QStringLiteral("Selected import file CANNOT be read!");
    case ImportResult::TooMany:
        return QStringLiteral(
            "The import would exceed 100,000 extra share entries; nothing was imported.");
    }
    return QString();
}
