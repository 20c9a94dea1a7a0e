#include "TaxData_SK_Sch2.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A schedule of a taxpayer who may claim the spouse's amounts, the spouse 18 or older.
std::unique_ptr<TaxData_SK_Sch2> claimable()
{
    auto s2 = std::make_unique<TaxData_SK_Sch2>();
    s2->m_bCanClaimSch2 = true;
    s2->m_bSpouseAgeNotUnder18 = true;
    return s2;
}

TEST(TaxData_SK_Sch2, a_disability_amount_is_capped_by_the_spouse_age)
{
    // 10,405, and 20,810 with the supplement of a spouse under 18
    const struct
    {
        bool adult;
        double entered, kept;
    } cases[] = {{false, 25000.0, 20810.0}, {true, 25000.0, 10405.0}, {true, -5.0, 0.0}};
    for (const auto &c : cases) {
        std::unique_ptr<TaxData_SK_Sch2> holder = claimable();
        TaxData_SK_Sch2 &s2 = *holder;
        s2.m_bSpouseAgeNotUnder18 = c.adult;
        s2.fld_5907 = c.entered;
        s2.Calculate01();
        EXPECT_EQ(s2.fld_5907.value, c.kept) << c.entered;
    }
}

TEST(TaxData_SK_Sch2, the_senior_supplement_is_1421_for_a_spouse_of_65_or_more)
{
    const struct
    {
        bool senior, overwrite;
        double entered, kept;
    } cases[] = {
        {true, false, 0.0, 1421.0},
        {true, true, 1000.0, 1000.0},
        {true, true, 2000.0, 1421.0},
        {false, true, 1000.0, 0.0},
    };
    for (const auto &c : cases) {
        std::unique_ptr<TaxData_SK_Sch2> holder = claimable();
        TaxData_SK_Sch2 &s2 = *holder;
        s2.m_bSpouseAgeNotUnder65 = c.senior;
        s2.fld_overwrite_5903.value = c.overwrite ? 1 : 0;
        s2.fld_5903 = c.entered;
        s2.Calculate01();
        EXPECT_EQ(s2.fld_5903.value, c.kept) << c.entered;
    }
}

TEST(TaxData_SK_Sch2, transfers_what_the_spouse_income_leaves_unused)
{
    std::unique_ptr<TaxData_SK_Sch2> holder = claimable();
    TaxData_SK_Sch2 &s2 = *holder;
    s2.m_dSpouseAgeAmount = 2000.0;
    s2.fld_5905 = 1500.0;
    s2.fld_5901 = 6700.0;
    s2.fld_SpTaxInc = 20000.0;
    s2.fld_SpF58040 = 17661.0;
    s2.fld_SpLine24 = 1000.0;
    s2.Calculate01();
    // line 6: 2,000 + 6,700 + 1,000 (pension at most 1,000); line 12: 20,000 - 18,661
    EXPECT_EQ(s2.fld_5905.value, 1000.0);
    EXPECT_EQ(s2.fld_7.value, 9700.0);
    EXPECT_EQ(s2.fld_59120.value, 1339.0);
    EXPECT_EQ(s2.fld_result.value, 8361.0);
    std::list<CString> messages;
    s2.Warning(messages);
    EXPECT_TRUE(messages.empty());

    // The spouse's own amounts exceed the income: all of line 6 passes, with a warning.
    s2.fld_SpTaxInc = 10000.0;
    s2.Calculate01();
    EXPECT_EQ(s2.fld_59120.value, 0.0);
    EXPECT_EQ(s2.fld_result.value, 9700.0);
    s2.Warning(messages);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages.front().toQString().contains(QStringLiteral("(Saskatchewan)")));
}

TEST(TaxData_SK_Sch2, nothing_transfers_to_a_taxpayer_who_cannot_claim)
{
    TaxData_SK_Sch2 s2;
    s2.fld_5901 = 6700.0;
    s2.fld_5907 = 10405.0;
    s2.fld_result = 500.0;
    s2.Calculate01();
    EXPECT_EQ(s2.fld_5901.value, 0.0);
    EXPECT_EQ(s2.fld_5907.value, 0.0);
    EXPECT_EQ(s2.fld_result.value, 0.0);
}

} // namespace
