#include "CTaxData_Form.h"

#include "BaseTaxPage.h"
#include "FieldRow.h"
#include "FieldRows.h"
#include "FormRecord.h"
#include "HeldFields.h"
#include "MyDataStream.h"
#include "RegistrationPoint.h"
#include "SampleForm.h"
#include "WrittenByCalculation.h"

#include <QBuffer>
#include <QWidget>

#include <gtest/gtest.h>

#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

QByteArray store(CTaxData_Form &form, unsigned version)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer);
    EXPECT_EQ(form.Serialize(version, CString("pass"), ar), 0);
    return bytes;
}

int load(CTaxData_Form &form, QByteArray bytes, unsigned version)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    return form.Serialize(version, CString("pass"), ar);
}

void fill(SampleForm &f)
{
    f.fld_count = 3;
    // More than cents, as an imported amount may hold: the record stores it to the cent.
    f.fld_10100.value = 52000.456;
    f.fld_name = "Jean-François Tremblay, a name longer than eighteen";
    f.fld_date = QDate(2023, 7, 1);
    f.fld_rate = 0.123456;
    f.fld_kept = 40;
    f.fld_flag = 1;
    f.fld_later = 77;
    f.fld_retired = 12;
    f.ws.fld_claim = 1;
    f.ws.fld_amount = 250.5;
}

// A form of three page makers, the second of which cannot build its page.
class ThreePageForm : public SampleForm
{
public:
    explicit ThreePageForm(const char *middle)
        : m_middle(middle)
    { }

    int getUIPageMakers(std::vector<PageMaker> &makers) override
    {
        for (const char *title : {"First", m_middle, "Last"}) {
            makers.push_back({QString::fromUtf8(title), [this, title](QWidget *owner) {
                                  return std::string(title) == "Broken"
                                      ? nullptr
                                      : new BaseTaxPage(title, this, owner);
                              }});
        }
        return static_cast<int>(makers.size());
    }

private:
    const char *m_middle;
};

// A block of lines a form holds in a base, as the statements hold their business use of home.
struct NightsBlock
{
    HeldFields held;
    CFloatField nights {&held, "fld_nights", TypedHold::upTo(Counted::Nights, 15.0)};
};

// A count declared each way a form declares one: a member, a cell of a row, a line of a block
// held in a base and registered where the form stores it, and a field keyed at its registration.
class CountsForm : public CTaxData_Form, public NightsBlock
{
public:
    CountsForm()
        : CTaxData_Form(43)
    { }

    struct WeeksRow : FieldRow
    {
        using FieldRow::FieldRow;
        CFloatField weeks {this, "weeks", TypedHold::upTo(Counted::Weeks, 52.0)};
    };
    CFloatField fld_months {this, "fld_months", TypedHold::monthsOfTheYear()};
    FieldRows<WeeksRow, 2> fld_rows {this, "fld"};
    RegistrationPoint m_nightsHere {[this] {
        held.registerWith(*this);
    }};
    CFloatField fld_days {};
    RegistrationPoint m_daysHere {[this] {
        registerField(fld_days, "fld_days", TypedHold::daysOfTheYear());
    }};
    CFloatField fld_amount {this, "fld_amount"};
};

} // namespace

