#include "Sch3ExtraShares.h"

#include "CTaxData_Schedule_3.h"
#include "FileUtils.h"
#include "MathUtils.h"
#include "StringUtils.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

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

bool isDigits(const QString &text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return !text.isEmpty();
}

// Digits grouped by threes with separator, the first group of one to three digits and not
// starting with 0 ("1,234,567"); plain digits when there is no separator.
bool isGroupedDigits(const QString &text, QChar separator)
{
    if (separator.isNull() || !text.contains(separator))
        return isDigits(text);
    const QStringList groups = text.split(separator);
    const QString &first = groups.first();
    if (!isDigits(first) || first.size() > 3 || first.startsWith(QLatin1Char('0')))
        return false;
    for (int i = 1; i < groups.size(); ++i) {
        if (!isDigits(groups.at(i)) || groups.at(i).size() != 3)
            return false;
    }
    return true;
}

// Strips one leading "+" or "-" and one "$", in either order; false when a sign was found.
bool stripSignAndDollar(QString &text, bool &negative)
{
    bool signSeen = false;
    bool dollarSeen = false;
    for (;;) {
        text = text.trimmed();
        if (text.isEmpty())
            return true;
        const QChar c = text.at(0);
        if (!signSeen && (c == QLatin1Char('-') || c == QLatin1Char('+'))) {
            signSeen = true;
            negative = c == QLatin1Char('-');
        } else if (!dollarSeen && c == QLatin1Char('$')) {
            dollarSeen = true;
        } else {
            return true;
        }
        text.remove(0, 1);
    }
}

// The decimal mark and the thousands separator of an unsigned amount text; false when they
// cannot be told apart without guessing.
bool findMarks(const QString &text, QChar &decimal, QChar &group)
{
    const QChar dot = QLatin1Char('.');
    const QChar comma = QLatin1Char(',');
    const QChar blank = QLatin1Char(' ');
    const int dots = text.count(dot);
    const int commas = text.count(comma);
    const bool blanks = text.contains(blank);
    decimal = group = QChar();
    if (dots && commas) {
        if (blanks)
            return false;
        decimal = text.lastIndexOf(dot) > text.lastIndexOf(comma) ? dot : comma;
        group = decimal == dot ? comma : dot;
        return text.count(decimal) == 1;
    }
    const QChar mark = dots ? dot : comma;
    const int marks = dots + commas;
    if (blanks) {
        group = blank;
        if (marks == 1)
            decimal = mark;
        return marks <= 1;
    }
    if (marks == 1 && !(mark == comma && isGroupedDigits(text, comma)))
        decimal = mark;
    else if (marks > 0)
        group = mark;
    return true;
}

} // namespace

bool Sch3ExtraShares::readAmount(const QString &cell, double &value)
{
    QString text = cell;
    text.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' '));
    text = text.trimmed();
    if (text.isEmpty()) {
        value = 0.0;
        return true;
    }
    bool negative = false;
    const bool bracketed = text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'));
    if (bracketed)
        text = text.mid(1, text.size() - 2);
    bool signedInside = false;
    stripSignAndDollar(text, signedInside);
    if (bracketed && signedInside)
        return false;
    negative = bracketed || signedInside;

    double parsed = 0.0;
    bool ok = false;
    static const QRegularExpression plain(
        QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d{1,3})?$"));
    if (plain.match(text).hasMatch()) {
        parsed = QLocale::c().toDouble(text, &ok);
    } else {
        QChar decimal;
        QChar group;
        if (!findMarks(text, decimal, group))
            return false;
        const int at = decimal.isNull() ? -1 : text.indexOf(decimal);
        const QString whole = at < 0 ? text : text.left(at);
        const QString fraction = at < 0 ? QString() : text.mid(at + 1);
        if (!(whole.isEmpty() && isDigits(fraction)) && !isGroupedDigits(whole, group))
            return false;
        if (!fraction.isEmpty() && !isDigits(fraction))
            return false;
        QString digits = whole;
        if (!group.isNull())
            digits.remove(group);
        parsed = QLocale::c().toDouble(
            (digits.isEmpty() ? QStringLiteral("0") : digits) + QLatin1Char('.') + fraction, &ok);
    }
    if (!ok || !isAmountInRange(parsed))
        return false;
    value = negative ? -parsed : parsed;
    return true;
}

