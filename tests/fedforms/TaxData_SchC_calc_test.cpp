#include "TaxData_SchC.h"

#include "CFloatField.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

namespace {

constexpr double cents = 1e-6;

const char *const rowKeys[] = {"fld_OASPension",
    "fld_CPPBenefit",
    "fld_OtherPension",
    "fld_RRSPPayment",
    "fld_PRPPPayment",
    "fld_RRIFPayment",
    "fld_DeathBenefit",
    "fld_EIBenefit",
    "fld_RetireAllowance",
    "fld_SuppUnemploy",
    "fld_DeferPayment",
    "fld_RetireCompen",
    "fld_PresBenefit",
    "fld_APBenefit"};

CFloatField &amountField(TaxData_SchC &form, const std::string &key)
{
    auto *field = dynamic_cast<CFloatField *>(form.FindField(key));
    EXPECT_NE(field, nullptr) << key;
    return *field;
}

} // namespace

class TaxData_SchC_calc : public ::testing::Test
{
protected:
    TaxData_SchC form;
};

TEST_F(TaxData_SchC_calc, every_row_withholds_its_rate_and_counts_in_the_totals)
{
    // Row n (1..14): amount 1,000 n at 10 %, tax 100 n.
    for (int n = 1; n <= 14; ++n) {
        const std::string key = rowKeys[n - 1];
        amountField(form, key) = 1000.0 * n;
        amountField(form, key + "Rate") = 10.0;
    }
    form.fld_b4_148 = 5000.0;
    EXPECT_EQ(form.CalculatePart1(), 0);
    for (int n = 1; n <= 14; ++n) {
        SCOPED_TRACE(rowKeys[n - 1]);
        EXPECT_NEAR(amountField(form, std::string(rowKeys[n - 1]) + "Tax").value, 100.0 * n, cents);
    }
    EXPECT_NEAR(form.fld_13300.value, 105000.0, cents); // 1,000 x (1 + ... + 14)
    EXPECT_NEAR(form.fld_44300.value, 10500.0, cents);
    EXPECT_NEAR(form.fld_13300_1.value, 105000.0, cents);
    EXPECT_NEAR(form.fld_14800.value, 100000.0, cents); // 105,000 - 5,000
}

TEST_F(TaxData_SchC_calc, part_1_rows_and_deductions)
{
    struct Case
    {
        double oas, oasRate, cpp, cppRate, deductions;
        double oasTax, cppTax, total, withheld, line18;
    };
    const Case cases[] = {
        {10000.0, 25.0, 5000.0, 15.0, 1000.0, 2500.0, 750.0, 15000.0, 3250.0, 14000.0},
        // A rate of 0 withholds nothing, but the amount still counts.
        {10000.0, 25.0, 5000.0, 0.0, 0.0, 2500.0, 0.0, 15000.0, 2500.0, 15000.0},
        // Deductions above the eligible amount leave line 18 at 0.
        {10000.0, 25.0, 0.0, 0.0, 25000.0, 2500.0, 0.0, 10000.0, 2500.0, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.deductions);
        TaxData_SchC schedule;
        schedule.fld_OASPension = c.oas;
        schedule.fld_OASPensionRate = c.oasRate;
        schedule.fld_CPPBenefit = c.cpp;
        schedule.fld_CPPBenefitRate = c.cppRate;
        schedule.fld_b4_148 = c.deductions;
        schedule.CalculatePart1();
        EXPECT_NEAR(schedule.fld_OASPensionTax.value, c.oasTax, cents);
        EXPECT_NEAR(schedule.fld_CPPBenefitTax.value, c.cppTax, cents);
        EXPECT_NEAR(schedule.fld_13300.value, c.total, cents);
        EXPECT_NEAR(schedule.fld_44300.value, c.withheld, cents);
        EXPECT_NEAR(schedule.fld_14800.value, c.line18, cents);
    }
}

TEST_F(TaxData_SchC_calc, part_2_adjustment_is_the_tax_share_beyond_taxable_income)
{
    struct Case
    {
        const char *what;
        double worldIncome, taxable, line41700, journalism, fuel, air;
        double line20, afterCredit, line22, adjustment;
    };
    const Case cases[] = {
        // (100,000 - 60,000) x 12,000 / 100,000
        {"no credits", 100000.0, 60000.0, 12000.0, 0, 0, 0, 40000.0, 12000.0, 480000000.0, 4800.0},
        // 12,000 - 1,000 - 500 - 500 = 10,000; 40,000 x 10,000 / 100,000
        {"credits", 100000.0, 60000.0, 12000.0, 1000, 500, 500, 40000.0, 10000.0, 4e8, 4000.0},
        {"taxable above world income", 60000.0, 70000.0, 12000.0, 0, 0, 0, 0.0, 12000.0, 0.0, 0.0},
        {"credits above line 41700", 100000.0, 60000.0, 1000.0, 600, 300, 300, 40000.0, 0, 0, 0},
        {"no Schedule A", 0.0, 60000.0, 12000.0, 0, 0, 0, 0.0, 12000.0, 0.0, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TaxData_SchC schedule;
        schedule.fld_NetWrldIncAfterAdj = c.worldIncome;
        schedule.fld_TaxInc = c.taxable;
        schedule.fld_F417Sch1 = c.line41700;
        schedule.fld_JournalismCredit = c.journalism;
        schedule.fld_RetFuelChargeCredit = c.fuel;
        schedule.fld_AirQualityCredit = c.air;
        EXPECT_EQ(schedule.CalculatePart2(), 0);
        EXPECT_NEAR(schedule.fld_Line20.value, c.line20, cents);
        EXPECT_NEAR(schedule.fld_afterCredit.value, c.afterCredit, cents);
        EXPECT_NEAR(schedule.fld_Line22.value, c.line22, cents);
        EXPECT_NEAR(schedule.fld_Line23.value, c.worldIncome, cents);
        EXPECT_NEAR(schedule.fld_F445Sch1.value, c.adjustment, cents);
    }
}

TEST_F(TaxData_SchC_calc, each_credit_step_is_floored_before_the_next)
{
    // 1,000 - 1,500 floors at 0, so the fuel and air credits have nothing left to reduce.
    form.fld_F417Sch1 = 1000.0;
    form.fld_JournalismCredit = 1500.0;
    form.fld_RetFuelChargeCredit = 100.0;
    form.fld_AirQualityCredit = 100.0;
    form.CalculatePart2();
    EXPECT_NEAR(form.fld_after_JournalismCredit.value, 0.0, cents);
    EXPECT_NEAR(form.fld_after_RetFuelCharge.value, 0.0, cents);
    EXPECT_NEAR(form.fld_afterCredit.value, 0.0, cents);
}

TEST_F(TaxData_SchC_calc, reports_no_messages)
{
    std::list<CString> messages;
    EXPECT_EQ(form.Validate(0, messages), 0);
    EXPECT_TRUE(messages.empty());
}