// Each count is held where its declaration says, once, in its range: as the person types (the
// page asks typedHoldOf) and as a file brings it (ValidateAndCorrect); an amount in none.
TEST(CTaxData_Form, holds_each_count_in_the_range_its_declaration_says)
{
    CountsForm form;
    const struct
    {
        const char *key;
        Counted counted;
        double most;
    } rows[] = {
        {"fld_months", Counted::Months, 12.0},
        {"fld_weeks_1", Counted::Weeks, 52.0},
        {"fld_weeks_2", Counted::Weeks, 52.0},
        {"fld_nights", Counted::Nights, 15.0},
        // 2023 has 365 days.
        {"fld_days", Counted::Days, 365.0},
    };
    ASSERT_EQ(form.heldTyped().size(), std::size(rows));
    for (const auto &row : rows) {
        auto *field = dynamic_cast<CFloatField *>(form.FindField(row.key));
        ASSERT_TRUE(field) << row.key;
        const TypedHold *hold = form.typedHoldOf(*field);
        ASSERT_TRUE(hold) << row.key;
        EXPECT_EQ(hold->counted(), row.counted) << row.key;
        EXPECT_EQ(hold->most(), row.most) << row.key;
        for (const double read : {-3.0, row.most + 1.0}) {
            field->value = read;
            form.ValidateAndCorrect();
            EXPECT_EQ(field->value, read < 0.0 ? 0.0 : row.most) << row.key << " read " << read;
        }
    }
    EXPECT_EQ(form.typedHoldOf(form.fld_amount), nullptr);
    form.fld_amount.value = -3.0;
    form.ValidateAndCorrect();
    EXPECT_EQ(form.fld_amount.value, -3.0);
}

TEST(CTaxData_Form, round_trips_every_field_kind_and_its_worksheets)
{
    SampleForm written;
    fill(written);
    SampleForm read;
    ASSERT_EQ(load(read, store(written, FileVersion::Current), FileVersion::Current), 0);

    EXPECT_EQ(read.fld_count.value, 3);
    EXPECT_DOUBLE_EQ(read.fld_10100.value, 52000.46); // stored to the cent
    EXPECT_EQ(read.fld_name.value, written.fld_name.value); // maximum length limits typing only
    EXPECT_EQ(read.fld_date.value, QDate(2023, 7, 1));
    EXPECT_DOUBLE_EQ(read.fld_rate.value, 0.123456); // rates are neither scaled nor cut to cents
    EXPECT_EQ(read.fld_flag.value, 1);
    EXPECT_DOUBLE_EQ(read.fld_later.value, 77);
    EXPECT_DOUBLE_EQ(read.fld_retired.value, 0.0); // outside its version range: not stored
    EXPECT_EQ(read.ws.fld_claim.value, 1);
    EXPECT_DOUBLE_EQ(read.ws.fld_amount.value, 250.5);
}

TEST(CTaxData_Form, keeps_its_auto_fill_mark_through_a_save)
{
    SampleForm written;
    written.setAutoFillMark(true);
    SampleForm read;
    ASSERT_EQ(load(read, store(written, FileVersion::Current), FileVersion::Current), 0);
    EXPECT_TRUE(read.hasAutoFillMark());
    EXPECT_FALSE(read.getKeepFlag());

    // Copying values does not make a hand-entered form look downloaded.
    SampleForm typed;
    static_cast<CTaxData_Form &>(typed) = read;
    EXPECT_FALSE(typed.hasAutoFillMark());
}

TEST(CTaxData_Form, fields_follow_their_version_gates)
{
    SampleForm written;
    fill(written);

    // A 65600-only field is absent from a 65536 record and keeps its default when read.
    SampleForm old;
    ASSERT_EQ(load(old, store(written, 65536), 65536), 0);
    EXPECT_DOUBLE_EQ(old.fld_later.value, 5.0);
    EXPECT_DOUBLE_EQ(old.fld_retired.value, 0.0);

    // The retired field is stored by the versions in its range.
    SampleForm inRange;
    ASSERT_EQ(load(inRange, store(written, 65700), 65700), 0);
    EXPECT_DOUBLE_EQ(inRange.fld_retired.value, 12);
    EXPECT_DOUBLE_EQ(inRange.fld_later.value, 77);
}

TEST(CTaxData_Form, writes_the_fixed_record_layout)
{
    // A record is an int32 byte count, the int32 flags, then each field in registration order.
    class Tiny : public CTaxData_Form
    {
    public:
        Tiny()
            : CTaxData_Form(1)
        {
            registerField(count, "fld_count");
            registerField(amount, "fld_amount");
            registerField(name, "fld_name");
            registerField(date, "fld_date");
        }
        CIntField count {FieldOptions().defaultValue(7)};
        CFloatField amount {FieldOptions().defaultValue(12.345)};
        CStringField name {FieldOptions().defaultText("Ab").maxLength(18)};
        CDateField date {FieldOptions().defaultDate(2023, 2, 1)};
    } tiny;
    tiny.setKeepFlag(true);

    EXPECT_EQ(store(tiny, FileVersion::Current).toHex(),
        QByteArray("1a000000" // 26 bytes follow
                   "02000000" // flags: kept in the return
                   "07000000" // int 7
                   "3333333333b32840" // 12.35 (rounded to the cent)
                   "020000004162" // "Ab"
                   "39b03401")); // 20230201
}

