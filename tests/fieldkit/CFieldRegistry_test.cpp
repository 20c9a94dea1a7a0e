#include "CFieldRegistry.h"

#include "CBoolField.h"
#include "CDateField.h"
#include "CDateTimeField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CRateField.h"
#include "CStringField.h"
#include "CWSBaseData.h"
#include "FieldTable.h"
#include "WrittenByCalculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Records of made-up layouts. Key lists start alike and part, as derived classes do; each test
// uses keys of its own, since the tables live for the whole program.
struct Record
{
    CFieldRegistry registry;
    CFloatField amounts[4];

    Record(std::initializer_list<const char *> keys)
    {
        int i = 0;
        for (const char *key : keys)
            registry.registerField(amounts[i++], key);
    }
};

// Declared fields, keyed by literals: the way every form and worksheet registers.
struct LiteralBase : CWSBaseData
{
    CFloatField a {this, "lit_a"};
    CFloatField b {this, "lit_b"};
};
struct LiteralPart : CWSBaseData
{
    CFloatField a {this, "lit_a"};
    CFloatField c {this, "lit_c"};
};
// LiteralBase's keys, the first from another array of the same text.
const char kOtherLitA[] = "lit_a";
struct LiteralCopy : CWSBaseData
{
    CFloatField a {this, kOtherLitA};
    CFloatField b {this, "lit_b"};
};
// A declared field keyed from a buffer the caller fills anew for each record.
struct BufferRecord : CWSBaseData
{
    CFloatField head {this, "buf_head"};
    CFloatField keyed;
    explicit BufferRecord(char (&key)[16])
        : keyed(this, key)
    { }
};

// A literal of a library: its text goes when the library is unloaded, and another library's
// literal may then sit at its address.
char s_libraryLiteral[16];
struct LibraryRecord
{
    CFieldRegistry registry;
    CFloatField head;
    CFloatField keyed;

    LibraryRecord()
    {
        registry.registerStaticKeyField(head, "unl_head");
        registry.registerStaticKeyField(keyed, s_libraryLiteral);
    }
};

// A field of every kind, each amount built with other options, so that the other flags it is
// built with leave it an amount.
struct EveryKind
{
    CFieldRegistry registry;
    CIntField count {FieldOptions().defaultValue(7)};
    CBoolField flag {FieldOptions().defaultValue(1)};
    CStringField text {FieldOptions().defaultText("text")};
    CDateField date;
    CDateTimeField stamp;
    CFloatField line {FieldOptions().code(10100)};
    CFloatField entered {FieldOptions().code(10400)};
    CFloatField retired {FieldOptions().storedUntil(FileVersion::First)};
    CFloatField flagged {FieldOptions().noEntry().calculated()};
    CPercentField percent {};
    CRateField rate {FieldOptions().defaultValue(1.0)};
    WrittenByCalculation<CFloatField> total;

    EveryKind()
    {
        int i = 0;
        for (CField *field : nonAmounts())
            registry.registerField(*field, ("kind_other_" + std::to_string(i++)).c_str());
        for (CFloatField *amount : amounts())
            registry.registerField(*amount, ("kind_amount_" + std::to_string(i++)).c_str());
    }
    std::vector<CField *> nonAmounts() { return {&count, &flag, &text, &date, &stamp}; }
    std::vector<CFloatField *> amounts()
    {
        return {&line, &entered, &retired, &flagged, &percent, &rate, &total};
    }
};

} // namespace

// Every amount, of whatever kind and however built, is told as one without a cast, and no other
// field is; the first one outside the amount range (1e12 in size, NaN and infinities) is found in
// stored order.
TEST(CFieldRegistry, the_first_amount_out_of_range_is_found_among_every_kind_of_field)
{
    EveryKind record;
    for (CField *field : record.nonAmounts())
        EXPECT_FALSE(field->holdsAmount()) << field->GetKey();
    for (CFloatField *amount : record.amounts())
        EXPECT_TRUE(amount->holdsAmount()) << amount->GetKey();
    EXPECT_EQ(record.registry.firstAmountOutOfRange(), nullptr);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    for (size_t at = 0; at < record.amounts().size(); ++at) {
        for (double outside : {1e12, -1e12, nan, -infinity}) {
            SCOPED_TRACE(testing::Message() << "amount " << at << " at " << outside);
            EveryKind other;
            other.amounts()[at]->value = outside;
            // The amounts after it, in the range or out of it, are not what is found.
            for (size_t after = at + 1; after < other.amounts().size(); ++after)
                other.amounts()[after]->value = after % 2 ? 999999999999.99 : -1.5e12;
            EXPECT_EQ(other.registry.firstAmountOutOfRange(), other.amounts()[at]);
        }
    }
    for (double inside : {999999999999.99, -999999999999.99, 0.0}) {
        EveryKind bounds;
        for (CFloatField *amount : bounds.amounts())
            amount->value = inside;
        EXPECT_EQ(bounds.registry.firstAmountOutOfRange(), nullptr) << inside;
    }
}

