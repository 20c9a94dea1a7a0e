#include "CFloatField.h"

#include "CPercentField.h"
#include "CRateField.h"
#include "MathUtils.h"
#include "MyDataStream.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <limits>

TEST(CFloatField, a_text_is_taken_only_as_a_number_within_the_amount_range)
{
    const struct
    {
        const char *text;
        bool taken;
        double value;
    } cases[] = {
        {"52000.25", true, 52000.25},
        {" -75 ", true, -75.0},
        {"999999999999.99", true, 999999999999.99},
        {"1000000000000", false, 0.0},
        {"12345678901234567890", false, 0.0},
        {"1e308", false, 0.0},
        {"inf", false, 0.0},
        {"nan", false, 0.0},
        {"12a", false, 0.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        CFloatField field {FieldOptions().defaultValue(7.0)};
        EXPECT_EQ(field.readFromString(CString(c.text)), c.taken);
        EXPECT_EQ(field.value, c.taken ? c.value : 7.0);
    }
}

TEST(CFloatField, an_infinity_or_nan_set_is_stored_as_zero)
{
    CFloatField field {FieldOptions().defaultValue(5.0)};
    field = std::numeric_limits<double>::infinity();
    EXPECT_EQ(field.value, 0.0);
    field = 12.5;
    field = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(field.value, 0.0);
    field = -1e15; // a calculated total is kept as it is; validation names it
    EXPECT_EQ(field.value, -1e15);
}

// A saved amount reads back, and its text reads, as the page showed it: halves go by the decimal
// the amount stands for, not by its binary neighbour (1.005 and 43,800.655 are held a hair below
// the half).
TEST(CFloatField, a_saved_amount_and_its_text_are_rounded_as_it_was_shown)
{
    const struct
    {
        double value;
        int decimals;
        double saved;
        const char *text;
    } cases[] = {
        {1.005, 2, 1.01, "1.01"},
        {-1.005, 2, -1.01, "-1.01"},
        {43800.655, 2, 43800.66, "43800.66"},
        {10809.755, 2, 10809.76, "10809.76"},
        {10809.754, 2, 10809.75, "10809.75"},
        {-0.004, 2, 0.0, "0.00"},
        {0.1234565, 6, 0.123457, "0.123457"},
        {12.5, 0, 13.0, "13"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        CFloatField field {FieldOptions().defaultValue(c.value)};
        field.setNDecimalsToSave(c.decimals);
        EXPECT_EQ(field.toString().toQString(), QString::fromLatin1(c.text));
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            MyDataStream out(&buffer, true);
            field.Serialize(FileVersion::First, out);
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        MyDataStream in(&buffer, false);
        CFloatField read;
        read.Serialize(FileVersion::First, in);
        EXPECT_EQ(read.value, c.saved);
    }
}

// A line set by a calculation holds what the form enters: the product rounded half up to the
// cent by the decimal it stands for (2,632.3875 is 2,632.39; 1.005, held a hair below the half,
// is 1.01), an amount already in cents as it is, a field of more decimals to them. A rate is
// held as given: 0.3333 or 0.055 rounded to the cent would be a different rate.
TEST(CFloatField, a_set_amount_is_held_rounded_half_up_to_its_decimals_and_a_rate_as_given)
{
    const struct
    {
        double set;
        int decimals;
        double held;
    } cases[] = {
        {17549.25 * 0.15, 2, 2632.39},
        {46420.75 * 0.15, 2, 6963.11},
        {6963.1125 - 2952.3875, 2, 4010.73},
        {1.005, 2, 1.01},
        {-1.005, 2, -1.01},
        {-0.004, 2, 0.0},
        {0.1 + 0.2, 2, 0.3},
        {4010.72, 2, 4010.72},
        {999999999999.99, 2, 999999999999.99},
        {0.0506, 6, 0.0506},
        {0.1234565, 6, 0.123457},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.set);
        CFloatField line;
        line.setNDecimalsToSave(c.decimals);
        line = c.set;
        EXPECT_EQ(line.value, c.held);
        CFloatField copy;
        copy = line;
        EXPECT_EQ(copy.value, roundMoney(c.held));
    }
    for (double given : {0.3333, 0.055, 0.205, 200.0 / 365.0}) {
        CRateField rate;
        rate = given;
        EXPECT_EQ(rate.value, given);
        // A calculation that fills rows of amounts and rates takes the rate by its base.
        CRateField row;
        CFloatField &asLine = row;
        asLine = given;
        EXPECT_EQ(row.value, given);
        CPercentField percent;
        static_cast<CFloatField &>(percent) = given * 100.0;
        EXPECT_EQ(percent.value, given * 100.0);
    }
    CRateField rate;
    rate = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(rate.value, 0.0);
}
