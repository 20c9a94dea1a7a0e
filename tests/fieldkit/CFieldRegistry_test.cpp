#include "CFieldRegistry.h"

#include "CFloatField.h"
#include "CIntField.h"

#include <gtest/gtest.h>

#include <string>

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

} // namespace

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
