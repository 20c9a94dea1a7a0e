#include "TaxData_RC381.h"

#include "NetfileLines.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

namespace {

class TaxData_RC381Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.m_cppMonths = 12;
        form.m_qppMonths = 12;
    }

    void calculate()
    {
        form.mockCPPQPPMonthIfNeeded();
        form.Calculate01();
        lines = form.getCPPRelatedAmounts();
    }

    TaxData_RC381 form;
    CppLines lines {-1, -1, -1, -1, -1, -1};
};

TEST_F(TaxData_RC381Test, earnings_and_exemption_are_split_between_the_plans)
{
    // CPP 30000 and QPP 10000 pensionable, each fully deducted; 20000 of self-employment.
    form.fld_50339 = 30000;
    form.fld_50329 = 10000;
    form.fld_CPPPaid = 1628.81; // 27375 x 5.95 % = 1628.8125, in cents
    form.fld_QPPPaid = 584; // 9125 x 6.4 %
    form.m_selfEmpEarningsForCPP = 20000;
    calculate();
    // Part 3: line 8 = 30000 / 40000; line 10 = 0.75 x 66600; line 14 = 0.75 x 3500.
    EXPECT_DOUBLE_EQ(form.fld_TotalPensionInc.value, 40000);
    EXPECT_DOUBLE_EQ(form.fld_CPPRate.value, 0.75);
    EXPECT_DOUBLE_EQ(form.fld_CPPIncPart.value, 49950);
    EXPECT_DOUBLE_EQ(form.fld_CPPIncExmp.value, 2625);
    EXPECT_DOUBLE_EQ(form.fld_NetCPPInc.value, 27375);
    // QPP: line 24 = 66600 - 49950; line 25 = 10000; line 28 = 3500 - 2625; line 29 = 9125.
    EXPECT_DOUBLE_EQ(form.fld_Line21.value, 16650);
    EXPECT_DOUBLE_EQ(form.fld_Line22.value, 10000);
    EXPECT_DOUBLE_EQ(form.fld_Line25.value, 875);
    EXPECT_DOUBLE_EQ(form.fld_NetQPPInc.value, 9125);
    // line 49: CPP base 1355.0625, entered as 1355.06, + enhanced 273.75; QPP 492.75 + 91.25
    EXPECT_DOUBLE_EQ(form.fld_TotalPayable.value, 2212.81);
    // Part 4: line 10 = 1628.81 x 16.80672 = 27374.9536..., entered as 27374.95; line 16 =
    // 584 x 15.625 = 9125; line 18 = 36499.95 covered, 26600.05 of room, so all 20000 are
    // subject to 11.9 %: 2380 payable.
    EXPECT_DOUBLE_EQ(form.fld_PensionIncEmpInc.value, 36499.95);
    EXPECT_NEAR(form.fld_ErnSubjContri.value, 20000, 1e-6);
    EXPECT_NEAR(lines.line42100, 2380, 1e-6);
    EXPECT_EQ(lines.line44800, 0);
    // base paid: 1628.81 x 83.1933 % = 1355.0608..., entered as 1355.06, + 492.75 = 1847.81, as
    // much as the base required of both plans
    EXPECT_DOUBLE_EQ(lines.line30800, 1847.81);
    // enhanced paid: (1628.81 - 1355.06) + 91.25 = 273.75 + 91.25
    EXPECT_DOUBLE_EQ(lines.line22215, 365.00);
    // The page's lines 17, 40 and 44 repeat line 10 and the two amounts above.
    EXPECT_DOUBLE_EQ(form.fld_fromLine10.value, form.fld_part3_10.value);
    EXPECT_DOUBLE_EQ(form.fld_part5_40.value, lines.line30800);
    EXPECT_DOUBLE_EQ(form.fld_part5_44.value, lines.line22215);
    // 2380 x 83.1933 % = 1980.00054, entered as 1980.00; line 31000: no base overpaid + half
    // of it, 990.00
    EXPECT_DOUBLE_EQ(lines.line31000, 990.00);
    // line 22200: 2380 - 1980.00 + 990.00
    EXPECT_DOUBLE_EQ(lines.line22200, 1390.00);
}

