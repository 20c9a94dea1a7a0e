#include "TaxData_BC_Tax.h"

#include "CBCTaxManager.h"
#include "NetfileGenObjParamStru.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr double tiny = 1e-6;

// A British Columbia resident for the whole of 2023, with the bracket of the income that the
// manager's table gives.
class BC428 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.setMainTaxProvince(Province::BC);
        setDays(365.0, 365.0);
        form.fld_t2203_bc_percent = 100.0;
        manager.initTaxStairs();
    }

    void setDays(double resident, double period)
    {
        form.m_fromT1.daysInYear = 365.0;
        form.m_fromT1.residenceDays = resident;
        form.m_fromT1.periodDays = period;
        form.m_fromT1.residentPeriodDays = std::min(resident, period);
    }

    void setTaxableIncome(double income)
    {
        form.fld_t1_260 = income;
        double threshold = 0.0, rate = 0.0, taxBelow = 0.0;
        manager.m_taxStairs.CalcAlgoForSetFieldsToCalcTax(income, threshold, rate, taxBelow);
        form.fld_basic_inc = threshold;
        form.fld_rate = rate;
        form.fld_base_tax = taxBelow;
    }

    void calculateAll()
    {
        form.CalculateBeforeS11();
        form.CalculateLine41();
        form.CalculateLine47();
        form.CalculateLine62();
        form.CalculateLine64();
    }

    TaxData_BC_Tax form;
    CBCTaxManager manager;
};

TEST_F(BC428, tax_on_taxable_income_follows_the_2023_brackets)
{
    struct Case
    {
        double income, tax;
    };
    // Each product of the rate is entered in cents before the tax below is added.
    const Case cases[] = {
        // 45,654 x 5.06 % = 2,310.0924: a bracket holds its upper end
        {45654.0, 2310.09},
        {50000.0, 2644.73}, // 2,310.09 + 4,346 x 7.7 % (334.642, entered as 334.64)
        {100000.0, 6738.05}, // 5,825.60 + 8,690 x 10.5 % (912.45)
        {150000.0, 13343.61}, // 10,006.56 + 22,701 x 14.7 % (3,337.047, entered as 3,337.05)
        {250000.0, 30012.47}, // 28,109.25 + 9,284 x 20.5 % (1,903.22)
    };
    for (const Case &c : cases) {
        setTaxableIncome(c.income);
        form.CalculateBeforeS11();
        EXPECT_NEAR(form.fld_total_tax.value, c.tax, tiny) << c.income;
        EXPECT_NEAR(form.fld_t1_260_again.value, c.income, tiny);
    }
}

TEST_F(BC428, basic_personal_amount_follows_the_days_of_the_return)
{
    form.CalculateBeforeS11();
    EXPECT_NEAR(form.fld_base_amount.value, 11981.0, tiny);
    setDays(365.0, 200.0);
    form.CalculateBeforeS11();
    // 11,981 / 365 x 200 = 6,564.9315, entered as 6,564.93
    EXPECT_NEAR(form.fld_base_amount.value, 6564.93, tiny);
    // A form not yet given its days divides by a whole year, never by zero.
    form.m_fromT1.daysInYear = 0.0;
    form.m_fromT1.residentPeriodDays = 365.0;
    form.CalculateBeforeS11();
    EXPECT_NEAR(form.fld_base_amount.value, 11981.0, tiny);
}

TEST_F(BC428, spouse_amount_is_at_most_10259_less_nothing_for_a_spouse_without_income)
{
    form.m_fromT1.hasSpouse = true;
    form.fld_bclaimspouseamount.value = 1;
    struct Case
    {
        double spouseIncome, amount;
    };
    const Case cases[] = {
        {0.0, 10259.0}, // the lesser of 11,285 and 10,259
        {2000.0, 9285.0}, // 11,285 - 2,000
        {12000.0, 0.0}, // above 11,285
    };
    for (const Case &c : cases) {
        form.fld_Spouse236FromT1 = c.spouseIncome;
        form.CalculateBeforeS11();
        EXPECT_NEAR(form.fld_spouse_amount.value, c.amount, tiny) << c.spouseIncome;
    }
    // Without a spouse the claim is dropped.
    form.m_fromT1.hasSpouse = false;
    form.fld_Spouse236FromT1 = 0.0;
    form.CalculateBeforeS11();
    EXPECT_EQ(form.fld_spouse_amount.value, 0.0);
    EXPECT_FALSE(form.fld_bclaimspouseamount.IsChecked());
}

