#include "TaxData_ON_Tax.h"

#include "COntarioTaxManager.h"
#include "DependantInfoStruct.h"
#include "FormRecord.h"
#include "NetfileGenObjParamStru.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double tiny = 1e-6;

// An Ontario resident for the whole of 2023, not bankrupt, with the bracket of the income that
// the manager's table gives.
class ON428 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.setMainTaxProvince(Province::ON);
        for (double *days : {&form.m_fromT1.daysInYear,
                 &form.m_fromT1.residenceDays,
                 &form.m_fromT1.periodDays,
                 &form.m_fromT1.creditDays})
            *days = 365.0;
        form.m_bFullYearResident = true;
        form.fld_t2203_on_percent = 100.0;
        manager.initTaxStairs();
    }

    void setTaxableIncome(double income)
    {
        form.fld_t1_260 = income;
        double threshold = 0.0, rate = 0.0, taxBelow = 0.0;
        manager.m_taxStairs.CalcAlgoForSetFieldsToCalcTax(income, threshold, rate, taxBelow);
        form.fld_base_inc = threshold;
        form.fld_tax_rate = rate;
        form.fld_base_tax = taxBelow;
    }

    // Line 61 as the tax on taxable income with no credits at all.
    void runToLine81(double line8)
    {
        form.fld_tax_inc_tax = line8;
        form.CalculateLine81(true);
        form.CalculateLine81(false);
    }

    TaxData_ON_Tax form;
    COntarioTaxManager manager;
};

TEST_F(ON428, tax_on_taxable_income_follows_the_2023_brackets)
{
    struct Case
    {
        double income, line4, line6, line8;
    };
    // line 4 = income - threshold; line 6 = line 4 x rate, in cents; line 8 = line 6 + tax below.
    const Case cases[] = {
        // 10,769 x 9.15 % = 985.3635, entered as 985.36; + 2,486.17 = 3,471.53
        {60000.0, 10769.0, 985.36, 3471.53},
        // an income equal to the threshold stays in the lowest bracket: 49,231 x 5.05 %
        // = 2,486.1655, entered as 2,486.17
        {49231.0, 49231.0, 2486.17, 2486.17},
        // one cent into the second bracket: 0.01 x 9.15 % = 0.000915 is no cent; + 2,486.17
        {49231.01, 0.01, 0.0, 2486.17},
        // 1,537 x 11.16 % = 171.5292, entered as 171.53; + 6,990.89 = 7,162.42
        {100000.0, 1537.0, 171.53, 7162.42},
        // 30,000 x 13.16 % = 3,948; + 21,254.42
        {250000.0, 30000.0, 3948.0, 25202.42},
    };
    for (const Case &c : cases) {
        setTaxableIncome(c.income);
        form.CalculateBeforeOntS11();
        EXPECT_NEAR(form.fld_margin_inc.value, c.line4, tiny) << c.income;
        EXPECT_NEAR(form.fld_margin_tax.value, c.line6, tiny) << c.income;
        EXPECT_NEAR(form.fld_tax_inc_tax.value, c.line8, tiny) << c.income;
    }
}

TEST_F(ON428, spouse_amount_is_the_base_less_the_spouse_net_income_capped_at_the_maximum)
{
    form.m_fromT1.hasSpouse = true;
    struct Case
    {
        double spouseNetIncome, amount;
    };
    // 11,082 - net income, at most 10,075, never below 0.
    const Case cases[]
        = {{0.0, 10075.0}, {1007.0, 10075.0}, {5000.0, 6082.0}, {11082.0, 0.0}, {20000.0, 0.0}};
    for (const Case &c : cases) {
        form.fld_bclaimspouseamount.value = 1;
        form.fld_Spouse236FromT1 = c.spouseNetIncome;
        form.CalculateBeforeOntS11();
        EXPECT_NEAR(form.fld_5804.value, 11865.0, tiny);
        EXPECT_NEAR(form.fld_5812.value, c.amount, tiny) << c.spouseNetIncome;
    }

    // No spouse on 31 December and no change of status: the claim is cleared.
    form.m_fromT1.hasSpouse = false;
    form.fld_bclaimspouseamount.value = 1;
    form.fld_Spouse236FromT1 = 0.0;
    form.CalculateBeforeOntS11();
    EXPECT_EQ(form.fld_bclaimspouseamount.value, 0);
    EXPECT_EQ(form.fld_5812.value, 0.0);
}

