// Credits and special taxes of the shared forms, against amounts worked out by hand from the
// forms' lines.
#include "TaxData_Sch12_MultigHomeReno.h"
#include "TaxData_T1172New.h"
#include "TaxData_T2038New.h"
#include "TaxData_T2043.h"

#include <gtest/gtest.h>

namespace {

constexpr double cent = 0.005;

TEST(MultigenerationalHomeRenovation, credit_is_15_percent_of_expenses_up_to_50000)
{
    struct Row
    {
        double expenses;
        double credit; // line 45355
    } rows[] = {
        {60000.0, 7500.0}, // capped: 15 % of 50,000
        {50000.0, 7500.0},
        {20000.0, 3000.0},
        {1234.56, 185.18}, // 185.184
        {0.0, 0.0},
        {-500.0, 0.0},
    };
    for (const Row &row : rows) {
        TaxData_Sch12_MultigHomeReno form;
        form.fld_EligibleExpenses = row.expenses;
        form.Calculate01();
        EXPECT_NEAR(form.fld_45355.value, row.credit, cent) << row.expenses;
    }
}

TEST(FuelChargeFarmersCredit, line_47556_is_the_credits_entered)
{
    TaxData_T2043 form;
    form.fld_CreditOwnFarming = 1234.56;
    form.fld_CreditPartnerships = 100.0;
    form.Calculate01();
    EXPECT_NEAR(form.fld_47556.value, 1334.56, cent);
}

TEST(AccumulatedIncomePaymentsTax, tax_on_the_payments_left_after_the_rrsp_shelter)
{
    struct Row
    {
        int jurisdiction;
        double box40, other, rrsp;
        bool notSubject;
        double line3, tax20, tax12, line41800;
    } rows[] = {
        // 30,000 of AIPs in Ontario: 20 % goes to line 41800.
        {9, 30000.0, 0.0, 0.0, false, 30000.0, 6000.0, 3600.0, 6000.0},
        // 65,000 received, RRSP deduction 55,000 held to the 50,000 limit; a Quebec resident pays
        // the federal 12 %.
        {11, 60000.0, 5000.0, 55000.0, false, 15000.0, 3000.0, 1800.0, 1800.0},
        // An RRSP deduction above the payments shelters them all.
        {9, 40000.0, 0.0, 70000.0, false, 0.0, 0.0, 0.0, 0.0},
        // Payments not subject to the tax add nothing to line 41800.
        {14, 10000.0, 0.0, 0.0, true, 10000.0, 2000.0, 1200.0, 0.0},
    };
    for (const Row &row : rows) {
        TaxData_T1172New form;
        form.fld_Jurisdiction = row.jurisdiction;
        form.fld_T4A_box40 = row.box40;
        form.fld_68280 = row.other;
        form.fld_RRSPDeduction = row.rrsp;
        form.fld_bNotSubject = row.notSubject ? 1 : 0;
        form.Calculate01();
        SCOPED_TRACE(row.box40);
        EXPECT_NEAR(form.fld_68270.value, row.box40, cent);
        EXPECT_NEAR(form.fld_Line3.value, row.line3, cent);
        EXPECT_NEAR(form.fld_TaxOutsideQuebec.value, row.tax20, cent);
        EXPECT_NEAR(form.fld_TaxQuebec.value, row.tax12, cent);
        EXPECT_NEAR(form.fld_41800.value, row.line41800, cent);
        EXPECT_NEAR(form.getLine41800(), row.line41800, cent);
        EXPECT_EQ(form.fld_bQuebecResident.value, row.jurisdiction == 11 ? 1 : 0);
    }
}

class InvestmentTaxCredit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.fld_T1229_METC = 10000.0; // 15 %: 1,500
        form.fld_T1229_CMETC = 10000.0; // 30 %: 3,000
        form.fld_OtherCredits = 500.0;
        form.fld_CarryForward = 1000.0;
        form.fld_RecaptureEntered = 200.0;
        form.CalculateToLineC();
        form.fld_406 = 5000.0;
        form.fld_410 = 300.0;
        form.fld_414 = 700.0;
        form.CalculateToLineD();
    }

    TaxData_T2038New form;
};

TEST_F(InvestmentTaxCredit, credit_available_recapture_and_tax_available)
{
    EXPECT_NEAR(form.fld_LineA.value, 6000.0, cent);
    EXPECT_NEAR(form.fld_Recapture.value, 200.0, cent);
    EXPECT_NEAR(form.fld_LineD.value, 4000.0, cent); // 5,000 - 300 - 700
}

TEST_F(InvestmentTaxCredit, credit_is_held_to_the_tax_and_the_rest_refunded_or_carried)
{
    form.fld_RefundClaimed = 500.0;
    form.CalculateToEnd(false);
    EXPECT_NEAR(form.fld_Credit.value, 4000.0, cent); // line 41200
    EXPECT_NEAR(form.fld_RefundableCredit.value, 500.0, cent); // line 45400
    EXPECT_NEAR(form.fld_CarryForwardNext.value, 1500.0, cent);
}

TEST_F(InvestmentTaxCredit, under_minimum_tax_the_credit_keeps_the_minimum_amount)
{
    form.fld_MinAmt = 3000.0;
    form.fld_RefundClaimed = 9000.0;
    form.CalculateToEnd(true);
    EXPECT_NEAR(form.fld_Credit.value, 1000.0, cent); // 4,000 - 3,000
    EXPECT_NEAR(form.fld_RefundableCredit.value, 5000.0, cent); // no more than is unused
    EXPECT_NEAR(form.fld_CarryForwardNext.value, 0.0, cent);
}

} // namespace