TEST_F(BC428, disability_amount_needs_the_claim_switch)
{
    form.fld_5844.fld_ws5844_claim.value = 0;
    form.CalculateBeforeS11();
    EXPECT_EQ(form.fld_disability.value, 0.0);
    form.fld_5844.fld_ws5844_claim.value = 1;
    form.CalculateBeforeS11();
    // 8,986 and no supplement for an adult.
    EXPECT_NEAR(form.fld_disability.value, 8986.0, tiny);
}

TEST_F(BC428, medical_expense_threshold_is_3_percent_of_net_income_at_most_2491)
{
    form.fld_F23600 = 100000.0;
    form.fld_medexpense = 3000.0;
    calculateAll();
    EXPECT_NEAR(form.fld_3PcntF23600.value, 3000.0, tiny);
    EXPECT_NEAR(form.fld_after_5868.value, 2491.0, tiny);
    EXPECT_NEAR(form.fld_5876.value, 509.0, tiny);
    form.fld_F23600 = 50000.0;
    calculateAll();
    EXPECT_NEAR(form.fld_after_5868.value, 1500.0, tiny);
    EXPECT_NEAR(form.fld_5876.value, 1500.0, tiny);
}

TEST_F(BC428, political_contribution_credit_by_bracket)
{
    struct Case
    {
        double contributions, credit;
    };
    const Case cases[] = {
        {50.0, 37.5}, // 75 %
        {100.0, 75.0},
        {300.0, 175.0}, // 75 + 200 x 50 %
        {550.0, 300.0}, // 75 + 450 x 50 %
        {1000.0, 449.99}, // 300 + 450 x 33.33 % (149.985, entered as 149.99 half up)
        {1150.0, 499.98}, // 300 + 600 x 33.33 %
        {1200.0, 500.0}, // the cap
        {-40.0, 0.0}, // a negative entry counts as none
    };
    setTaxableIncome(100000.0);
    for (const Case &c : cases) {
        form.fld_6040 = c.contributions;
        calculateAll();
        EXPECT_NEAR(form.fld_polcredit.value, c.credit, tiny) << c.contributions;
    }

    // The chart's rate is a rate, not a line in cents: 33.33 %, not 33 %.
    form.fld_6040 = 1000.0;
    calculateAll();
    EXPECT_DOUBLE_EQ(form.m_polRate.value, 0.3333);
}

TEST_F(BC428, donation_credit_takes_the_top_rate_on_gifts_from_income_above_240716)
{
    struct Case
    {
        double gifts, taxableIncome, credit;
    };
    const Case cases[] = {
        {1000.0, 100000.0, 144.52}, // 200 x 5.06 % + 800 x 16.8 %
        {1000.0, 250000.0, 174.12}, // 10.12 + 800 x 20.5 % (9,284 above 240,716)
        {1000.0, 241016.0, 155.62}, // 10.12 + 300 x 20.5 % + 500 x 16.8 %
        {150.0, 100000.0, 7.59}, // 150 x 5.06 %
    };
    for (const Case &c : cases) {
        form.fld_Line16FromS9 = c.gifts;
        form.fld_t1_260 = c.taxableIncome;
        form.CalculateDonation58969();
        EXPECT_NEAR(form.fld_5896.value, c.credit, tiny) << c.gifts << " " << c.taxableIncome;
    }
}

TEST_F(BC428, tax_reduction_ends_at_net_income_37814_and_for_an_emigrant)
{
    setTaxableIncome(30000.0);
    form.fld_NetInc4Reduction = 30000.0;
    calculateAll();
    // 521 - 3.56 % x (30,000 - 23,179) = 521 - 242.8276, entered as 242.83: 278.17
    EXPECT_NEAR(form.fld_tax_reduction.value, 278.17, tiny);
    form.fld_NetInc4Reduction = 37814.0;
    calculateAll();
    EXPECT_EQ(form.fld_tax_reduction.value, 0.0);
    form.fld_NetInc4Reduction = 30000.0;
    form.m_bEmigrant = true;
    calculateAll();
    EXPECT_EQ(form.fld_tax_reduction.value, 0.0);
}

TEST_F(BC428, a_full_year_resident_with_30000_pays_tax_less_credits_and_reduction)
{
    // Tax 30,000 x 5.06 % = 1,518; credits 11,981 x 5.06 % = 606.2386, entered as 606.24;
    // 1,518 - 606.24 = 911.76; reduction 278.17 (see above); 911.76 - 278.17 = 633.59.
    setTaxableIncome(30000.0);
    form.fld_NetInc4Reduction = 30000.0;
    form.fld_F23600 = 30000.0;
    calculateAll();
    EXPECT_NEAR(form.fld_6150.value, 606.24, tiny);
    EXPECT_NEAR(form.fld_before_AMT.value, 911.76, tiny);
    EXPECT_NEAR(form.fld_bc_tax.value, 633.59, tiny);
    // The logging credit and the mining credit come off after the reduction, never below 0.
    form.fld_logging_credit = 100.0;
    form.fld_6881 = 33.59;
    calculateAll();
    EXPECT_NEAR(form.fld_bc_tax.value, 500.0, tiny);
    form.fld_6881 = 1000.0;
    calculateAll();
    EXPECT_EQ(form.fld_bc_tax.value, 0.0);
}

