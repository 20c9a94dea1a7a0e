#include "TaxData_NL_Sch11.h"
#include "TaxData_NL_Sch2.h"

#include <gtest/gtest.h>

namespace {

TEST(TaxData_NL_Sch11, months_count_at_60_and_200_unless_every_month_is_full_time)
{
    TaxData_NL_Sch11 s11;
    for (bool allFullTime : {true, false}) {
        s11.fld_ColB_Edu_Month = 8.0;
        s11.fld_ColC_Edu_Month = 10.0;
        s11.m_bFedBox32005 = allFullTime;
        s11.Calculate01();
        // With the box, 18 months x 200; without, 8 x 60 and 10 x 200.
        EXPECT_EQ(s11.fld_3.value, allFullTime ? 0.0 : 480.0);
        EXPECT_EQ(s11.fld_4.value, allFullTime ? 3600.0 : 2000.0);
        std::list<CString> messages;
        // Eighteen months are reported either way.
        EXPECT_EQ(s11.Validate(0, messages), 1);
    }
    s11.m_bFedBox32005 = false;
    s11.fld_ColB_Edu_Month = 15.0;
    s11.fld_ColC_Edu_Month = -2.0;
    s11.Calculate01();
    EXPECT_EQ(s11.fld_ColB_Edu_Month.value, 12.0);
    EXPECT_EQ(s11.fld_ColC_Edu_Month.value, 0.0);
}

TEST(TaxData_NL_Sch11, transfer_is_limited_to_5000_and_the_rest_carries_forward)
{
    TaxData_NL_Sch11 s11;
    s11.fld_2 = 9000.0;
    s11.fld_7 = 10000.0;
    s11.fld_8 = 10382.0;
    s11.fld_20 = 6000.0;
    s11.Calculate01();
    EXPECT_EQ(s11.fld_13.value, 0.0);
    EXPECT_EQ(s11.fld_17.value, 5000.0);
    EXPECT_EQ(s11.fld_20.value, 5000.0);
    EXPECT_EQ(s11.fld_21.value, 4000.0);
    // Held raw: less than a cent left is nothing to carry forward.
    s11.fld_21.value = 0.005;
    EXPECT_FALSE(s11.ShouldBeImported(0, Province::NL));
    s11.fld_21 = 0.01;
    EXPECT_TRUE(s11.ShouldBeImported(0, Province::NL));
    s11.fld_21 = 4000.0;
    s11.ChangeToNewYearData(false);
    EXPECT_EQ(s11.fld_1.value, 4000.0);
}

TEST(TaxData_NL_Sch2, spouse_disability_amount_depends_on_the_spouses_age)
{
    const std::pair<bool, double> cases[] = {{false, 9000.0}, {true, 7005.0}};
    for (const auto &[adult, kept] : cases) {
        TaxData_NL_Sch2 s2;
        s2.m_bCanClaimSch2 = true;
        s2.m_bSpouseAgeNotUnder18 = adult;
        s2.fld_3 = 9000.0;
        s2.Calculate01();
        EXPECT_EQ(s2.fld_3.value, kept);
        EXPECT_EQ(s2.fld_result.value, kept);
    }
}

TEST(TaxData_NL_Sch2, age_amount_follows_the_overwrite_box_and_nothing_goes_negative)
{
    TaxData_NL_Sch2 s2;
    s2.m_bCanClaimSch2 = true;
    s2.m_dSpouseAgeAmount = 4500.0;
    s2.fld_overwrite_5902.value = 1;
    s2.fld_1 = 3000.0;
    s2.Calculate01();
    EXPECT_EQ(s2.fld_1.value, 3000.0);
    s2.fld_1 = 5000.0;
    s2.Calculate01();
    EXPECT_EQ(s2.fld_1.value, 4500.0);
    s2.fld_overwrite_5902.value = 0;
    s2.fld_1 = 1000.0;
    s2.fld_SpTaxInc = 30000.0;
    s2.fld_SpF58040 = 10382.0;
    s2.Calculate01();
    EXPECT_EQ(s2.fld_1.value, 4500.0);
    EXPECT_EQ(s2.fld_59120.value, 19618.0);
    EXPECT_EQ(s2.fld_result.value, 0.0);

    std::list<CString> messages;
    s2.Warning(messages);
    EXPECT_TRUE(messages.empty());
    s2.fld_SpTaxInc = 0.0;
    s2.Calculate01();
    s2.Warning(messages);
    EXPECT_EQ(messages.size(), 1u);

    s2.m_bCanClaimSch2 = false;
    s2.fld_2 = 800.0;
    s2.Calculate01();
    EXPECT_EQ(s2.fld_2.value, 0.0);
    EXPECT_EQ(s2.fld_result.value, 0.0);
}

} // namespace
