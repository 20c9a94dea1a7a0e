#include "NetfileGenObjParamStru.h"
#include "TaxData_NT_Tax.h"

#include <gtest/gtest.h>

namespace {

constexpr double tiny = 1e-6;

// NT428 of a resident of the territory for the whole year, calculated as the manager runs it.
class NT428 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.setMainTaxProvince(Province::NT);
        form.m_fromT1.daysInYear = 365.0;
        form.m_fromT1.residenceDays = 365.0;
        form.m_fromT1.periodDays = 365.0;
        form.m_fromT1.residentPeriodDays = 365.0;
        form.fld_t2203_nt_percent = 100.0;
    }

    void calculate()
    {
        form.CalculateBeforeS11();
        form.CalculateBeforeForeignTaxCredit();
        form.CalculateTax();
    }

    TaxData_NT_Tax form;
};

TEST_F(NT428, the_spouse_amount_is_the_basic_amount_less_the_spouse_income)
{
    form.m_fromT1.hasSpouse = true;
    form.fld_bclaimspouseamount.value = 1;
    const std::pair<double, double> cases[] = {{20000.0, 0.0}, {5000.0, 11593.0}};
    for (const auto &[income, amount] : cases) {
        form.fld_Spouse236FromT1 = income;
        calculate();
        EXPECT_NEAR(form.fld_spouse_amount.value, amount, tiny) << income;
        EXPECT_NEAR(form.m_spouseBaseAmount.value, 16593.0, tiny);
    }
    // Without a spouse the claim itself is withdrawn.
    form.m_fromT1.hasSpouse = false;
    calculate();
    EXPECT_EQ(form.fld_spouse_amount.value, 0.0);
    EXPECT_FALSE(form.fld_bclaimspouseamount.IsChecked());
}

TEST_F(NT428, medical_expenses_are_above_the_lesser_of_3_percent_and_2635)
{
    const struct
    {
        double income, threePercent, threshold;
    } cases[] = {{100000.0, 3000.0, 2635.0}, {50000.0, 1500.0, 1500.0}};
    for (const auto &c : cases) {
        form.fld_F23600 = c.income;
        form.fld_medexpense = 4000.0;
        calculate();
        EXPECT_NEAR(form.fld_3PcntF23600.value, c.threePercent, tiny);
        EXPECT_NEAR(form.fld_after_5868.value, c.threshold, tiny);
        EXPECT_NEAR(form.fld_58769.value, 4000.0 - c.threshold, tiny);
    }
}

TEST_F(NT428, the_political_credit_is_all_of_100_and_half_of_the_next_800)
{
    const std::pair<double, double> cases[]
        = {{100.0, 100.0}, {500.0, 300.0}, {1000.0, 500.0}, {-50.0, 0.0}};
    form.fld_before_T2036 = 5000.0;
    for (const auto &[contributions, credit] : cases) {
        form.fld_6255 = contributions;
        form.CalculateTax();
        EXPECT_NEAR(form.fld_polcredit.value, credit, tiny) << contributions;
    }
}

TEST_F(NT428, the_disability_amount_needs_the_worksheet_claim)
{
    calculate();
    EXPECT_EQ(form.fld_disability.value, 0.0);
    form.fld_5844.fld_ws5844_claim.value = 1;
    calculate();
    EXPECT_NEAR(form.fld_disability.value, 13456.0, tiny);
}

TEST_F(NT428, lines_8_to_66_of_a_resident_with_the_basic_amount)
{
    // 60,000: 2,851.23 + 11,674 x 8.6 % (1,003.964 -> 1,003.96) = 3,855.19, less 16,593 x 5.9 %
    // = 978.987 -> 978.99: 2,876.20
    form.fld_t1_260 = 60000.0;
    form.fld_basic_inc = 48326.0;
    form.fld_rate = 0.086;
    form.fld_base_tax = 2851.23;
    calculate();
    EXPECT_NEAR(form.fld_tax_inc_tax.value, 3855.19, tiny);
    EXPECT_NEAR(form.fld_base_amount.value, 16593.0, tiny);
    EXPECT_NEAR(form.fld_6150.value, 978.99, tiny);
    EXPECT_NEAR(form.fld_NT_tax.value, 2876.2, tiny);
    EXPECT_NEAR(form.getAmountForfld_t2036_4c(), 2876.2, tiny);
}

TEST_F(NT428, outside_the_territory_pension_dividend_and_sharing_lines_are_zero)
{
    form.setMainTaxProvince(Province::AB);
    form.fld_pension_inc = 1000.0;
    form.fld_ws_6152.SetDividends(1000.0, 0.0);
    form.fld_foreign_taxcredit = 300.0;
    calculate();
    EXPECT_EQ(form.fld_pension_inc.value, 0.0);
    EXPECT_EQ(form.fld_6152.value, 0.0);
    EXPECT_EQ(form.fld_foreign_taxcredit.value, 0.0);
    EXPECT_EQ(form.fld_t2203_line_tmp28.value, 0.0);
}

TEST_F(NT428, a_second_jurisdiction_keeps_its_share_of_the_pension_and_dividend_credits)
{
    // 60 % of the income is the territory's: line 63 is 60 % of line 61 less 40 % of the credits
    // for the pension amount (1,000 x 5.9 %). Line 8 60,000 x 5.9 % = 3,540; credits (16,593 +
    // 1,000) x 5.9 % = 1,037.987 -> 1,037.99; line 61 2,502.01, of which 60 % is 1,501.206 ->
    // 1,501.21; less 59 x 40 % = 23.60: 1,477.61.
    form.fld_t1_260 = 60000.0;
    form.fld_rate = 0.059;
    form.fld_pension_inc = 1000.0;
    form.fld_t2203_nt_percent = 60.0;
    calculate();
    EXPECT_NEAR(form.fld_before_T2036.value, 2502.01, tiny);
    EXPECT_NEAR(form.fld_t2203_nt_48.value, 1501.21, tiny);
    EXPECT_NEAR(form.fld_t2203_line_tmp28.value, 23.6, tiny);
    EXPECT_NEAR(form.fld_foreign_taxcredit_after.value, 1477.61, tiny);
}

TEST_F(NT428, writes_its_barcode_lines_in_order)
{
    CFloatField *lines[] = {&form.fld_infirmdep_amount,
        &form.fld_caregiver,
        &form.fld_disability,
        &form.fld_disability_transfer,
        &form.fld_5860,
        &form.fld_spouse_transfer,
        &form.fld_5872,
        &form.fld_6150,
        &form.fld_61510,
        &form.fld_6152,
        &form.fld_6154,
        &form.fld_6255};
    double amount = 0.0;
    for (CFloatField *line : lines)
        *line = ++amount;
    CString text;
    NetfileGenObjParamStru param;
    param.m_nMode = NetfileGenObjParamStru::ModeText;
    param.m_pText = &text;
    form.WriteNetfile(0, param);
    EXPECT_EQ(text,
        CString("56760 1\n56780 2\n56800 3\n56820 4\n57960 5\n56840 6\n58000 7\n57980 8\n"
                "61510 9.00\n61520 10.00\n61540 11.00\n62550 12\n"));
}

TEST_F(NT428, the_record_keeps_every_line_and_worksheet)
{
    EXPECT_EQ(form.fields().size(), 85u);
    EXPECT_EQ(form.worksheets().size(), 17u);
}

} // namespace
