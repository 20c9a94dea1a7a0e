#include "TaxData_MB_Tax.h"

#include "CMBTaxManager.h"
#include "DependantInfoStruct.h"
#include "NetfileGenObjParamStru.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double tiny = 1e-6;

// A Manitoba resident for the whole of 2023, not bankrupt, with the bracket of the income that
// the manager's table gives.
class MB428 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.setMainTaxProvince(Province::MB);
        setDays(365.0, 365.0);
        form.fld_t2203_mb_percent = 100.0;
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
        form.CalculateBeforeForeignTaxCredit();
        form.CalculateBeforeMineralExplorationTaxCredit();
        form.CalculateBeforeT1256_1();
        form.CalculateBeforeT1256_2();
        form.CalculateBeforeT1241();
        form.CalculateTax();
    }

    TaxData_MB_Tax form;
    CMBTaxManager manager;
};

TEST_F(MB428, tax_on_taxable_income_follows_the_2023_brackets)
{
    struct Case
    {
        double income, tax;
    };
    const Case cases[] = {
        {30000.0, 3240.0}, // 30,000 x 10.8 %
        // 36,842 x 10.8 % = 3,978.936, line 8 in cents: a bracket holds its upper end
        {36842.0, 3978.94},
        {50000.0, 5656.59}, // line 6 13,158 x 12.75 % = 1,677.645 -> 1,677.65; + 3,978.94
        {79625.0, 9433.77}, // line 6 42,783 x 12.75 % = 5,454.8325 -> 5,454.83; + 3,978.94
        {100000.0, 12979.02}, // line 6 20,375 x 17.4 % = 3,545.25; + 9,433.77
    };
    for (const Case &c : cases) {
        setTaxableIncome(c.income);
        form.CalculateBeforeS11();
        EXPECT_NEAR(form.fld_tax_inc_tax.value, c.tax, tiny) << c.income;
        EXPECT_NEAR(form.fld_t1_260_1.value, c.income, tiny);
    }
}

TEST_F(MB428, a_single_full_year_resident_pays_tax_less_credits_political_and_labour_credits)
{
    // Line 6: (40,000 - 36,842) x 12.75 % = 402.645 -> 402.65; line 8 3,978.94 + 402.65 =
    // 4,381.59. Credits: 15,000 basic + 3,000 CPP + 1,000 EI = 19,000; medical 2,000 - 3 % x
    // 40,000 (1,200) = 800; line 58800 19,800 x 10.8 % = 2,138.40. Tax after credits 2,243.19.
    // Political 500: 300 + 50 % x 100 = 350, leaving 1,893.19; labour-sponsored 2,500 capped at
    // 1,800, leaving 93.19.
    setTaxableIncome(40000.0);
    form.fld_F23600 = 40000.0;
    form.fld_cpp_emp = 3000.0;
    form.fld_ei = 1000.0;
    form.fld_medexpense = 2000.0;
    form.fld_6140 = 500.0;
    form.fld_6080 = 2500.0;
    calculateAll();
    EXPECT_NEAR(form.fld_base_amount.value, 15000.0, tiny);
    EXPECT_NEAR(form.fld_5876.value, 800.0, tiny);
    EXPECT_NEAR(form.fld_5880.value, 19800.0, tiny);
    EXPECT_NEAR(form.fld_6150.value, 2138.4, tiny);
    EXPECT_NEAR(form.fld_before_AMT.value, 2243.19, tiny);
    EXPECT_NEAR(form.fld_polcredit.value, 350.0, tiny);
    EXPECT_EQ(form.fld_6080.value, 1800.0);
    EXPECT_NEAR(form.fld_mb_tax.value, 93.19, tiny);
}

TEST_F(MB428, spouse_amount_is_9134_less_the_spouse_net_income)
{
    form.m_fromT1.hasSpouse = true;
    form.fld_bclaimspouseamount.value = 1;
    const struct
    {
        double spouseIncome, amount;
    } cases[] = {{0.0, 9134.0}, {2000.0, 7134.0}, {9134.0, 0.0}, {12000.0, 0.0}};
    for (const auto &c : cases) {
        form.fld_Spouse236FromT1 = c.spouseIncome;
        form.CalculateBeforeS11();
        EXPECT_EQ(form.fld_spouse_base_amt.value, 9134.0);
        EXPECT_NEAR(form.fld_spouse_amount.value, c.amount, tiny) << c.spouseIncome;
    }
    // Without a spouse or a change of status the claim box is cleared.
    form.m_fromT1.hasSpouse = false;
    form.fld_Spouse236FromT1 = 0.0;
    form.CalculateBeforeS11();
    EXPECT_EQ(form.fld_bclaimspouseamount.value, 0);
    EXPECT_EQ(form.fld_spouse_amount.value, 0.0);
}

