// libFuzzer target for the Schedule 3 share import: any file is imported whole or refused with a
// message and nothing changed, and every amount taken lies within the amount range.
#include "CTaxData_Schedule_3.h"
#include "MathUtils.h"
#include "Sch3ExtraShares.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

bool inRange(const Type_MoreEquityEntryStruct &entry)
{
    return isAmountInRange(entry.fld_num.value) && isAmountInRange(entry.fld_disposition.value)
        && isAmountInRange(entry.fld_costbase.value) && isAmountInRange(entry.fld_expenses.value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static QTemporaryDir folder;
    // The first byte picks the columns and whether the rows are appended; the rest is the file.
    const uint8_t pick = data[0];
    const Sch3ExtraShares::Columns columns {
        1 + (pick & 1), 2, 3 + ((pick >> 1) & 1), pick & 4 ? 0 : 4, 5 + ((pick >> 3) & 3)};
    const bool append = pick & 32;
    const QString path = folder.filePath(QStringLiteral("shares.csv"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    }
    const int held = 2;
    CTaxData_Schedule_3 schedule;
    schedule.AllocateMoreEquityEntries(held);
    const Sch3ExtraShares::ImportOutcome outcome
        = Sch3ExtraShares::importSharesCsv(schedule, path, columns, append);
    if (outcome.result != Sch3ExtraShares::ImportResult::Imported) {
        if (outcome.message.isEmpty() || schedule.moreEquityEntryCount() != held)
            std::abort();
        return 0;
    }
    if (schedule.moreEquityEntryCount() > (append ? held : 0) + Sch3ExtraShares::kRowsPerImport)
        std::abort();
    for (int i = 0; i < schedule.moreEquityEntryCount(); ++i) {
        if (!inRange(schedule.moreEquityEntry(i)))
            std::abort();
    }
    // The whole text as one cell: read or refused, never out of range.
    double amount = 0.0;
    if (Sch3ExtraShares::readAmount(
            QString::fromUtf8(reinterpret_cast<const char *>(data + 1), int(size - 1)), amount)
        && !isAmountInRange(amount))
        std::abort();
    return 0;
}
