#include "CBoolField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CProvinceTaxData_Form.h"
#include "CWSDividendTaxCreditData.h"

#include <gtest/gtest.h>

namespace {

// New Brunswick's 2023 amounts of the lines tried here (NB428 lines 58040, 58120, 58689 to 58769,
// 58840 to 61500 and 61520).
constexpr ProvincialYear year2023 = {
    .basicAmount = 12458.0,
    .spouseBase = 10741.0,
    .spouseMaximum = 9764.0,
    .medicalRate = 0.03,
    .medicalFloor = 2602.0,
    .lowestRate = 0.094,
    .highDonationRate = 0.1795,
    .minimumTaxFactor = 0.57,
    .eligibleDividendRate = 0.14,
    .otherDividendRate = 0.0275,
};

using Proration = CProvinceTaxData_Form::Proration;

class Form428 : public CProvinceTaxData_Form
{
public:
    using CProvinceTaxData_Form::medicalExpenseLines;
    using CProvinceTaxData_Form::nonRefundableCreditLines;
    using CProvinceTaxData_Form::partATax;
    using CProvinceTaxData_Form::takeBackOwnCredits;

    explicit Form428(Proration proration, bool basicOverCreditDays = false)
        : CProvinceTaxData_Form(
            Form::NB428, {Province::NB, &year2023, proration, proration, basicOverCreditDays})
    {
        setWorksheetLines({.basic = &basic,
            .spouseClaimed = &claimSpouse,
            .spouseBase = &spouseBase,
            .spouseNetIncome = &spouseNetIncome,
            .spouse = &spouse,
            .dividendCredit = &dividendCredit,
            .dividendSheet = &dividendSheet});
        setMainTaxProvince(Province::NB);
        m_fromT1.daysInYear = 365.0;
        setDays(365.0, 365.0);
        m_fromT1.hasSpouse = true;
    }
    void setDays(double resident, double period)
    {
        m_fromT1.residenceDays = resident;
        m_fromT1.periodDays = period;
        m_fromT1.residentPeriodDays = std::min(resident, period);
        m_fromT1.creditDays = resident;
    }

    CFloatField basic {};
    CBoolField claimSpouse {};
    CFloatField spouseBase {};
    CFloatField spouseNetIncome {};
    CFloatField spouse {};
    CFloatField dividendCredit {};
    CWSDividendTaxCreditData dividendSheet;
    CFloatField fld_5880 {};
    CFloatField fld_5884 {};
    CFloatField fld_345FromS9 {};
    CFloatField fld_347FromS9 {};
    CFloatField fld_5896 {};
    CFloatField fld_6150 {};
    CFloatField fld_6150_allowable {};
    CFloatField fld_6152 {};
    CFloatField fld_t2203_line58335836 {};
    CFloatField fld_t2203_line58335836_credit {};
    CFloatField fld_t2203_DivCredit {};
    CFloatField fld_t2203_after_DivCredit {};
    CFloatField fld_t2203_line_tmp28 {};
    CFloatField fld_t1_260 {};
    CFloatField fld_t1_260_1 {};
    CFloatField fld_basic_inc {};
    CFloatField fld_margin_inc {};
    CFloatField fld_rate {};
    CFloatField fld_margin_tax {};
    CFloatField fld_base_tax {};
    CFloatField fld_tax_inc_tax {};
};

// A form that has none of the worksheet lines, as Yukon's has none of its own.
class BareForm : public CProvinceTaxData_Form
{
public:
    BareForm()
        : CProvinceTaxData_Form(Form::YT428, {Province::YT, &year2023})
    { }
};

// Part C of the 428 with the dividend credit of line 61520 given, as the form's worksheet line
// would leave it.
class PartCForm : public Form428
{
public:
    using CProvinceTaxData_Form::minimumTaxLines;
    using CProvinceTaxData_Form::provincialShareLessForeignCredit;

    PartCForm()
        : Form428(Proration::Share)
    { }
    int CalculateLine6152ByWorkSheet() override
    {
        fld_6152 = dividendCreditGiven;
        return 0;
    }
    void minimumTax(double tax)
    {
        minimumTaxLines(*this,
            tax,
            {.taxShown = &taxShown,
                .splitIncomeTax = &splitIncomeTax,
                .afterSplitIncome = &afterSplitIncome,
                .credits = &credits,
                .federalMinimumTaxCredit = &line427,
                .afterCredits = &afterCredits,
                .federalMinimumTax = &fromT691,
                .minimumTax = &minimumTaxLine,
                .afterMinimumTax = &afterMinimumTax});
    }