TEST_F(MB428, a_return_of_100_days_prorates_the_personal_amounts)
{
    // Bankruptcy: 100 of 365 days covered, resident all year.
    setDays(365.0, 100.0);
    form.m_fromT1.hasSpouse = true;
    form.fld_bclaimspouseamount.value = 1;
    form.fld_5844.fld_ws5844_claim.value = 1;
    form.CalculateBeforeS11();
    // Each amount x 100 / 365 in cents: 15,000 -> 4,109.589..., 9,134 -> 2,502.465...,
    // 6,180 -> 1,693.150...
    EXPECT_NEAR(form.fld_base_amount.value, 4109.59, tiny);
    EXPECT_NEAR(form.fld_spouse_amount.value, 2502.47, tiny);
    EXPECT_NEAR(form.fld_disability.value, 1693.15, tiny);
}

TEST_F(MB428, a_form_without_its_day_counts_divides_by_a_whole_year)
{
    form.m_fromT1.daysInYear = 0.0;
    form.fld_ws_58600.fld_child[0] = 1000.0;
    calculateAll();
    EXPECT_NEAR(form.fld_base_amount.value, 15000.0, tiny);
    EXPECT_TRUE(std::isfinite(form.fld_5860.value));
    EXPECT_TRUE(std::isfinite(form.fld_mb_tax.value));
}

TEST_F(MB428, disability_amount_needs_the_claim_box)
{
    form.CalculateBeforeS11();
    EXPECT_EQ(form.fld_disability.value, 0.0);
    form.fld_5844.fld_ws5844_claim.value = 1;
    form.CalculateBeforeS11();
    EXPECT_EQ(form.fld_disability.value, 6180.0);
}

TEST_F(MB428, age_amount_is_3728_less_15_percent_above_27749)
{
    form.m_fromT1.ageNotUnder65 = true;
    form.m_fromT1.netIncomeForAgeAmount = 37749.0;
    form.CalculateBeforeS11();
    // 3,728 - 15 % x 10,000
    EXPECT_NEAR(form.fld_age_amount.value, 2228.0, tiny);
}

TEST_F(MB428, political_contribution_credit_follows_its_three_bands)
{
    setTaxableIncome(60000.0);
    const struct
    {
        double contributions, credit;
    } cases[] = {{0.0, 0.0},
        {400.0, 300.0},
        {750.0, 475.0},
        {2325.0, 999.95}, // 475 + 33.33 % x 1,575 = 999.9475, in cents
        {2326.0, 1000.0}};
    for (const auto &c : cases) {
        form.fld_6140 = c.contributions;
        calculateAll();
        EXPECT_NEAR(form.fld_polcredit.value, c.credit, tiny) << c.contributions;
    }
}

TEST_F(MB428, medical_threshold_is_3_percent_of_net_income_at_most_1728)
{
    form.fld_F23600 = 60000.0;
    form.fld_medexpense = 1500.0;
    form.CalculateBeforeForeignTaxCredit();
    EXPECT_NEAR(form.fld_3PcntF23600.value, 1800.0, tiny);
    EXPECT_EQ(form.fld_after_5868.value, 1728.0);
    EXPECT_EQ(form.fld_before_5872.value, 0.0);
}

TEST_F(MB428, credit_lines_of_part_c_are_capped)
{
    form.fld_b4_T2036 = 200000.0;
    form.fld_60830 = 30000.0;
    form.fld_60850 = 150000.0;
    form.CalculateBeforeMineralExplorationTaxCredit();
    form.CalculateBeforeT1256_1();
    form.CalculateBeforeT1256_2();
    EXPECT_EQ(form.fld_60830.value, 27000.0);
    EXPECT_EQ(form.fld_60850.value, 120000.0);
    // 200,000 - 27,000 - 120,000
    EXPECT_EQ(form.fld_b4_60860.value, 53000.0);
}

TEST_F(MB428, lines_for_residents_only_are_zero_when_manitoba_is_not_the_main_province)
{
    form.setMainTaxProvince(Province::ON);
    setTaxableIncome(50000.0);
    for (CFloatField *line :
        {&form.fld_5830, &form.fld_5845, &form.fld_5839, &form.fld_5841, &form.fld_pension_inc})
        *line = 500.0;
    form.fld_ws58330.fld_child[0] = 3000.0;
    form.fld_ws_6152.SetDividends(1000.0, 1000.0);
    calculateAll();
    for (const CFloatField *line : {&form.fld_5830,
             &form.fld_5845,
             &form.fld_5839,
             &form.fld_5841,
             &form.fld_adoption,
             &form.fld_pension_inc,
             &form.fld_6152,
             &form.fld_t2203_line58335836,
             &form.fld_t2203_line_tmp28})
        EXPECT_EQ(line->value, 0.0);
}

