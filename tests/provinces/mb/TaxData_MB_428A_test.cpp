#include "TaxData_MB_428A.h"

#include "NetfileLines.h"

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr double tiny = 1e-6;

class MB428A : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.m_dDaysInYear = 365.0;
        form.m_dPeriodDays = 365.0;
        form.m_bHigherNetIncome = true;
    }

    TaxData_MB_428A form;
};

TEST_F(MB428A, a_single_parent_of_two_gets_the_amounts_less_9_percent_of_income)
{
    // Line 1 2,065; line 9 2 x 2,752 = 5,504; line 10 7,569; line 11 9 % x 30,000 = 2,700.
    form.m_iChildren0To18 = 2;
    form.fld_t1_236 = 30000.0;
    form.Calculate01();
    EXPECT_EQ(form.fld_basic_reduction.value, 2065.0);
    EXPECT_EQ(form.fld_spouse_reduction.value, 0.0);
    EXPECT_EQ(form.fld_60760.value, 2.0);
    EXPECT_EQ(form.fld_60760_credit.value, 5504.0);
    EXPECT_EQ(form.fld_beforeline236.value, 7569.0);
    EXPECT_NEAR(form.fld_b4_familyreduction.value, 2700.0, tiny);
    EXPECT_NEAR(form.fld_familyreduction.value, 4869.0, tiny);

    // A high income leaves nothing, never a negative benefit.
    form.fld_t1_236 = 200000.0;
    form.Calculate01();
    EXPECT_EQ(form.fld_familyreduction.value, 0.0);
}

TEST_F(MB428A, the_spouse_with_the_lower_income_counts_no_dependants)
{
    form.m_bHasSpouse = true;
    form.m_bHigherNetIncome = false;
    form.m_iInfirmDependants18Plus = 1;
    form.m_iChildren0To18 = 2;
    form.fld_60740_overwrite.value = 1;
    form.fld_60740 = 3.0;
    form.fld_60720 = 2.0;
    form.Calculate01();
    // The typed counts stay the person's; they give no amount and the barcode counts none.
    EXPECT_EQ(form.fld_60740.value, 3.0);
    EXPECT_EQ(form.fld_60720.value, 2.0);
    EXPECT_EQ(form.fld_60760.value, 0.0);
    EXPECT_EQ(form.fld_60720_credit.value, 0.0);
    EXPECT_EQ(form.fld_60740_credit.value, 0.0);
    EXPECT_EQ(form.fld_60760_credit.value, 0.0);
    // Line 10 is line 1 alone: 2,065.
    EXPECT_EQ(form.fld_beforeline236.value, 2065.0);
    std::map<int, double> barcode = barcodeValuesOf(form);
    EXPECT_EQ(barcode[60720], 0.0);
    EXPECT_EQ(barcode[60740], 0.0);
    EXPECT_EQ(barcode[60760], 0.0);

    // Claiming the disability amount for oneself counts that one claim: 1 x 2,752.
    form.m_bClaimsDisability = true;
    form.Calculate01();
    EXPECT_EQ(form.fld_60720.value, 2.0);
    EXPECT_EQ(form.fld_60720_credit.value, 2752.0);
    barcode = barcodeValuesOf(form);
    EXPECT_EQ(barcode[60720], 1.0);
}

TEST_F(MB428A, a_typed_count_comes_back_when_the_spouse_again_has_the_higher_income)
{
    // Line 60740's box ticked and 3 typed, net income 20,000, line 11 9 % x 20,000 = 1,800.
    // Higher: line 8 3 x 2,752 = 8,256; line 12 2,065 + 8,256 - 1,800 = 8,521.
    // Lower: line 8 0; line 12 2,065 - 1,800 = 265.
    struct Pass
    {
        bool higher;
        double line8;
        double line12;
        double barcodeCount;
    };
    const Pass passes[] = {
        {true, 8256.0, 8521.0, 3.0},
        {false, 0.0, 265.0, 0.0},
        {true, 8256.0, 8521.0, 3.0},
    };
    form.m_bHasSpouse = true;
    form.fld_t1_236 = 20000.0;
    form.fld_60740_overwrite.value = 1;
    form.fld_60740 = 3.0;
    int number = 0;
    for (const Pass &pass : passes) {
        SCOPED_TRACE(++number);
        form.m_bHigherNetIncome = pass.higher;
        form.Calculate01();
        EXPECT_EQ(form.fld_60740.value, 3.0);
        EXPECT_NEAR(form.fld_60740_credit.value, pass.line8, tiny);
        EXPECT_NEAR(form.fld_familyreduction.value, pass.line12, tiny);
        EXPECT_EQ(barcodeValuesOf(form)[60740], pass.barcodeCount);
    }
}

TEST_F(MB428A, a_typed_count_stays_only_while_its_box_is_ticked)
{
    form.m_iInfirmDependants18Plus = 1;
    form.fld_60740_overwrite.value = 1;
    form.fld_60740 = 3.0;
    form.Calculate01();
    EXPECT_EQ(form.fld_60740.value, 3.0);
    EXPECT_EQ(form.fld_60740_credit.value, 8256.0);
    form.fld_60740_overwrite.value = 0;
    form.Calculate01();
    EXPECT_EQ(form.fld_60740.value, 1.0);
    EXPECT_EQ(form.fld_60740_credit.value, 2752.0);
}

TEST_F(MB428A, a_part_year_return_prorates_every_amount_and_the_reduction)
{
    // 100 of 365 days, each line in cents: 2,065 x 100 / 365 = 565.753... -> 565.75 for oneself,
    // the spouse and the age; 2,752 x 100 / 365 = 753.972... -> 753.97 for the disability
    // transfer; total 2,451.22. Reduction 10,000 x 9 % x 100 / 365 = 246.575... -> 246.58.
    // 2,451.22 - 246.58 = 2,204.64.
    form.m_dPeriodDays = 100.0;
    form.m_dSpouseAmount = 9134.0;
    form.m_bAgeNotUnder65 = true;
    form.m_bSpouseDisabilityTransfer = true;
    form.fld_t1_236 = 10000.0;
    form.Calculate01();
    EXPECT_NEAR(form.fld_familyreduction.value, 2204.64, tiny);
}

} // namespace