TEST_F(ON428, a_bankruptcy_period_prorates_the_basic_and_spouse_amounts)
{
    form.m_fromT1.bankrupt = true;
    form.m_fromT1.periodDays = 100.0;
    form.m_fromT1.creditDays = 100.0;
    form.m_fromT1.hasSpouse = true;
    form.fld_bclaimspouseamount.value = 1;
    form.CalculateBeforeOntS11();
    // 11,865 x 100 / 365 = 3,250.6849 is entered as 3,250.68;
    // 10,075 x 100 / 365 = 2,760.2740 as 2,760.27
    EXPECT_NEAR(form.fld_5804.value, 3250.68, tiny);
    EXPECT_NEAR(form.fld_5812.value, 2760.27, tiny);
}

TEST_F(ON428, a_form_calculated_before_the_day_counts_are_set_stores_no_infinity)
{
    TaxData_ON_Tax fresh;
    fresh.setMainTaxProvince(Province::ON);
    fresh.m_fromT1.creditDays = 365.0;
    fresh.CalculateBeforeOntS11();
    fresh.CalculateLine81(false);
    for (CField *field : fresh.fields()) {
        if (auto *amount = dynamic_cast<CFloatField *>(field)) {
            EXPECT_TRUE(std::isfinite(amount->value));
        }
    }
    EXPECT_NEAR(fresh.fld_5804.value, 11865.0, tiny);
}

TEST_F(ON428, surtax_takes_20_percent_over_5315_and_36_percent_over_6802)
{
    struct Case
    {
        double line61, first, second;
    };
    // (6,000 - 5,315) x 20 % = 137; (7,000 - 5,315) x 20 % = 337 and (7,000 - 6,802) x 36 % = 71.28
    const Case cases[] = {{5315.0, 0.0, 0.0}, {6000.0, 137.0, 0.0}, {7000.0, 337.0, 71.28}};
    for (const Case &c : cases) {
        runToLine81(c.line61);
        EXPECT_NEAR(form.fld_SurTax_1.value, c.first, tiny) << c.line61;
        EXPECT_NEAR(form.fld_SurTax_2.value, c.second, tiny) << c.line61;
        EXPECT_NEAR(form.fld_SurTax_Total.value, c.first + c.second, tiny) << c.line61;
        EXPECT_NEAR(form.fld_after_SurTax.value, c.line61 + c.first + c.second, tiny) << c.line61;
    }
}

TEST_F(ON428, tax_reduction_with_two_children_and_the_amount_handed_to_T2036_is_never_negative)
{
    form.m_nDepChildren = 2;
    struct Case
    {
        double line73, reduction, line81;
    };
    // line 77 = 274 + 2 x 506 = 1,286; line 78 = 2,572; reduction = line 78 - line 73
    const Case cases[] = {{3000.0, 0.0, 3000.0}, {2000.0, 572.0, 1428.0}, {1000.0, 1572.0, 0.0}};
    for (const Case &c : cases) {
        runToLine81(c.line73);
        EXPECT_NEAR(form.fld_Temp64.value, 1286.0, tiny);
        EXPECT_NEAR(form.fld_Temp65.value, 2572.0, tiny);
        EXPECT_NEAR(form.fld_reduction_claimed.value, c.reduction, tiny) << c.line73;
        EXPECT_NEAR(form.fld_tax_after_reduction.value, c.line81, tiny) << c.line73;
        // 1,000 - 1,572 would be -572: a negative tax would raise the foreign tax credit limit
        EXPECT_NEAR(form.getAmountForfld_t2036_4c(), c.line81, tiny) << c.line73;
    }
}

// Which of a couple claims the dependants is the manager's (by net income, the filer on a tie).
TEST_F(ON428, a_person_whose_spouse_claims_the_dependants_keeps_only_the_basic_reduction)
{
    form.m_nDepChildren = 2;
    form.m_fromT1.hasSpouse = true;
    form.m_bClaimsDependants = false;
    runToLine81(500.0);
    EXPECT_EQ(form.fld_NumOfDepChildren.value, 0.0);
    // line 78 = 274 x 2 = 548; reduction 548 - 500 = 48; line 81 = 452
    EXPECT_NEAR(form.fld_reduction_claimed.value, 48.0, tiny);
    EXPECT_NEAR(form.fld_tax_after_reduction.value, 452.0, tiny);

    form.m_bClaimsDependants = true;
    runToLine81(500.0);
    EXPECT_EQ(form.fld_NumOfDepChildren.value, 2.0);
    // line 78 = 2,572 covers the whole 500
    EXPECT_NEAR(form.fld_tax_after_reduction.value, 0.0, tiny);
}

