#include "NetfileGenObjParamStru.h"
#include "TaxData_YT_Tax.h"

#include <gtest/gtest.h>

namespace {

constexpr double tiny = 1e-6;

class YT428 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.setMainTaxProvince(Province::YT);
        form.m_iAge = 40;
        form.m_fromT1.daysInYear = 365.0;
        form.m_fromT1.periodDays = 365.0;
        form.m_fromT1.creditDays = 365.0;
    }

    TaxData_YT_Tax form;
};

TEST_F(YT428, part_a_adds_the_marginal_tax_to_the_tax_below_the_bracket)
{
    form.fld_t1_260 = 60000.0;
    form.fld_basic_inc = 53359.0;
    form.fld_rate = 0.09;
    form.fld_base_tax = 3414.98;
    form.CalculateBeforeS11();
    EXPECT_NEAR(form.fld_margin_inc.value, 6641.0, tiny);
    // 3,414.98 + 6,641 x 9 %
    EXPECT_NEAR(form.fld_tax_inc_tax.value, 4012.67, tiny);
}

TEST_F(YT428, a_single_taxpayer_claims_no_spouse_amount)
{
    form.fld_bclaimspouseamount.value = 1;
    form.fld_spouse_amount = 9000.0;
    form.CalculateBeforeS11();
    EXPECT_EQ(form.fld_bclaimspouseamount.value, 0);
    EXPECT_EQ(form.fld_spouse_amount.value, 0.0);

    form.m_fromT1.hasSpouse = true;
    form.fld_bclaimspouseamount.value = 1;
    form.fld_spouse_amount = 9000.0;
    form.CalculateBeforeS11();
    EXPECT_EQ(form.fld_spouse_amount.value, 9000.0);
    form.fld_bclaimspouseamount.value = 0;
    form.CalculateBeforeS11();
    EXPECT_EQ(form.fld_spouse_amount.value, 0.0);
}

TEST_F(YT428, political_contribution_credit_follows_the_three_steps_up_to_650)
{
    // 1,275: 475 + 33.33 % x 525 (174.9825 -> 174.98) = 649.98
    const std::pair<double, double> cases[]
        = {{400.0, 300.0}, {750.0, 475.0}, {1275.0, 649.98}, {1275.01, 650.0}, {100.0, 75.0}};
    for (const auto &[contribution, credit] : cases) {
        form.fld_63850 = contribution;
        form.CalculatePoliticalCredit();
        EXPECT_NEAR(form.fld_polcredit_cal.value, credit, tiny) << contribution;
    }
}

TEST_F(YT428, medical_threshold_is_3_percent_of_net_income_up_to_2635)
{
    const std::pair<double, double> cases[]
        = {{87833.34, 2635.0}, {200000.0, 2635.0}, {50000.0, 1500.0}};
    for (const auto &[netIncome, threshold] : cases) {
        form.fld_F23600 = netIncome;
        form.fld_medexpense = 3000.0;
        form.CalculateBeforeForeignTaxCredit();
        EXPECT_NEAR(form.fld_after_5868.value, threshold, 0.001) << netIncome;
        EXPECT_NEAR(form.fld_before_5872.value, 3000.0 - threshold, 0.001) << netIncome;
    }
}

TEST_F(YT428, credits_minimum_tax_carryover_and_donations_at_the_yukon_rates)
{
    form.fld_tax_inc_tax = 4012.67;
    form.fld_base_amount = 15000.0;
    form.fld_cpp_emp = 1000.0;
    form.fld_58326 = 500.0;
    form.fld_fromline427 = 1000.0;
    form.fld_345FromS9 = 200.0;
    form.fld_347FromS9 = 100.0;
    form.CalculateBeforeForeignTaxCredit();
    EXPECT_NEAR(form.fld_after_58480.value, 16500.0, tiny);
    // 16,500 x 6.4 %; 200 x 6.4 % + 100 x 12.8 %
    EXPECT_NEAR(form.fld_5884.value, 1056.0, tiny);
    EXPECT_NEAR(form.fld_5896.value, 25.6, tiny);
    EXPECT_NEAR(form.fld_6150.value, 1081.6, tiny);
    // 42.67 % of line 40427
    EXPECT_NEAR(form.fld_6154.value, 426.7, tiny);
    // 4,012.67 - 1,081.6 - 426.7
    EXPECT_NEAR(form.fld_before_AMT.value, 2504.37, tiny);
}

TEST_F(YT428, outside_yukon_the_yukon_only_lines_are_zero)
{
    form.setMainTaxProvince(Province::NonResident);
    form.fld_5825 = 1000.0;
    form.fld_CanEmp_Amt = 1368.0;
    form.fld_58326 = 500.0;
    form.fld_Adoption_Exp = 700.0;
    form.fld_pension_inc = 2000.0;
    form.fld_ws_6152.SetDividends(10000.0, 10000.0);
    form.CalculateBeforeForeignTaxCredit();
    for (const CFloatField *line : {&form.fld_5825,
             &form.fld_CanEmp_Amt,
             &form.fld_58326,
             &form.fld_Adoption_Exp,
             &form.fld_pension_inc,
             &form.fld_6152})
        EXPECT_EQ(line->value, 0.0);
    form.fld_after_AMT = 5000.0;
    form.fld_t2203_yt_percent = 100.0;
    form.fld_foreign_taxcredit = 300.0;
    form.fld_63810 = 2000.0;
    form.CalculateBeforeF63860();
    EXPECT_EQ(form.fld_foreign_taxcredit.value, 0.0);
    EXPECT_EQ(form.fld_AmtBITC.value, 0.0);
    EXPECT_NEAR(form.fld_b4_63860.value, 5000.0, tiny);
}

