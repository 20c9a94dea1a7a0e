#include "WrittenByCalculation.h"

#include "CBoolField.h"
#include "CFloatField.h"
#include "MyDataStream.h"

#include <QByteArray>

#include <gtest/gtest.h>

// Whose a line is, step by step as the calculation writes it and the person types over it: the
// person's mark decides, even where they typed the very amount the calculation wrote; the
// calculation's next write makes the line its own again, and a bound the form puts on the value
// leaves it whose it was.
TEST(WrittenByCalculation, the_persons_mark_decides_whose_the_line_is)
{
    WrittenByCalculation<CFloatField> line {};
    EXPECT_FALSE(line.holdsWhatCalculationWrote()); // nobody wrote it yet

    line = 120.0;
    EXPECT_TRUE(line.holdsWhatCalculationWrote());

    // The person types the same 120: the page's edit marks it.
    line.setTypedByPerson(true);
    EXPECT_FALSE(line.holdsWhatCalculationWrote());
    line.limitTo(100.0);
    EXPECT_TRUE(line.typedByPerson());
    EXPECT_FALSE(line.holdsWhatCalculationWrote());

    line = 90.0;
    EXPECT_FALSE(line.typedByPerson());
    EXPECT_TRUE(line.holdsWhatCalculationWrote());
    line.limitTo(80.0);
    EXPECT_TRUE(line.holdsWhatCalculationWrote());
}

// A line the calculation writes only as it makes the form comes back from the file as the
// calculation's, unless the record marks it as the person's.
TEST(WrittenByCalculation, a_stored_default_is_the_calculations_unless_marked_as_the_persons)
{
    WrittenByCalculation<CBoolField, StoredValue::Calculations> written {};
    written = 1;
    QByteArray bytes;
    {
        MyDataStream out(&bytes);
        written.Serialize(FileVersion::Current, out);
    }
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked ? "marked" : "unmarked");
        WrittenByCalculation<CBoolField, StoredValue::Calculations> read {};
        MyDataStream in(bytes);
        read.Serialize(FileVersion::Current, in);
        // The record's marks follow its fields.
        read.setTypedByPerson(marked);
        EXPECT_EQ(read.value, 1);
        EXPECT_EQ(read.holdsWhatCalculationWrote(), !marked);
    }
}