TEST_F(BC428, employee_investment_credits_are_at_most_2000)
{
    setTaxableIncome(100000.0);
    form.fld_6045 = 1500.0;
    form.fld_6047 = 800.0;
    calculateAll();
    EXPECT_NEAR(form.fld_emp_inv_credit.value, 2000.0, tiny);
    form.fld_6047 = -800.0;
    calculateAll();
    EXPECT_NEAR(form.fld_emp_inv_credit.value, 1500.0, tiny);
    EXPECT_EQ(form.fld_6047.value, 0.0);
}

TEST_F(BC428, food_donation_credit_is_a_quarter_of_the_qualifying_value)
{
    form.fld_5898a = 400.0;
    calculateAll();
    EXPECT_NEAR(form.fld_5898.value, 100.0, tiny);
    // 11,981 x 5.06 % = 606.2386, entered as 606.24; + 100
    EXPECT_NEAR(form.fld_6150.value, 706.24, tiny);
}

TEST_F(BC428, another_main_province_takes_no_british_columbia_only_lines)
{
    form.setMainTaxProvince(Province::MB);
    form.fld_5845 = 3000.0;
    form.fld_pension_inc = 1000.0;
    form.fld_ws58330.fld_child[0] = 5000.0;
    form.fld_ws_6152.SetDividends(1000.0, 0.0);
    setTaxableIncome(100000.0);
    calculateAll();
    EXPECT_EQ(form.fld_adoption.value, 0.0);
    EXPECT_EQ(form.fld_5845.value, 0.0);
    EXPECT_EQ(form.fld_pension_inc.value, 0.0);
    EXPECT_EQ(form.fld_6152.value, 0.0);
    EXPECT_EQ(form.fld_t2203_line_tmp28.value, 0.0);

    form.setMainTaxProvince(Province::BC);
    calculateAll();
    EXPECT_NEAR(form.fld_adoption.value, 5000.0, tiny);
}

TEST_F(BC428, barcode_lines_carry_their_own_codes)
{
    double value = 1.0;
    for (CFloatField *line : {&form.fld_5817,
             &form.fld_adoption,
             &form.fld_disability,
             &form.fld_disability_transfer,
             &form.fld_5860,
             &form.fld_spouse_transfer,
             &form.fld_5872,
             &form.fld_5898,
             &form.fld_6150,
             &form.fld_6151,
             &form.fld_6152,
             &form.fld_6154,
             &form.fld_6040,
             &form.fld_6045,
             &form.fld_6047,
             &form.fld_6881})
        *line = value++;
    CString text;
    NetfileGenObjParamStru param;
    param.m_nMode = NetfileGenObjParamStru::ModeText;
    param.m_pText = &text;
    form.WriteNetfile(0, param);
    EXPECT_EQ(text,
        CString("58175 1\n58330 2\n56350 3\n56420 4\n57800 5\n56490 6\n57870 7\n58980 8\n"
                "57950 9\n61510 10.00\n61520 11.00\n61540 12.00\n60400 13\n60450 14.00\n"
                "60470 15.00\n68810 16.00\n"));
}

TEST_F(BC428, validation_finds_repeated_caregiver_choices_and_two_volunteer_amounts)
{
    std::list<CString> messages;
    EXPECT_EQ(form.Validate(0, messages), 0);
    // Choices 2, 0, 2, 0 repeat dependant 2 (no such dependant: no infirmity message).
    form.fld_5817_dep0.SetDepIndex(2);
    form.fld_5817_dep2.SetDepIndex(2);
    EXPECT_EQ(form.Validate(0, messages), 1);
    EXPECT_EQ(messages.front(), CString("Same dependants were claimed for field 5817."));
    messages.clear();
    form.fld_5817_dep0.SetDepIndex(303);
    form.fld_5817_dep2.SetDepIndex(0);
    form.fld_5830 = 3000.0;
    form.fld_5845 = 3000.0;
    EXPECT_EQ(form.Validate(0, messages), 1);
    EXPECT_EQ(
        messages.front(), CString("Field 58315 and 58316 cannot be claimed at the same time."));
}

TEST_F(BC428, the_record_keeps_every_line_and_worksheet)
{
    EXPECT_EQ(form.fields().size(), 104u);
    EXPECT_EQ(form.worksheets().size(), 17u);
}

} // namespace