TEST(CTaxData_Form, a_damaged_record_is_reported_and_never_misread)
{
    SampleForm written;
    fill(written);
    const QByteArray good = store(written, FileVersion::Current);

    const QByteArray cases[] = {
        good.left(good.size() - 3), // truncated
        QByteArray::fromHex("ffffff7f") + good.mid(4), // absurd length
        QByteArray::fromHex("04000000") + good.mid(4), // length shorter than the fields
        QByteArray(3, '\0'), // not even a length
    };
    for (const QByteArray &bytes : cases) {
        SampleForm read;
        EXPECT_EQ(load(read, bytes, FileVersion::Current), -1);
    }
}

TEST(CTaxData_Form, assignment_copies_values_and_keeps_identity)
{
    SampleForm a;
    fill(a);
    a.setMainTaxProvince(9);
    SampleForm b;
    b.setMainTaxProvince(14);
    b.setCoupledReturn(true);
    EXPECT_TRUE(b != a);

    static_cast<CTaxData_Form &>(b) = a;
    EXPECT_FALSE(b != a);
    EXPECT_DOUBLE_EQ(b.ws.fld_amount.value, 250.5);
    EXPECT_EQ(b.getMainTaxProvince(), 14);
    EXPECT_TRUE(b.isCoupledReturn());

    // Amounts differ only from 0.009 on.
    b.fld_10100 = a.fld_10100.value + 0.005;
    EXPECT_FALSE(b != a);
    b.fld_10100 = a.fld_10100.value + 0.01;
    EXPECT_TRUE(b != a);
}

TEST(CTaxData_Form, new_year_roll_over_resets_only_ordinary_amounts)
{
    SampleForm f;
    fill(f);
    f.ChangeToNewYearData(true);
    EXPECT_DOUBLE_EQ(f.fld_10100.value, 52000.456);

    f.ChangeToNewYearData(false);
    EXPECT_DOUBLE_EQ(f.fld_10100.value, 0.0);
    EXPECT_DOUBLE_EQ(f.fld_later.value, 5.0); // back to its default, not to 0
    EXPECT_DOUBLE_EQ(f.ws.fld_amount.value, 0.0);
    EXPECT_DOUBLE_EQ(f.fld_kept.value, 40); // attribute 1 is carried
    EXPECT_DOUBLE_EQ(f.fld_rate.value, 0.123456); // rates are carried
    EXPECT_EQ(f.fld_count.value, 3);
    EXPECT_EQ(f.fld_flag.value, 1);
    EXPECT_EQ(f.fld_date.value, QDate(2023, 7, 1));
    EXPECT_FALSE(f.fld_name.value.IsEmpty());
}

TEST(CTaxData_Form, finds_fields_by_key_former_key_and_worksheet_key)
{
    SampleForm f;
    EXPECT_EQ(f.FindField("fld_10100"), &f.fld_10100);
    EXPECT_EQ(f.FindField("fld_101"), &f.fld_10100);
    EXPECT_EQ(f.FindField("fld_ws_sample_fld_amount"), &f.ws.fld_amount);
    EXPECT_EQ(f.FindField("fld_ws_sample_"), nullptr);
    EXPECT_EQ(f.FindField("fld_nothing"), nullptr);
    EXPECT_EQ(f.fld_10100.GetCode(), 10100);
    EXPECT_EQ(f.GetFormType(), 42);
}