namespace {

// A cell's text as a message shows it: control characters blanked and a long text cut.
QString shownCell(const std::string &cell)
{
    QString text = QString::fromUtf8(cell.data(), int(cell.size()));
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    const int longest = 40;
    return text.size() > longest ? Sch3ExtraShares::cutText(text, longest) + QStringLiteral("...")
                                 : text;
}

// Reads the amount of a cell; a cell that is not one refuses the import with its place.
bool amountAt(const std::vector<std::string> &row,
    int column,
    std::size_t rowIndex,
    double &value,
    QString &problem)
{
    value = 0.0;
    const std::string *cell = cellAt(row, column);
    if (!cell)
        return true;
    if (Sch3ExtraShares::readAmount(QString::fromUtf8(cell->data(), int(cell->size())), value))
        return true;
    problem = QStringLiteral("Row %1, column %2 holds \"%3\", which is not an amount that can be "
                             "imported (a number less than 1,000,000,000,000 in size); "
                             "nothing was imported.")
                  .arg(rowIndex + 1)
                  .arg(column)
                  .arg(shownCell(*cell));
    return false;
}

// A chosen column that no row reaches is a file split by another separator.
QString missingColumn(
    const std::vector<std::vector<std::string>> &table, const Sch3ExtraShares::Columns &columns)
{
    std::size_t widest = 0;
    for (const std::vector<std::string> &row : table)
        widest = std::max(widest, row.size());
    for (const int column : {columns.numShares,
             columns.name,
             columns.disposition,
             columns.costbase,
             columns.expenses}) {
        if (column > 0 && std::size_t(column) > widest) {
            return QStringLiteral("Column %1 is in no row of the file: its rows have at most %2 "
                                  "cells separated by commas; nothing was imported.")
                .arg(column)
                .arg(widest);
        }
    }
    return QString();
}

} // namespace

Sch3ExtraShares::ImportOutcome Sch3ExtraShares::importSharesCsv(
    CTaxData_Schedule_3 &schedule, const QString &path, const Columns &columns, bool append)
{
    const auto failed = [](ImportResult result, const QString &message = QString()) {
        return ImportOutcome {result, message.isEmpty() ? importMessage(result) : message};
    };
    if (path.isEmpty() || !QFileInfo::exists(path))
        return failed(ImportResult::Missing);
    // A year of trades is far below this; a larger file is not a broker's export.
    const int largestMiB = 5;
    std::string text;
    if (loadFileToString(CString(path), text, largestMiB, 0) != FileLoad::Ok)
        return failed(ImportResult::Unreadable);
    if (text.find('\0') != std::string::npos)
        return failed(ImportResult::Unreadable);
    std::vector<std::vector<std::string>> table;
    if (ParseCSV(text, table) != 0)
        return failed(ImportResult::Unreadable);

    if (table.size() > std::size_t(kRowsPerImport)) {
        return failed(ImportResult::TooManyRows,
            QStringLiteral("%1 rows, only %2 can be imported at a time; nothing was imported.")
                .arg(QLocale(QLocale::English).toString(qulonglong(table.size())),
                    QLocale(QLocale::English).toString(kRowsPerImport)));
    }
    const QString missing = table.empty() ? QString() : missingColumn(table, columns);
    if (!missing.isEmpty())
        return failed(ImportResult::BadCell, missing);
    const int start = append ? schedule.moreEquityEntryCount() : 0;
    const int total = start + int(table.size());
    if (total > CTaxData_Schedule_3::kMaxMoreEquityEntries)
        return failed(ImportResult::TooMany);

    const int nameLength = 40;
    std::vector<ImportedRow> rows;
    rows.reserve(table.size());
    QString problem;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::vector<std::string> &cells = table[i];
        ImportedRow row;
        if (!amountAt(cells, columns.numShares, i, row.numShares, problem)
            || !amountAt(cells, columns.disposition, i, row.disposition, problem)
            || !amountAt(cells, columns.costbase, i, row.costbase, problem)
            || !amountAt(cells, columns.expenses, i, row.expenses, problem))
            return failed(ImportResult::BadCell, problem);
        if (const std::string *name = cellAt(cells, columns.name))
            row.name = cutText(QString::fromStdString(*name), nameLength);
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
    return ImportOutcome {};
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
    case ImportResult::TooManyRows:
    case ImportResult::BadCell:
        return QStringLiteral("Selected import file CANNOT be imported; nothing was imported.");
    }
    return QString();
}