TEST_F(TaxData_RC381Test, qpp_deducted_above_the_maximum_is_refunded_on_line_44800)
{
    form.fld_50329 = 66600;
    form.fld_QPPPaid = 4200;
    calculate();
    EXPECT_DOUBLE_EQ(form.fld_CPPRate.value, 0); // no CPP earnings
    EXPECT_DOUBLE_EQ(form.fld_Line25.value, 3500); // the whole exemption goes to QPP
    EXPECT_DOUBLE_EQ(form.fld_BaseQPPPayable.value, 3407.4); // 5.4 % of 63100
    EXPECT_DOUBLE_EQ(form.fld_EnhQPPPayable.value, 631);
    EXPECT_NEAR(form.fld_EmpPaidExtra.value, 161.6, 1e-9); // 4200 - 4038.40
    EXPECT_NEAR(lines.line44800, 161.6, 1e-9);
    EXPECT_NEAR(form.fld_part5_temp36A.value, 161.6, 1e-9);
    EXPECT_EQ(lines.line42100, 0);
    EXPECT_NEAR(lines.line30800, 3407.4, 1e-9);
    EXPECT_NEAR(lines.line22215, 631, 1e-9);
    EXPECT_NEAR(lines.line31000, 0, 1e-9);
    EXPECT_NEAR(lines.line22200, 0, 1e-9);
}

TEST_F(TaxData_RC381Test, required_contributions_never_pass_their_maximums)
{
    // Earnings above the maximum on both plans, as a hand-entered line 4 could hold.
    form.fld_50339 = 80000;
    form.fld_50329 = 80000;
    calculate();
    // line 10 = 0.5 x 66600 = 33300; line 15 = 33300 - 1750 = 31550 (below the caps);
    // QPP line 24 = 33300, line 29 = 33300 - (3500 - 1750).
    EXPECT_NEAR(form.fld_NetCPPInc.value, 31550, 1e-9);
    EXPECT_NEAR(form.fld_NetQPPInc.value, 31550, 1e-9);
    form.fld_A = 12;
    form.fld_MaxCppInc = 200000; // a damaged maximum still keeps each part at its cap
    form.fld_50329 = 0;
    form.Calculate01();
    EXPECT_DOUBLE_EQ(form.fld_BaseCPPPayable.value, 3123.45);
    EXPECT_DOUBLE_EQ(form.fld_EnhCPPPayable.value, 631);
}

TEST_F(TaxData_RC381Test, quebec_residents_self_employment_is_not_prorated_nor_written)
{
    form.m_cppMonths = 6;
    form.m_selfEmpEarningsForCPP = 12000;
    form.fld_HasPlacementAgencyIncome = 1;
    form.mockCPPQPPMonthIfNeeded();
    form.Calculate01();
    EXPECT_DOUBLE_EQ(form.fld_PensionSelfInc.value, 6000); // 6 of 12 months
    EXPECT_EQ(netfileLines(form)[50371], "12000");

    form.setMainTaxProvince(Province::QC);
    form.Calculate01();
    EXPECT_DOUBLE_EQ(form.fld_PensionSelfInc.value, 12000);
    EXPECT_EQ(netfileLines(form).count(50371), 0u);
}

TEST_F(TaxData_RC381Test, barcode_lines_of_each_plan)
{
    form.m_qppT4Count = 1;
    form.m_hasEmploymentIncome = true;
    form.fld_50329 = 500.7;
    auto written = netfileLines(form);
    EXPECT_EQ(written[50330], "0.01");
    EXPECT_EQ(written[50329], "500");
    EXPECT_EQ(written.count(50340), 0u); // employment income alone is told by the QPP lines

    form.fld_CPPPaid = 120.5;
    written = netfileLines(form);
    EXPECT_EQ(written[50340], "120.50");
    EXPECT_EQ(written[50339], "1"); // present even when zero
}

TEST_F(TaxData_RC381Test, messages_compare_the_boxes_and_ask_about_the_earlier_election)
{
    form.fld_A = 12;
    form.fld_B = 6;
    form.fld_iCPT30Filed = 3;
    form.fld_374 = 4;
    std::list<CString> messages;
    EXPECT_EQ(form.Validate(0, messages), 2);
    const std::vector<CString> texts(messages.begin(), messages.end());
    EXPECT_EQ(
        texts[0], CString("CPPable months at line A cannot exceed QPPable months at line B."));
    EXPECT_EQ(texts[1],
        CString("Please answer whether you made an election or revocation for self-employment "
                "income in prior years in part 3."));
}

} // namespace