TEST(CTaxData_Form, validate_and_correct_repairs_impossible_values)
{
    SampleForm f;
    f.fld_10100 = std::numeric_limits<double>::quiet_NaN();
    f.fld_count = -5;
    f.ws.fld_amount = std::numeric_limits<double>::infinity();
    f.ValidateAndCorrect();
    EXPECT_EQ(f.fld_10100.value, 0.0);
    EXPECT_EQ(f.fld_count.value, -1);
    EXPECT_EQ(f.ws.fld_amount.value, 0.0);
}

TEST(CTaxData_Form, builds_the_pages_of_its_makers_at_once_in_order_or_none_when_one_fails)
{
    ThreePageForm form("Middle");
    QWidget owner;
    std::list<BaseTaxPage *> pages;
    ASSERT_EQ(form.getUIPages(pages, &owner), 1);
    std::vector<std::unique_ptr<BaseTaxPage>> owned(pages.begin(), pages.end());
    ASSERT_EQ(owned.size(), 3u);
    EXPECT_EQ(owned[0]->getTitle(), "First");
    EXPECT_EQ(owned[1]->getTitle(), "Middle");
    EXPECT_EQ(owned[2]->getTitle(), "Last");
    for (const auto &page : owned) {
        EXPECT_EQ(page->getFormData(), &form);
        EXPECT_EQ(page->getOwner(), &owner);
    }

    // A page that fails to build takes the pages of its call with it, and only those: a gap
    // would put the later pages under the wrong tabs.
    ThreePageForm broken("Broken");
    std::list<BaseTaxPage *> kept {owned[0].get()};
    EXPECT_EQ(broken.getUIPages(kept, &owner), 0);
    EXPECT_EQ(kept, std::list<BaseTaxPage *> {owned[0].get()});

    // A form without makers has no pages.
    SampleForm plain;
    std::list<BaseTaxPage *> none;
    EXPECT_EQ(plain.getUIPages(none, &owner), 1);
    EXPECT_TRUE(none.empty());
}

namespace {

// The sample form with a line the calculation writes as well as the person.
class WrittenForm : public SampleForm
{
public:
    WrittenForm() { registerField(fld_total, "fld_total"); }

    WrittenByCalculation<CFloatField> fld_total {};
};

std::vector<std::string> typedKeys(const CTaxData_Form &form)
{
    std::vector<std::string> keys;
    for (const CField *field : form.fields()) {
        if (field->typedByPerson())
            keys.push_back(field->GetKey());
    }
    for (const CWSBaseData *ws : form.worksheets()) {
        for (const CField *field : ws->registry().fields()) {
            if (field->typedByPerson())
                keys.push_back(ws->GetName() + "_" + field->GetKey());
        }
    }
    return keys;
}

} // namespace

// The person's marks come back with the record, on the form's fields and its worksheet's alike,
// and a copy of the record holds them too. A field the version does not store keeps no mark,
// and the marks after it keep their places. A record nobody typed on, or one of a version before
// the marks, stores the bytes it always did, and reads back with no marks recorded.
TEST(CTaxData_Form, keeps_the_persons_marks_through_a_save_and_a_copy)
{
    SampleForm written;
    fill(written);
    const QByteArray untouched = store(written, FileVersion::Current);
    EXPECT_EQ(untouched, store(written, FileVersion::V66087));

    for (CField *field : {static_cast<CField *>(&written.fld_10100),
             static_cast<CField *>(&written.fld_retired),
             static_cast<CField *>(&written.fld_flag),
             static_cast<CField *>(&written.ws.fld_amount)})
        written.markTypedByPerson(*field);
    const std::vector<std::string> stored {"fld_10100", "fld_flag", "fld_ws_sample_fld_amount"};

    SampleForm read;
    ASSERT_EQ(load(read, store(written, FileVersion::Current), FileVersion::Current), 0);
    EXPECT_TRUE(read.typedMarksRecorded());
    EXPECT_EQ(typedKeys(read), stored);
    EXPECT_DOUBLE_EQ(read.ws.fld_amount.value, 250.5);

    SampleForm copy;
    static_cast<CTaxData_Form &>(copy) = read;
    EXPECT_EQ(typedKeys(copy), stored);

    SampleForm older;
    const QByteArray olderBytes = store(written, FileVersion::V66087);
    EXPECT_EQ(olderBytes, untouched);
    ASSERT_EQ(load(older, olderBytes, FileVersion::V66087), 0);
    EXPECT_FALSE(older.typedMarksRecorded());
    EXPECT_TRUE(typedKeys(older).empty());
}

