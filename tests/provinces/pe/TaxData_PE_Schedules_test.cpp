#include "CWizData_PE.h"
#include "TaxData_PE_Sch11.h"
#include "TaxData_PE_Sch2.h"

#include <gtest/gtest.h>

namespace {

constexpr double tiny = 1e-6;

// A person who may claim, with a spouse who lived on the Island.
void makeClaimable(TaxData_PE_Sch2 &s2)
{
    s2.m_bCanClaim = true;
    s2.m_bSpouseAge18 = true;
}

TEST(TaxData_PE_Sch2, adjusted_taxable_income_reduces_the_transfer)
{
    TaxData_PE_Sch2 s2;
    makeClaimable(s2);
    s2.fld_6 = 20000.0;
    s2.fld_SpF58040 = 12750.0;
    s2.fld_SpLine24 = 3000.0;
    s2.fld_SpF58560 = 0.0;
    s2.fld_4 = 5000.0;
    s2.Calculate01();
    // Line 11: 20,000 - (12,750 + 3,000) = 4,250; line 12: 5,000 - 4,250 = 750.
    EXPECT_NEAR(s2.fld_b4F59120.value, 15750.0, tiny);
    EXPECT_NEAR(s2.fld_59120.value, 4250.0, tiny);
    EXPECT_NEAR(s2.fld_result.value, 750.0, tiny);
}

TEST(TaxData_PE_Sch2, a_resident_spouse_transfers_within_the_island_limits)
{
    struct Case
    {
        bool adult;
        double typed;
        double kept;
    };
    // Under 18 the 4,019 supplement may come along: 6,890 + 4,019 = 10,909.
    const Case cases[] = {{false, 8000.0, 8000.0},
        {false, 11000.0, 10909.0},
        {true, 8000.0, 6890.0},
        {true, -5.0, 0.0}};
    for (const Case &c : cases) {
        TaxData_PE_Sch2 s2;
        makeClaimable(s2);
        s2.m_bSpouseAge18 = c.adult;
        s2.fld_5907 = c.typed;
        s2.fld_2 = 1200.0;
        s2.fld_4 = 6000.0;
        s2.Calculate01();
        EXPECT_NEAR(s2.fld_5907.value, c.kept, tiny) << c.typed;
        EXPECT_NEAR(s2.fld_2.value, 1000.0, tiny);
        EXPECT_NEAR(s2.fld_4.value, 5000.0, tiny);
    }
}

TEST(TaxData_PE_Sch2, a_spouse_of_another_province_transfers_the_federal_amounts)
{
    TaxData_PE_Sch2 s2;
    makeClaimable(s2);
    s2.fld_bSpouseNotResidentInPEI.value = 1;
    s2.m_fedAgeAmount = 8396.0;
    s2.m_fedPensionAmount = 2000.0;
    s2.m_fedDisabilityAmount = 9428.0;
    s2.m_spouseAgeAmount = 4679.0;
    s2.Calculate01();
    EXPECT_EQ(s2.fld_1.value, 8396.0);
    EXPECT_EQ(s2.fld_2.value, 2000.0);
    EXPECT_EQ(s2.fld_5907.value, 9428.0);
}

TEST(TaxData_PE_Sch2, the_typed_age_amount_stays_only_below_the_computed_one)
{
    const std::pair<double, double> cases[] = {{1000.0, 1000.0}, {4000.0, 3000.0}};
    for (const auto &[typed, kept] : cases) {
        TaxData_PE_Sch2 s2;
        makeClaimable(s2);
        s2.fld_overwrite_5902.value = 1;
        s2.fld_1 = typed;
        s2.m_spouseAgeAmount = 3000.0;
        s2.Calculate01();
        EXPECT_EQ(s2.fld_1.value, kept) << typed;
    }
}

TEST(TaxData_PE_Sch2, without_a_claim_everything_is_zero_and_a_zero_line_11_is_questioned)
{
    TaxData_PE_Sch2 s2;
    s2.fld_1 = 500.0;
    s2.fld_6 = 9000.0;
    s2.fld_result = 40.0;
    s2.Calculate01();
    EXPECT_EQ(s2.fld_1.value, 0.0);
    EXPECT_EQ(s2.fld_6.value, 0.0);
    EXPECT_EQ(s2.fld_result.value, 0.0);
    std::list<CString> messages;
    s2.Warning(messages);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front().toQString(),
        QStringLiteral(
            "Please confirm field 59120 of Provincial (Prince Edward Island) Schedule 2, "
            "Spouse Adjusted Taxable Income, is zero."));
}