TEST_F(ON428, split_income_tax_enters_the_ontario_adjustment_once)
{
    // line 53 2,500 + line 54 500 = line 61 3,000; the full Ontario share is 3,000, not 3,500.
    form.fld_61510 = 500.0;
    runToLine81(2500.0);
    EXPECT_NEAR(form.fld_after_6154.value, 3000.0, tiny);
    EXPECT_NEAR(form.fld_t2203_line_adjontax.value, 3000.0, tiny);
    EXPECT_NEAR(form.fld_after_SurTax.value, 3000.0, tiny);
}

TEST_F(ON428, minimum_tax_adds_its_share_and_the_extra_surtax)
{
    form.fld_Line95FromT691 = 1000.0;
    runToLine81(0.0);
    // 1,000 x 33.67 % with no regular surtax
    EXPECT_NEAR(form.fld_TaxFromT691.value, 336.7, tiny);

    runToLine81(6000.0);
    // surtax on 6,336.7 = 204.34; less the regular 137 = 67.34; + 336.7
    EXPECT_NEAR(form.fld_TaxFromT691.value, 404.04, tiny);
    // any Ontario minimum tax takes the reduction away
    EXPECT_EQ(form.fld_reduction_claimed.value, 0.0);
}

TEST_F(ON428, health_premium_follows_the_chart)
{
    struct Case
    {
        double income, premium;
    };
    const Case cases[] = {
        {-500.0, 0.0},
        {20000.0, 0.0},
        {22000.0, 120.0}, // 2,000 x 6 %
        {25000.0, 300.0},
        {30000.0, 300.0},
        {37000.0, 360.0}, // 300 + 1,000 x 6 %
        {38500.0, 450.0},
        {48300.0, 525.0}, // 450 + 300 x 25 %
        {48600.0, 600.0},
        {72300.0, 675.0},
        {72600.0, 750.0},
        {200300.0, 825.0},
        {200600.0, 900.0},
        {1000000.0, 900.0},
    };
    for (const Case &c : cases) {
        form.fld_t1_260 = c.income;
        form.CalculateTax();
        EXPECT_NEAR(form.fld_ohp.value, c.premium, tiny) << c.income;
    }
}

TEST_F(ON428, the_premium_is_owed_when_the_tax_after_credits_is_nil)
{
    form.fld_after_FoodCredit = 0.0;
    form.fld_t1_260 = 40000.0;
    form.CalculateTax();
    EXPECT_NEAR(form.fld_ontax.value, 450.0, tiny);
}

TEST_F(ON428, outside_ontario_the_ontario_only_lines_are_cleared)
{
    form.setMainTaxProvince(Province::NonResident);
    form.fld_tax_after_reduction = 1000.0;
    form.fld_CreditFromT2036 = 100.0;
    form.fld_62140 = 50.0;
    form.fld_62150 = 1000.0;
    form.fld_t1_260 = 60000.0;
    form.CalculateForeignTaxCredit();
    form.CalculateB4HealthPremium();
    form.CalculateTax();
    EXPECT_EQ(form.fld_CreditFromT2036.value, 0.0);
    EXPECT_EQ(form.fld_62140.value, 0.0);
    EXPECT_EQ(form.fld_62150.value, 0.0);
    EXPECT_EQ(form.fld_ohp.value, 0.0);
    EXPECT_NEAR(form.fld_ontax.value, 1000.0, tiny);
}