// Marks that are no list of places among the stored fields make the record damaged: none is
// read, and nothing after it is taken for one.
TEST(CTaxData_Form, damaged_marks_make_the_record_damaged)
{
    SampleForm written;
    fill(written);
    written.markTypedByPerson(written.fld_10100);
    written.markTypedByPerson(written.fld_flag);
    // Count 2, then the places of fld_10100 (1) and fld_flag (6).
    const QByteArray good = store(written, FileVersion::Current);
    ASSERT_EQ(good.right(6).toHex(), QByteArray("020001000600"));

    const struct
    {
        const char *what;
        QByteArray tail;
    } cases[] = {
        {"no place at all", QByteArray::fromHex("0000")},
        {"the places falling", QByteArray::fromHex("020006000100")},
        {"a place twice", QByteArray::fromHex("020001000100")},
        {"a place beyond the stored fields", QByteArray::fromHex("02000100ff00")},
        {"fewer places than the count", QByteArray::fromHex("03000100")},
        {"the count cut short", QByteArray::fromHex("02")},
        {"bytes after the places", QByteArray::fromHex("02000100060000")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SampleForm read;
        EXPECT_EQ(load(read, withRecordTail(good, 6, c.tail), FileVersion::Current), -1);
    }
    SampleForm read;
    EXPECT_EQ(load(read, withRecordTail(good, 6, good.right(6)), FileVersion::Current), 0);
    EXPECT_EQ(typedKeys(read), (std::vector<std::string> {"fld_10100", "fld_flag"}));
}

// A record of a file older than the marks is answered from its values: a field its pages let the
// person type holding other than its default counts as typed; one at its default, one the
// calculation wrote and one no page lets the person type do not. Recording the marks makes them
// the record's own.
TEST(CTaxData_Form, an_older_record_is_answered_from_its_values_and_its_pages_fields)
{
    WrittenForm written;
    written.fld_10100 = 500.0;
    written.ws.fld_amount = 250.5;
    written.fld_total = 300.0;
    WrittenForm read;
    ASSERT_EQ(load(read, store(written, FileVersion::V66087), FileVersion::V66087), 0);
    ASSERT_FALSE(read.typedMarksRecorded());
    // The calculation writes its line again after the file is read.
    read.fld_total = 300.0;

    const struct
    {
        const char *what;
        std::vector<std::string_view> typable;
        bool typed;
    } cases[] = {
        {"a typable amount of the record", {"fld_count", "fld_10100"}, true},
        {"a typable amount of its worksheet", {"fld_ws_sample_fld_amount"}, true},
        {"a typable field at its default", {"fld_count", "fld_later"}, false},
        {"a typable line the calculation wrote", {"fld_total"}, false},
        {"no typable field", {}, false},
        {"a key of no field", {"fld_gone"}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read.holdsTypedValue(c.typable), c.typed);
        EXPECT_TRUE(typedKeys(read).empty());
    }

    const std::vector<std::string_view> typable {"fld_count", "fld_10100", "fld_total"};
    read.recordTypedMarks(typable);
    EXPECT_TRUE(read.typedMarksRecorded());
    EXPECT_EQ(typedKeys(read), std::vector<std::string> {"fld_10100"});
    EXPECT_TRUE(read.holdsTypedValue({}));

    // A record of this edition is answered from its marks alone.
    WrittenForm current;
    fill(current);
    const std::vector<std::string_view> typedLine {"fld_10100"};
    EXPECT_FALSE(current.holdsTypedValue(typedLine));
    current.markTypedByPerson(current.fld_name);
    EXPECT_TRUE(current.holdsTypedValue({}));
}