TEST(CFieldRegistry, records_of_one_layout_find_their_own_fields_under_shared_keys)
{
    Record first({"shr_a", "shr_b", "shr_c"});
    Record second({"shr_a", "shr_b", "shr_c"});
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(&first.amounts[i].GetKey(), &second.amounts[i].GetKey()) << i;
        EXPECT_EQ(first.registry.FindField(first.amounts[i].GetKey()), &first.amounts[i]);
        EXPECT_EQ(second.registry.FindField(first.amounts[i].GetKey()), &second.amounts[i]);
    }
    EXPECT_EQ(first.registry.FindField("shr_d"), nullptr);
}

TEST(CFieldRegistry, layouts_that_part_or_stop_early_keep_their_own_keys)
{
    // The longest first, so that the shorter ones continue in its table.
    Record derived({"prt_base", "prt_one", "prt_two"});
    Record base({"prt_base"});
    Record other({"prt_base", "prt_other", "prt_two"});
    Record again({"prt_base", "prt_one", "prt_two"});

    EXPECT_EQ(base.registry.FindField("prt_one"), nullptr);
    EXPECT_EQ(base.registry.FindField("prt_base"), &base.amounts[0]);
    EXPECT_EQ(other.registry.FindField("prt_one"), nullptr);
    EXPECT_EQ(other.registry.FindField("prt_other"), &other.amounts[1]);
    EXPECT_EQ(other.registry.FindField("prt_two"), &other.amounts[2]);
    EXPECT_EQ(other.amounts[1].GetKey(), "prt_other");
    EXPECT_EQ(again.registry.FindField("prt_one"), &again.amounts[1]);
    EXPECT_EQ(again.amounts[2].GetKey(), "prt_two");
    EXPECT_EQ(derived.amounts[1].GetKey(), "prt_one");
}

TEST(CFieldRegistry, keys_made_at_run_time_outlive_their_text)
{
    CFieldRegistry registry;
    CIntField children[3];
    for (int i = 0; i < 3; ++i)
        registry.registerField(children[i], ("run_child" + std::to_string(i + 1)).c_str());
    EXPECT_EQ(children[0].GetKey(), "run_child1");
    EXPECT_EQ(children[2].GetKey(), "run_child3");
    EXPECT_EQ(registry.FindField("run_child2"), &children[1]);
}

TEST(CFieldRegistry, a_former_key_finds_the_field_only_in_records_that_name_it)
{
    Record renamed({"old_a", "old_new"});
    renamed.registry.addFieldOldName("old_new", "old_former");
    Record plain({"old_a", "old_new"});
    EXPECT_EQ(renamed.registry.FindField("old_former"), &renamed.amounts[1]);
    EXPECT_EQ(plain.registry.FindField("old_former"), nullptr);
}

namespace {

// A record that registers the given keys and names the given former keys, as a class's
// constructor does.
struct Renamed
{
    Record record;
    Renamed(std::initializer_list<const char *> keys,
        std::initializer_list<std::pair<const char *, const char *>> formerKeys)
        : record(keys)
    {
        for (const auto &former : formerKeys)
            record.registry.addFieldOldName(former.first, former.second);
    }
    CField *find(const char *key) const { return record.registry.FindField(key); }
    CField *field(int i) { return &record.amounts[i]; }
};

} // namespace