TEST_F(YT428, yukon_share_takes_off_the_part_of_the_yukon_only_credits_outside_yukon)
{
    form.fld_after_AMT = 10000.0;
    form.fld_t2203_yt_percent = 60.0;
    form.fld_5825 = 1000.0;
    form.fld_CanEmp_Amt = 1368.0;
    form.CalculateBeforeF63860();
    EXPECT_NEAR(form.fld_t2203_yt_53.value, 6000.0, tiny);
    // 2,368 x 6.4 % = 151.552 -> 151.55; 40 % of it = 60.62; 6,000 - 60.62 = 5,939.38
    EXPECT_NEAR(form.fld_t2203_line_tmp28.value, 60.62, tiny);
    EXPECT_NEAR(form.fld_after_T2036.value, 5939.38, tiny);
}

TEST_F(YT428, business_investment_credit_is_at_most_25000_a_year)
{
    form.fld_after_AMT = 40000.0;
    form.fld_t2203_yt_percent = 100.0;
    form.fld_63810 = 30000.0;
    form.CalculateBeforeF63860();
    EXPECT_NEAR(form.fld_AmtBITC.value, 25000.0, tiny);
    EXPECT_NEAR(form.fld_UnusedBITC.value, 5000.0, tiny);
    EXPECT_NEAR(form.fld_b4_63860.value, 15000.0, tiny);
}

TEST_F(YT428, carry_backs_share_the_unused_credit_in_year_order)
{
    struct Case
    {
        double requests[3];
        double kept[3];
    };
    // An unused credit of 1,000 (no tax to take it this year).
    const Case cases[] = {{{600.0, 500.0, 200.0}, {600.0, 400.0, 0.0}},
        {{-100.0, 500.0, 200.0}, {0.0, 500.0, 200.0}},
        {{1200.0, 100.0, 0.0}, {1000.0, 0.0, 0.0}},
        {{100.0, -50.0, 950.0}, {100.0, 0.0, 900.0}}};
    for (const Case &c : cases) {
        form.fld_after_AMT = 0.0;
        form.fld_t2203_yt_percent = 100.0;
        form.fld_63810 = 1000.0;
        form.fld_63811 = c.requests[0];
        form.fld_63812 = c.requests[1];
        form.fld_63813 = c.requests[2];
        form.CalculateBeforeF63860();
        ASSERT_NEAR(form.fld_UnusedBITC.value, 1000.0, tiny);
        EXPECT_NEAR(form.fld_63811.value, c.kept[0], tiny) << c.requests[0];
        EXPECT_NEAR(form.fld_63812.value, c.kept[1], tiny) << c.requests[1];
        EXPECT_NEAR(form.fld_63813.value, c.kept[2], tiny) << c.requests[2];
    }
}

TEST_F(YT428, business_investment_credit_needs_an_age_of_19)
{
    for (int age : {18, 19}) {
        form.m_iAge = age;
        form.fld_after_AMT = 5000.0;
        form.fld_t2203_yt_percent = 100.0;
        form.fld_63810 = 1000.0;
        form.fld_after_63810 = 500.0;
        form.CalculateBeforeF63860();
        const double expected = age == 18 ? 0.0 : 1500.0;
        EXPECT_EQ(form.fld_63810.value + form.fld_after_63810.value, expected) << age;
        EXPECT_EQ(form.fld_AmtBITC.value, expected) << age;
    }
}

TEST_F(YT428, first_nations_and_political_credits_lower_the_tax_not_below_zero)
{
    form.fld_b4_63860 = 1000.0;
    form.fld_63860 = 950.0;
    form.fld_63850 = 400.0;
    form.CalculateTax();
    EXPECT_NEAR(form.fld_after_63860.value, 50.0, tiny);
    EXPECT_EQ(form.fld_YT_tax.value, 0.0);
}

TEST_F(YT428, barcode_lines_in_their_order_under_the_barcode_codes)
{
    double value = 1.0;
    for (CFloatField *line : {&form.fld_5825,
             &form.fld_CanEmp_Amt,
             &form.fld_58326,
             &form.fld_Adoption_Exp,
             &form.fld_disability,
             &form.fld_5848,
             &form.fld_5860,
             &form.fld_spouse_transfer,
             &form.fld_5872,
             &form.fld_6150,
             &form.fld_6151,
             &form.fld_6152,
             &form.fld_6154,
             &form.fld_63810,
             &form.fld_63811,
             &form.fld_63812,
             &form.fld_63813,
             &form.fld_63860,
             &form.fld_63850})
        *line = value++;
    CString text;
    NetfileGenObjParamStru param;
    param.m_nMode = NetfileGenObjParamStru::ModeText;
    param.m_pText = &text;
    form.WriteNetfile(0, param);
    EXPECT_EQ(text,
        CString("58189 1\n58310 2\n58326 3\n58330 4\n59430 5\n59440 6\n59450 7\n59460 8\n"
                "59470 9\n56950 10\n61510 11.00\n61520 12.00\n61540 13.00\n63810 14.00\n"
                "63811 15.00\n63812 16.00\n63813 17.00\n63860 18.00\n63850 19\n"));
}

TEST_F(YT428, the_record_keeps_every_line_and_worksheet)
{
    EXPECT_EQ(form.fields().size(), 97u);
    EXPECT_EQ(form.worksheets().size(), 11u);
    std::list<CString> messages;
    EXPECT_EQ(form.Validate(0, messages), 0);
    EXPECT_TRUE(messages.empty());
}

} // namespace