TEST_F(ON428, caregiver_dependants_are_checked_for_repeats_and_qualification)
{
    DependantInfoStruct deps;
    deps.AllocData(3);
    const struct
    {
        int year;
        int infirm;
    } rows[] = {{1950, 1}, {1960, 1}, {2006, 1}};
    for (int i = 0; i < 3; ++i) {
        deps.GetAt(i)->setFirstName("Dep");
        deps.GetAt(i)->m_dob = QDate(rows[i].year, 1, 1);
        deps.GetAt(i)->m_nInfirm = rows[i].infirm;
    }
    form.SetDepInfo(&deps);

    struct Case
    {
        int ids[4];
        std::list<CString> messages;
    };
    const CString repeat("Same dependants were claimed for field 58185.");
    const Case cases[] = {
        {{0, 0, 0, 0}, {}},
        {{2, 0, 2, 1}, {repeat}},
        {{2, 1, 2, 1}, {repeat}},
        // dependant 3 is 17 in 2023: the message names the worksheet, not the dependant
        {{1, 3, 0, 0},
            {CString(
                "Dependant 2 for field 58185 is not qualified for Ontario caregiver amount.")}},
        // a number outside the list names nobody
        {{99, -1, 0, 0}, {}},
    };
    for (const Case &c : cases) {
        for (int i = 0; i < 4; ++i)
            form.caregiverWorksheet(i)->SetDepIndex(c.ids[i]);
        std::list<CString> messages;
        EXPECT_EQ(form.Validate(0, messages), int(c.messages.size()));
        EXPECT_EQ(messages, c.messages);
    }

    // Born 1960 without an infirmity does not qualify.
    deps.GetAt(1)->m_nInfirm = 0;
    for (int i = 0; i < 4; ++i)
        form.caregiverWorksheet(i)->SetDepIndex(i == 0 ? 2 : 0);
    std::list<CString> messages;
    EXPECT_EQ(form.Validate(0, messages), 1);
}

TEST_F(ON428, barcode_items_come_in_the_form_order)
{
    double value = 1.0;
    for (CFloatField *line : {&form.fld_5819,
             &form.fld_5833,
             &form.fld_DisabilityAmt,
             &form.fld_5848,
             &form.fld_5864,
             &form.fld_5868,
             &form.fld_5872,
             &form.fld_6150,
             &form.fld_NumOfDepChildren,
             &form.fld_NumOfDisabledDep,
             &form.fld_62140,
             &form.fld_62150})
        *line = value++;
    CString text;
    NetfileGenObjParamStru param;
    param.m_nMode = NetfileGenObjParamStru::ModeText;
    param.m_pText = &text;
    form.WriteNetfile(0, param);
    EXPECT_EQ(text,
        CString("58185 1\n58330 2\n56320 3\n56390 4\n56460 5\n57880 6\n57840 7\n57920 8\n60969 9\n"
                "60970 10\n62140 11.00\n62150 12\n"));
}

TEST_F(ON428, the_record_keeps_every_line_and_worksheet)
{
    EXPECT_EQ(form.fields().size(), 139u);
    EXPECT_EQ(form.worksheets().size(), 17u);
    form.fld_t1_260 = 61234.5;
    form.fld_62150 = 77.0;
    form.fld_6269_overwrite.value = 1;
    form.fld_inc_260 = 48300.0;
    form.fld_6150_allowable = 90.94;
    form.fld_ws58330.fld_child[3] = 1200.0;
    form.caregiverWorksheet(2)->SetDepIndex(2);
    form.m_spouseBaseAmount = 11082.0;

    TaxData_ON_Tax copy;
    ASSERT_EQ(
        readFormRecord(copy, writeFormRecord(form, FileVersion::Current), FileVersion::Current), 0);
    EXPECT_EQ(copy.fld_t1_260.value, 61234.5);
    EXPECT_EQ(copy.fld_62150.value, 77.0);
    EXPECT_EQ(copy.fld_6269_overwrite.value, 1);
    EXPECT_EQ(copy.fld_inc_260.value, 48300.0);
    EXPECT_EQ(copy.fld_6150_allowable.value, 90.94);
    EXPECT_EQ(copy.fld_ws58330.fld_child[3].value, 1200.0);
    EXPECT_EQ(copy.caregiverWorksheet(2)->GetDepIndex(), 2);
    // line 11 is worked out again on every pass
    EXPECT_EQ(copy.m_spouseBaseAmount.value, 0.0);

    // The chart income arrived in a later version: an older record leaves it at 0.
    TaxData_ON_Tax older;
    ASSERT_EQ(
        readFormRecord(older, writeFormRecord(form, FileVersion::V65865), FileVersion::V65865), 0);
    EXPECT_EQ(older.fld_inc_260.value, 0.0);
    EXPECT_EQ(older.fld_t1_260.value, 61234.5);
    // So did the allowable amount under the 90 % rule: a record of the version before reads as
    // it did, with the row at 0 until the next calculation.
    TaxData_ON_Tax before;
    const unsigned version = FileVersion::V66082 - 1;
    ASSERT_EQ(readFormRecord(before, writeFormRecord(form, version), version), 0);
    EXPECT_EQ(before.fld_6150_allowable.value, 0.0);
    EXPECT_EQ(before.fld_t1_260.value, 61234.5);
    EXPECT_EQ(before.fld_62150.value, 77.0);
}

} // namespace