    double dividendCreditGiven = 0.0;
    CFloatField taxShown {};
    CFloatField splitIncomeTax {};
    CFloatField afterSplitIncome {};
    CFloatField credits {};
    CFloatField line427 {};
    CFloatField afterCredits {};
    CFloatField fromT691 {};
    CFloatField minimumTaxLine {};
    CFloatField afterMinimumTax {};
    CFloatField fld_6154 {};
    CFloatField fld_before_AMT {};
    CFloatField fld_t2203_line_tmp29 {};
};

constexpr Proration prorations[] = {Proration::Share, Proration::Daily, Proration::Ratio};

TEST(CProvinceTaxData_Form, the_spouse_amount_takes_the_net_income_off_the_base_up_to_the_maximum)
{
    struct Case
    {
        const char *name;
        bool hasSpouse;
        double residentDays, periodDays, netIncome;
        double base, amount;
    };
    const Case cases[] = {
        {"10,741 - 2,000", true, 365.0, 365.0, 2000.0, 10741.0, 8741.0},
        {"10,741 - 500, held to 9,764", true, 365.0, 365.0, 500.0, 10741.0, 9764.0},
        {"net income above the base", true, 365.0, 365.0, 12000.0, 10741.0, 0.0},
        // 146 of 365 days: base 4,296.40 - 2,000, under the maximum 3,905.60
        {"resident 146 days", true, 146.0, 365.0, 2000.0, 4296.4, 2296.4},
        // 146 days: 4,296.40 - 500 = 3,796.40 and the maximum 3,905.60 stays above it
        {"resident 146 days, small income", true, 146.0, 365.0, 500.0, 4296.4, 3796.4},
        // the period of 73 days takes a fifth of 8,741
        {"a period of 73 days", true, 365.0, 73.0, 2000.0, 10741.0, 1748.2},
        {"no spouse: the box is cleared", false, 365.0, 365.0, 2000.0, 0.0, 0.0},
    };
    for (const Proration proration : prorations) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            Form428 form(proration);
            form.m_fromT1.hasSpouse = c.hasSpouse;
            form.setDays(c.residentDays, c.periodDays);
            form.claimSpouse.value = 1;
            form.spouseNetIncome = c.netIncome;
            form.CalculateLine5812ByWorkSheet();
            EXPECT_NEAR(form.spouseBase.value, c.base, 1e-9);
            EXPECT_NEAR(form.spouse.value, c.amount, 1e-9);
            EXPECT_EQ(form.claimSpouse.IsChecked(), c.hasSpouse);
        }
    }

    Form428 unclaimed(Proration::Share);
    unclaimed.spouse = 123.0;
    unclaimed.spouseBase = 456.0;
    unclaimed.CalculateLine5812ByWorkSheet();
    EXPECT_EQ(unclaimed.spouse.value, 0.0);
    EXPECT_EQ(unclaimed.spouseBase.value, 0.0);
}

TEST(CProvinceTaxData_Form, the_basic_amount_follows_the_days_the_province_takes)
{
    for (const Proration proration : prorations) {
        // Resident 146 days of a period of 292: 12,458 x 146 / 365 = 4,983.20.
        Form428 resident(proration);
        resident.setDays(146.0, 292.0);
        resident.m_fromT1.creditDays = 73.0;
        resident.CalculateLine5804ByWorkSheet();
        EXPECT_NEAR(resident.basic.value, 4983.2, 1e-9);

        // Over the T1's 73 credit days: 12,458 x 73 / 365 = 2,491.60.
        Form428 credit(proration, true);
        credit.setDays(146.0, 292.0);
        credit.m_fromT1.creditDays = 73.0;
        credit.CalculateLine5804ByWorkSheet();
        EXPECT_NEAR(credit.basic.value, 2491.6, 1e-9);
    }
}

TEST(CProvinceTaxData_Form, the_dividend_credit_is_the_provinces_residents_only)
{
    Form428 form(Proration::Share);
    // 1,000 of taxable dividends, 400 of them not eligible: 600 x 14 % + 400 x 2.75 % = 95.
    form.dividendSheet.SetDividends(1000.0, 400.0);
    form.CalculateLine6152ByWorkSheet();
    EXPECT_NEAR(form.dividendCredit.value, 95.0, 1e-9);

    form.setMainTaxProvince(Province::ON);
    form.CalculateLine6152ByWorkSheet();
    EXPECT_EQ(form.dividendCredit.value, 0.0);
}