TEST(TaxData_PE_Sch11, counts_months_at_the_island_rates)
{
    TaxData_PE_Sch11 s11;
    s11.fld_ColB_Edu_Month = 5.0;
    s11.fld_ColC_Edu_Month = 4.0;
    s11.m_bFedBox32005 = true;
    s11.Calculate01();
    EXPECT_EQ(s11.fld_3.value, 0.0);
    EXPECT_NEAR(s11.fld_4.value, 3600.0, tiny);

    s11.m_bFedBox32005 = false;
    s11.fld_ColB_Edu_Month = 5.0;
    s11.fld_ColC_Edu_Month = 4.0;
    s11.Calculate01();
    EXPECT_NEAR(s11.fld_3.value, 600.0, tiny);
    EXPECT_NEAR(s11.fld_4.value, 1600.0, tiny);
}

TEST(TaxData_PE_Sch11, claims_carried_amounts_first_and_limits_the_transfer)
{
    TaxData_PE_Sch11 s11;
    s11.fld_1 = 2000.0;
    s11.fld_2 = 6000.0;
    s11.fld_7 = 30000.0;
    s11.fld_8 = 26000.0;
    s11.fld_20 = 3500.0;
    s11.Calculate01();
    const std::pair<const CFloatField *, double> lines[] = {{&s11.fld_9, 4000.0},
        {&s11.fld_10, 2000.0},
        {&s11.fld_11, 2000.0},
        {&s11.fld_12, 2000.0},
        {&s11.fld_13, 4000.0},
        {&s11.fld_16, 4000.0},
        {&s11.fld_17, 5000.0},
        {&s11.fld_19, 3000.0},
        {&s11.fld_20, 3000.0},
        {&s11.fld_21, 1000.0}};
    for (const auto &[line, expected] : lines)
        EXPECT_NEAR(line->value, expected, tiny);
}

TEST(TaxData_PE_Sch11, more_than_twelve_months_gets_the_island_message)
{
    TaxData_PE_Sch11 s11;
    s11.fld_ColB_Edu_Month = 8.0;
    s11.fld_ColC_Edu_Month = 8.0;
    std::list<CString> messages;
    EXPECT_EQ(s11.Validate(0, messages), 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front().toQString(),
        QStringLiteral(
            "Total number of months for field 59160 and 59180 in Schedule 11 cannot exceed 12."));
}

TEST(CWizData_PE, a_new_interview_holds_zeros_and_negative_amounts_become_zero)
{
    CWizData_PE wizard;
    EXPECT_EQ(wizard.formId(), TaxWizard::Provincial);
    wizard.m_spouseUnusedLowIncomeReduction = -5.0;
    wizard.m_dependentChildren = -5.0;
    wizard.m_politicalContributions = 250.0;
    wizard.m_bClaimLowIncomeReduction.value = 1;
    EXPECT_EQ(wizard.Calculate02(), 0);
    EXPECT_EQ(wizard.m_spouseUnusedLowIncomeReduction.value, 0.0);
    EXPECT_EQ(wizard.m_dependentChildren.value, 0.0);
    EXPECT_EQ(wizard.m_politicalContributions.value, 250.0);
    EXPECT_EQ(wizard.m_bClaimLowIncomeReduction.value, 1);
}

} // namespace
