#include "CField.h"

#include "CBoolField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "MyDataStream.h"
#include "RuleFigure.h"
#include "WrittenByCalculation.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Older = CField::OlderRelease;

// A field of each kind, brought to a state as the form and the person would leave it.
struct EntryCase
{
    const char *name;
    std::function<std::unique_ptr<CField>()> field;
    bool marksRecorded;
    Older older;
    bool personsEntry;
};

std::unique_ptr<CField> amount(double value, bool typed)
{
    auto line = std::make_unique<CFloatField>();
    *line = value;
    line->setTypedByPerson(typed);
    return line;
}

// A line the calculation wrote.
std::unique_ptr<CField> written(double wrote)
{
    auto line = std::make_unique<WrittenByCalculation<CFloatField>>();
    *line = wrote;
    return line;
}

// A box the calculation ticks only as it makes the form, read back from a file.
std::unique_ptr<CField> readBackBox(int stored, int afterwards)
{
    WrittenByCalculation<CBoolField, StoredValue::Calculations> made;
    made = stored;
    QByteArray bytes;
    {
        MyDataStream out(&bytes);
        made.Serialize(FileVersion::Current, out);
    }
    auto read = std::make_unique<WrittenByCalculation<CBoolField, StoredValue::Calculations>>();
    MyDataStream in(bytes);
    read->Serialize(FileVersion::Current, in);
    read->value = afterwards;
    return read;
}

std::unique_ptr<CField> rate(double figure, double value)
{
    auto field = std::make_unique<RuleFigure<CPercentField>>();
    *field = 13.0;
    field->tellFigure(figure);
    field->value = value;
    return field;
}

} // namespace

// Every rule that would write a field the person may type asks the field whether the person's
// entry wins: their mark, a value other than the figure a field keeps as the calculation's, or, on
// a record of a file older than the marks, a value the older release could not have written and
// this one has not written since.
TEST(CField, the_persons_entry_wins_where_they_typed_it_or_no_release_could_have_written_it)
{
    const EntryCase cases[] = {
        {"typed, in a current file",
            [] { return amount(5, true); },
            true,
            Older::CouldWriteIt,
            true},
        {"typed, the older release writing the line",
            [] { return amount(5, true); },
            false,
            Older::CouldWriteIt,
            true},
        {"unmarked, in a current file",
            [] { return amount(5, false); },
            true,
            Older::CouldNotWriteIt,
            false},
        {"unmarked, in an older file, where that release never wrote",
            [] { return amount(5, false); },
            false,
            Older::CouldNotWriteIt,
            true},
        {"unmarked, in an older file, where that release wrote",
            [] { return amount(5, false); },
            false,
            Older::CouldWriteIt,
            false},
        {"in an older file, written by this calculation since",
            [] { return written(5); },
            false,
            Older::CouldNotWriteIt,
            false},
        {"a box ticked as the form is made, read back",
            [] { return readBackBox(1, 1); },
            true,
            Older::CouldWriteIt,
            false},
        {"a box ticked as the form is made, answered otherwise by the interview",
            [] { return readBackBox(1, 0); },
            true,
            Older::CouldWriteIt,
            true},
        {"a rate at its rule's figure",
            [] { return rate(12, 12); },
            true,
            Older::CouldWriteIt,
            false},
        {"a rate other than its rule's figure",
            [] { return rate(12, 7.5); },
            true,
            Older::CouldWriteIt,
            true},
    };
    for (const EntryCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CField> field = c.field();
        EXPECT_EQ(field->personsEntryWins(c.marksRecorded, c.older), c.personsEntry);
    }
}