TEST(CProvinceTaxData_Form, medical_expenses_count_above_the_lesser_of_the_rate_and_the_floor)
{
    struct Case
    {
        const char *name;
        double netIncome, expenses, otherDependants;
        double share, reduction, net, total;
    };
    const Case cases[] = {
        // 3 % of 40,000 = 1,200, under the floor; 3,000 - 1,200 = 1,800, plus 500
        {"the rate of a small income", 40000.0, 3000.0, 500.0, 1200.0, 1200.0, 1800.0, 2300.0},
        // 3 % of 100,000 = 3,000, held to 2,602; 2,000 less that is below zero
        {"the floor of a large income", 100000.0, 2000.0, 300.0, 3000.0, 2602.0, 0.0, 300.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Form428 form(Proration::Share);
        CFloatField netIncome {FieldOptions().defaultValue(c.netIncome)};
        CFloatField expenses {FieldOptions().defaultValue(c.expenses)};
        CFloatField others {FieldOptions().defaultValue(c.otherDependants)};
        CFloatField share {}, reduction {}, net {}, total {};
        form.medicalExpenseLines(netIncome, share, reduction, expenses, net, others, total);
        EXPECT_NEAR(share.value, c.share, 1e-9);
        EXPECT_EQ(reduction.value, c.reduction);
        EXPECT_NEAR(net.value, c.net, 1e-9);
        EXPECT_NEAR(total.value, c.total, 1e-9);
    }
}

TEST(CProvinceTaxData_Form, the_credits_and_gifts_take_the_lowest_and_the_higher_rate)
{
    Form428 form(Proration::Share);
    form.fld_5880 = 20000.0;
    form.fld_345FromS9 = 200.0;
    form.fld_347FromS9 = 1000.0;
    CFloatField rate {}, firstGifts {}, restGifts {};
    // The forms keep the box that shows the rate to six decimals.
    rate.setNDecimalsToSave(6);
    form.nonRefundableCreditLines(form, &rate, firstGifts, restGifts);
    EXPECT_EQ(rate.value, 0.094);
    // 20,000 x 9.4 % = 1,880; 200 x 9.4 % = 18.80; 1,000 x 17.95 % = 179.50
    EXPECT_NEAR(form.fld_5884.value, 1880.0, 1e-9);
    EXPECT_NEAR(firstGifts.value, 18.8, 1e-9);
    EXPECT_NEAR(restGifts.value, 179.5, 1e-9);
    EXPECT_NEAR(form.fld_5896.value, 198.3, 1e-9);
    EXPECT_NEAR(form.fld_6150.value, 2078.3, 1e-9);
}

TEST(CProvinceTaxData_Form, part_a_taxes_the_income_above_the_bracket_at_its_rate)
{
    Form428 form(Proration::Share);
    // 60,000 in the second 2023 bracket: (60,000 - 47,715) x 14 % = 1,719.90, plus 4,485.21.
    form.fld_t1_260 = 60000.0;
    form.fld_basic_inc = 47715.0;
    form.fld_rate = 0.14;
    form.fld_base_tax = 4485.21;
    Form428::partATax(form);
    EXPECT_EQ(form.fld_t1_260_1.value, 60000.0);
    EXPECT_EQ(form.fld_margin_inc.value, 12285.0);
    EXPECT_NEAR(form.fld_margin_tax.value, 1719.9, 1e-9);
    EXPECT_NEAR(form.fld_tax_inc_tax.value, 6205.11, 1e-9);
}

TEST(CProvinceTaxData_Form, a_share_earned_elsewhere_gives_back_the_residents_own_credits)
{
    Form428 form(Proration::Share);
    form.fld_6152 = 95.0;
    CPercentField notPercent {FieldOptions().noEntry()};
    // 60 % in New Brunswick: the 1,000 pension amount at 9.4 % = 94, plus the 95 dividend
    // credit, is 189, and the 40 % earned elsewhere takes back 75.60.
    EXPECT_TRUE(form.takeBackOwnCredits(form, 60.0, notPercent, 1000.0));
    EXPECT_NEAR(form.fld_t2203_line58335836_credit.value, 94.0, 1e-9);
    EXPECT_NEAR(form.fld_t2203_after_DivCredit.value, 189.0, 1e-9);
    EXPECT_EQ(notPercent.value, 40.0);
    EXPECT_NEAR(form.fld_t2203_line_tmp28.value, 75.6, 1e-9);

    form.setMainTaxProvince(Province::ON);
    EXPECT_FALSE(form.takeBackOwnCredits(form, 60.0, notPercent, 1000.0));
    for (const CFloatField *line : {&form.fld_t2203_line58335836,
             &form.fld_t2203_line58335836_credit,
             &form.fld_t2203_DivCredit,
             &form.fld_t2203_after_DivCredit,
             &form.fld_t2203_line_tmp28})
        EXPECT_EQ(line->value, 0.0);
    EXPECT_EQ(notPercent.value, 0.0);
}

TEST(CProvinceTaxData_Form, a_form_without_the_lines_is_left_as_it_is)
{
    BareForm form;
    EXPECT_EQ(form.CalculateLine5804ByWorkSheet(), 0);
    EXPECT_EQ(form.CalculateLine5808ByWorkSheet(), 0);
    EXPECT_EQ(form.CalculateLine5812ByWorkSheet(), 0);
    EXPECT_EQ(form.CalculateLine5816ByWorkSheet(), 0);
    EXPECT_EQ(form.CalculateLine5820ByWorkSheet(), 0);
    EXPECT_EQ(form.CalculateLine5840ByWorkSheet(), 0);
    EXPECT_EQ(form.CalculateLine5844ByWorkSheet(), 0);
    EXPECT_EQ(form.CalculateLine5848ByWorkSheet(), 0);
    EXPECT_EQ(form.CalculateLine6152ByWorkSheet(), 0);
}

TEST(CProvinceTaxData_Form, part_c_takes_the_credits_off_the_tax_and_adds_the_minimum_tax)
{
    struct Case
    {
        const char *name;
        double tax, splitIncome, credits, dividendCredit, line427, fromT691;
        double afterSplitIncome, line61540, afterCredits, beforeMinimumTax, minimumTax, total;
    };
    // NB428 at 57 %: lines 61510 to 61540 and the provincial minimum tax, worked out by hand.
    const Case cases[] = {
        // 5,000 + 200 - (1,200 + 95 + 57 % of 1,000) = 3,335, plus 57 % of 300
        {"tax above the credits",
            5000.0,
            200.0,
            1200.0,
            95.0,
            1000.0,
            300.0,
            5200.0,
            570.0,
            1865.0,
            3335.0,
            171.0,
            3506.0},
        // the credits exceed the tax: nothing before the minimum tax, 57 % of 100 after it
        {"credits above the tax",
            1000.0,
            0.0,
            1200.0,
            0.0,
            0.0,
            100.0,
            1000.0,
            0.0,
            1200.0,
            0.0,
            57.0,
            57.0},
    };
    for (const Case &c : cases) {
        PartCForm form;
        form.splitIncomeTax = c.splitIncome;
        form.fld_6150 = c.credits;
        form.dividendCreditGiven = c.dividendCredit;
        form.line427 = c.line427;
        form.fromT691 = c.fromT691;
        form.minimumTax(c.tax);
        EXPECT_EQ(form.taxShown.value, c.tax) << c.name;
        EXPECT_NEAR(form.afterSplitIncome.value, c.afterSplitIncome, 1e-9) << c.name;
        EXPECT_EQ(form.credits.value, c.credits) << c.name;
        EXPECT_NEAR(form.fld_6154.value, c.line61540, 1e-9) << c.name;
        EXPECT_NEAR(form.afterCredits.value, c.afterCredits, 1e-9) << c.name;
        EXPECT_NEAR(form.fld_before_AMT.value, c.beforeMinimumTax, 1e-9) << c.name;
        EXPECT_NEAR(form.minimumTaxLine.value, c.minimumTax, 1e-9) << c.name;
        EXPECT_NEAR(form.afterMinimumTax.value, c.total, 1e-9) << c.name;
    }
}

TEST(CProvinceTaxData_Form, the_share_less_the_foreign_credit_is_the_residents_only)
{
    PartCForm form;
    form.fld_6152 = 95.0;
    CFloatField share {};
    CPercentField notPercent {FieldOptions().noEntry()};
    CFloatField foreignCredit {FieldOptions().defaultValue(150.0)};
    CFloatField afterForeignCredit {};
    // 60 % of 3,506 = 2,103.60; less the 75.60 taken back (94 + 95 at 40 %) = 2,028; less the
    // foreign tax credit of 150 = 1,878.
    form.provincialShareLessForeignCredit(
        form, 3506.0, share, 60.0, notPercent, 1000.0, foreignCredit, afterForeignCredit);
    EXPECT_NEAR(share.value, 2103.6, 1e-9);
    EXPECT_NEAR(form.fld_t2203_line_tmp29.value, 2028.0, 1e-9);
    EXPECT_NEAR(afterForeignCredit.value, 1878.0, 1e-9);

    // A foreign credit above the share leaves nothing.
    foreignCredit = 5000.0;
    form.provincialShareLessForeignCredit(
        form, 3506.0, share, 60.0, notPercent, 1000.0, foreignCredit, afterForeignCredit);
    EXPECT_EQ(afterForeignCredit.value, 0.0);

    // Outside New Brunswick nothing is taken back and no foreign credit is claimed here.
    form.setMainTaxProvince(Province::ON);
    form.provincialShareLessForeignCredit(
        form, 3506.0, share, 60.0, notPercent, 1000.0, foreignCredit, afterForeignCredit);
    EXPECT_EQ(foreignCredit.value, 0.0);
    EXPECT_NEAR(afterForeignCredit.value, 2103.6, 1e-9);
}

} // namespace