// The former keys a record answers to are those its own class named, though records of classes
// that start alike share their keys: a record of the base class does not reach a field of the
// derived one, and classes naming other former keys (or some conditionally) keep them apart.
TEST(CFieldRegistry, a_former_key_answers_as_the_records_class_named_it)
{
    Renamed derived({"fmr_a", "fmr_b", "fmr_c"}, {{"fmr_b", "fmr_old_b"}, {"fmr_c", "fmr_old_c"}});
    // The base class names the same former keys but holds no field fmr_c.
    Renamed base({"fmr_a", "fmr_b"}, {{"fmr_b", "fmr_old_b"}, {"fmr_c", "fmr_old_c"}});
    // A class of the same keys naming other former keys, and one naming only the first of them.
    Renamed other({"fmr_a", "fmr_b", "fmr_c"}, {{"fmr_a", "fmr_old_b"}, {"fmr_c", "fmr_prior_c"}});
    Renamed fewer({"fmr_a", "fmr_b", "fmr_c"}, {{"fmr_b", "fmr_old_b"}});
    // A former key named again takes the key named last.
    Renamed twice({"fmr_a", "fmr_b", "fmr_c"}, {{"fmr_b", "fmr_old_b"}, {"fmr_c", "fmr_old_b"}});
    Renamed derivedAgain(
        {"fmr_a", "fmr_b", "fmr_c"}, {{"fmr_b", "fmr_old_b"}, {"fmr_c", "fmr_old_c"}});

    struct Case
    {
        Renamed &record;
        const char *key;
        int field; // -1: none
    } cases[] = {
        {derived, "fmr_old_b", 1},
        {derived, "fmr_old_c", 2},
        {derived, "fmr_c", 2},
        {derived, "fmr_prior_c", -1},
        {derivedAgain, "fmr_old_c", 2},
        {base, "fmr_old_b", 1},
        {base, "fmr_old_c", -1},
        {base, "fmr_c", -1},
        {other, "fmr_old_b", 0},
        {other, "fmr_prior_c", 2},
        {other, "fmr_old_c", -1},
        {fewer, "fmr_old_b", 1},
        {fewer, "fmr_old_c", -1},
        {twice, "fmr_old_b", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.record.find(c.key), c.field < 0 ? nullptr : c.record.field(c.field));
    }
    const std::map<std::string, std::string> listed(
        other.record.registry.formerKeys().begin(), other.record.registry.formerKeys().end());
    EXPECT_EQ(listed,
        (std::map<std::string, std::string> {{"fmr_old_b", "fmr_a"}, {"fmr_prior_c", "fmr_c"}}));
    EXPECT_TRUE(Record({"fmr_a"}).registry.formerKeys().empty());
}

// A former key named from a library's literal stays when the library goes, and another library's
// literal at the same address is told by its text.
TEST(CFieldRegistry, a_former_key_from_an_unloaded_library_is_kept_by_its_text)
{
    char newKey[16];
    char oldKey[16];
    std::strcpy(newKey, "ulf_b");
    std::strcpy(oldKey, "ulf_before");
    Renamed before({"ulf_a", "ulf_b"}, {{newKey, oldKey}});

    std::strcpy(newKey, "ulf_a");
    std::strcpy(oldKey, "ulf_after");
    FieldTable::forgetStaticKeys();
    Renamed after({"ulf_a", "ulf_b"}, {{newKey, oldKey}});
    std::memset(newKey, 0, sizeof newKey);
    std::memset(oldKey, 0, sizeof oldKey);

    EXPECT_EQ(before.find("ulf_before"), before.field(1));
    EXPECT_EQ(before.find("ulf_after"), nullptr);
    EXPECT_EQ(after.find("ulf_after"), after.field(0));
    EXPECT_EQ(after.find("ulf_before"), nullptr);
}

TEST(CFieldRegistry, literal_keys_share_their_table_and_part_where_the_text_differs)
{
    LiteralBase first;
    LiteralBase second;
    LiteralPart part;
    LiteralCopy copy;
    EXPECT_EQ(&first.a.GetKey(), &second.a.GetKey());
    EXPECT_EQ(&first.b.GetKey(), &second.b.GetKey());
    EXPECT_EQ(second.FindField("lit_b"), &second.b);
    EXPECT_EQ(part.c.GetKey(), "lit_c");
    EXPECT_EQ(part.FindField("lit_b"), nullptr);
    EXPECT_EQ(part.FindField("lit_c"), &part.c);
    // The same text at another address is the same key.
    EXPECT_EQ(&copy.a.GetKey(), &first.a.GetKey());
    EXPECT_EQ(&copy.b.GetKey(), &first.b.GetKey());
}

TEST(CFieldRegistry, a_key_in_a_reused_buffer_is_told_by_its_text)
{
    char key[16];
    std::strcpy(key, "buf_one");
    BufferRecord one(key);
    std::strcpy(key, "buf_two");
    BufferRecord two(key);
    EXPECT_EQ(one.keyed.GetKey(), "buf_one");
    EXPECT_EQ(two.keyed.GetKey(), "buf_two");
    EXPECT_EQ(two.FindField("buf_two"), &two.keyed);
    EXPECT_EQ(two.FindField("buf_one"), nullptr);
}

TEST(CFieldRegistry, after_an_unload_a_literal_at_a_known_address_is_told_by_its_text)
{
    std::strcpy(s_libraryLiteral, "unl_before");
    LibraryRecord before;
    ASSERT_EQ(before.keyed.GetKey(), "unl_before");

    // The library goes, and another one's literal of other text lands at the same address.
    std::strcpy(s_libraryLiteral, "unl_after");
    FieldTable::forgetStaticKeys();
    LibraryRecord after;
    EXPECT_EQ(after.keyed.GetKey(), "unl_after");
    EXPECT_EQ(after.registry.FindField("unl_after"), &after.keyed);
    EXPECT_EQ(after.registry.FindField("unl_before"), nullptr);

    // Its address is learned again: the next record shares the key.
    LibraryRecord next;
    EXPECT_EQ(&next.keyed.GetKey(), &after.keyed.GetKey());
}