TEST_F(MB428, outside_manitoba_share_takes_back_the_residents_credits)
{
    // 80 % of income in Manitoba: tax 5,000 x 80 % = 4,000; pension 1,000 x 10.8 % = 108 of which
    // 20 % (21.60) is taken back: 3,978.40.
    form.fld_t2203_mb_percent = 80.0;
    form.fld_tax_inc_tax = 5000.0;
    form.fld_pension_inc = 1000.0;
    form.CalculateBeforeForeignTaxCredit();
    // Line 58800 holds the pension amount too: 5,000 - 108 = 4,892 before the share.
    EXPECT_NEAR(form.fld_t2203_mb_54.value, 4892.0 * 0.8, tiny);
    EXPECT_NEAR(form.fld_t2203_line_tmp28.value, 21.6, tiny);
    EXPECT_NEAR(form.fld_before_6140.value, 4892.0 * 0.8 - 21.6, tiny);
}

TEST_F(MB428, dependant_choices_are_checked_for_repeats_and_qualification)
{
    DependantInfoStruct deps;
    deps.AllocData(4);
    const struct
    {
        int year, infirm, relation;
    } rows[] = {{1950, 1, 1}, {2006, 1, 1}, {1958, 0, 3}, {1959, 0, 3}};
    for (int i = 0; i < 4; ++i) {
        deps.GetAt(i)->setFirstName("Dep");
        deps.GetAt(i)->m_dob = QDate(rows[i].year, 1, 1);
        deps.GetAt(i)->m_nInfirm = rows[i].infirm;
        deps.GetAt(i)->m_nRelationship = rows[i].relation;
    }
    form.SetDepInfo(&deps);

    struct Case
    {
        int infirm[3];
        int caregivers[3];
        std::list<CString> messages;
    };
    const CString infirmRepeat(
        "Same dependants were selected for field 58200 (Infirm dependant amount).");
    const CString both("Field 58200 and 58400 cannot claim same dependant.");
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {}},
        // dependant 2 is 17 in 2023: the message names the choice, not the dependant
        {{1, 2, 1},
            {0, 0, 0},
            {infirmRepeat,
                CString("Dependant 2 for field 58200/58175 is not qualified for infirm dependant "
                        "amount.")}},
        // a parent of 65 qualifies for the caregiver amount without an infirmity; of 64 not
        {{0, 0, 0},
            {3, 4, 0},
            {CString("Dependant 2 for field 58400 is not qualified for the caregiver amount.")}},
        {{1, 0, 0}, {0, 1, 0}, {both}},
        // numbers outside the list name nobody
        {{99, -1, 0}, {0, 99, 0}, {}},
    };
    for (const Case &c : cases) {
        for (int i = 0; i < 3; ++i) {
            form.infirmWorksheet(i)->SetDepIndex(c.infirm[i]);
            form.caregiverWorksheet(i)->SetDepIndex(c.caregivers[i]);
        }
        std::list<CString> messages;
        EXPECT_EQ(form.Validate(0, messages), int(c.messages.size()));
        EXPECT_EQ(messages, c.messages);
    }

    form.infirmWorksheet(0)->SetDepIndex(0);
    form.caregiverWorksheet(1)->SetDepIndex(0);
    form.fld_5830 = 500.0;
    form.fld_5845 = 500.0;
    std::list<CString> messages;
    EXPECT_EQ(form.Validate(0, messages), 1);
    EXPECT_EQ(messages,
        std::list<CString> {CString("Field 58315 and 58316 cannot be claimed at the same time.")});
}

TEST_F(MB428, barcode_items_come_in_the_form_order)
{
    double value = 1.0;
    for (CFloatField *line : {&form.fld_infirmdep_amount,
             &form.fld_5839,
             &form.fld_5841,
             &form.fld_adoption,
             &form.fld_caregiver,
             &form.fld_disability,
             &form.fld_disability_transfer,
             &form.fld_5860,
             &form.fld_spouse_transfer,
             &form.fld_6147,
             &form.fld_5872,
             &form.fld_6150,
             &form.fld_6140,
             &form.fld_6080,
             &form.fld_60830,
             &form.fld_60850,
             &form.fld_60860,
             &form.fld_60920})
        *line = value++;
    CString text;
    NetfileGenObjParamStru param;
    param.m_nMode = NetfileGenObjParamStru::ModeText;
    param.m_pText = &text;
    form.WriteNetfile(0, param);
    EXPECT_EQ(text,
        CString("56860 1\n58325 2\n58326 3\n58330 4\n56870 5\n56880 6\n56890 7\n56900 8\n"
                "56910 9\n61470 10\n56920 11\n56930 12\n61794 13\n60800 14.00\n60830 15.00\n"
                "60850 16.00\n60860 17.00\n60920 18.00\n"));
}

TEST_F(MB428, the_record_keeps_every_line_and_worksheet)
{
    EXPECT_EQ(form.fields().size(), 103u);
    EXPECT_EQ(form.worksheets().size(), 18u);
}

} // namespace
