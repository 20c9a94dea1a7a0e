#include "FieldOptions.h"

#include "CBoolField.h"
#include "CDateField.h"
#include "CDateTimeField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CRateField.h"
#include "CStringField.h"
#include "RuleFigure.h"
#include "WrittenByCalculation.h"

#include <QDate>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>

namespace {

// No kind of field takes its flags, code or default by position any more, nor turns a number into
// a field unasked.
static_assert(!std::is_constructible_v<CFloatField, double>);
static_assert(!std::is_constructible_v<CFloatField, double, int>);
static_assert(!std::is_constructible_v<CFloatField, bool, double, int, bool, int, int, unsigned>);
static_assert(!std::is_constructible_v<CPercentField, double, int, bool, unsigned>);
static_assert(!std::is_constructible_v<CRateField, double>);
static_assert(!std::is_constructible_v<CIntField, int>);
static_assert(!std::is_constructible_v<CIntField, int, int, int, int, unsigned>);
static_assert(!std::is_constructible_v<CBoolField, int, int>);
static_assert(!std::is_constructible_v<CStringField, const char *, int>);
static_assert(!std::is_constructible_v<CStringField, int, const char *, int, unsigned>);
static_assert(!std::is_constructible_v<CDateField, int>);
static_assert(!std::is_constructible_v<CDateField, const QDate &, bool, int, int, unsigned>);
static_assert(!std::is_constructible_v<CDateTimeField, int, int, unsigned>);

// Every option but the default, as a declaration of a retired calculated line says them.
constexpr FieldOptions kEveryOption = FieldOptions()
                                          .code(43700)
                                          .noEntry()
                                          .calculated()
                                          .attr(FieldAttr::Keep)
                                          .extra(3)
                                          .storedSince(FileVersion::V65537)
                                          .storedUntil(FileVersion::V65730);

struct KindCase
{
    const char *kind;
    std::function<std::unique_ptr<CField>(const FieldOptions &)> make;
    std::function<std::unique_ptr<CField>()> plain;
};

template <class Field>
KindCase kind(const char *name)
{
    return {name,
        [](const FieldOptions &options) { return std::make_unique<Field>(options); },
        [] {
            return std::make_unique<Field>();
        }};
}

std::vector<KindCase> everyKind()
{
    return {kind<CFloatField>("an amount"),
        kind<CPercentField>("a percentage"),
        kind<CRateField>("a rate"),
        kind<CIntField>("a whole number"),
        kind<CBoolField>("a box"),
        kind<CStringField>("a text"),
        kind<CDateField>("a date"),
        kind<CDateTimeField>("a point in time"),
        kind<WrittenByCalculation<CFloatField>>("a line the calculation writes"),
        kind<RuleFigure<CPercentField>>("a rule's figure")};
}

} // namespace

// What a field was built to be: its code, flags, attribute and the file versions that store it.
struct Built
{
    int code;
    bool entry;
    bool calc;
    ENUMTYPE_FIELD_ATTR attr;
    int extra;
    unsigned since;
    unsigned last;
};

void expectBuilt(const CField &field, const Built &built)
{
    EXPECT_EQ(field.GetCode(), built.code);
    EXPECT_EQ(field.IsEntry(), built.entry);
    EXPECT_EQ(field.IsCalc(), built.calc);
    EXPECT_EQ(field.GetAttr(), built.attr);
    EXPECT_EQ(field.GetExtra(), built.extra);
    EXPECT_FALSE(field.IsStoredIn(built.since - 1));
    EXPECT_TRUE(field.IsStoredIn(built.since));
    EXPECT_TRUE(field.IsStoredIn(built.last));
    EXPECT_FALSE(field.IsStoredIn(built.last + 1));
    EXPECT_FALSE(field.typedByPerson());
    EXPECT_TRUE(field.holdsDefault());
}

// Each kind of field takes every option it is given, and one built without options is a plain
// field: typed, no code, no attribute, stored in every version.
TEST(FieldOptions, each_kind_of_field_is_built_with_every_option_it_is_given)
{
    const Built every {
        43700, false, true, FieldAttr::Keep, 3, FileVersion::V65537, FileVersion::V65730};
    const Built plain {
        0, true, false, FieldAttr::Normal, 0, FileVersion::First, FileVersion::LastPossible};
    for (const KindCase &c : everyKind()) {
        SCOPED_TRACE(c.kind);
        expectBuilt(*c.make(kEveryOption), every);
        expectBuilt(*c.plain(), plain);
    }
}

// What a new record holds is the default each kind is given, and a reset brings it back.
TEST(FieldOptions, each_kind_holds_the_default_it_is_given_and_resets_to_it)
{
    CFloatField amount {FieldOptions().defaultValue(12.5)};
    CRateField rate {FieldOptions().defaultValue(0.333333)};
    CIntField choice {FieldOptions().defaultValue(-1)};
    CBoolField box {FieldOptions().defaultValue(1)};
    CStringField country {FieldOptions().defaultText("CAN").maxLength(3)};
    CDateField yearEnd {FieldOptions().defaultDate(2023, 12, 31)};
    CDateField noDate;

    EXPECT_DOUBLE_EQ(amount.value, 12.5);
    EXPECT_DOUBLE_EQ(rate.value, 0.333333);
    EXPECT_EQ(choice.value, -1);
    EXPECT_TRUE(box.IsChecked());
    EXPECT_EQ(country.value, CString("CAN"));
    EXPECT_EQ(country.GetMaxLength(), 3);
    EXPECT_EQ(yearEnd.value, QDate(2023, 12, 31));
    EXPECT_FALSE(noDate.IsValid());

    amount = 1.0;
    rate = 1.0;
    choice = 2;
    box = 0;
    country = "USA";
    yearEnd = QDate(2023, 6, 30);
    noDate = QDate(2023, 6, 30);
    for (CField *field : std::initializer_list<CField *> {
             &amount, &rate, &choice, &box, &country, &yearEnd, &noDate}) {
        EXPECT_FALSE(field->holdsDefault()) << field->toString().toStdString();
        field->ResetToDefault();
        EXPECT_TRUE(field->holdsDefault()) << field->toString().toStdString();
    }
    EXPECT_DOUBLE_EQ(amount.value, 12.5);
    EXPECT_EQ(yearEnd.value, QDate(2023, 12, 31));
    EXPECT_FALSE(noDate.IsValid());
}
