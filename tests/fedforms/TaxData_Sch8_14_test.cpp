#include "TaxData_Sch8_14.h"

#include "NetfileLines.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

namespace {

// A full year of CPP (box A = 12) with the driver's inputs; the tests set what they need.
class TaxData_Sch8_14Test : public ::testing::Test
{
protected:
    void calculate()
    {
        form.mockCPPQPPMonthIfNeeded();
        form.Calculate01();
        lines = form.getCPPRelatedAmounts();
    }

    std::vector<std::string> validate()
    {
        std::list<CString> messages;
        const int count = form.Validate(0, messages);
        EXPECT_EQ(count, int(messages.size()));
        std::vector<std::string> texts;
        for (const CString &m : messages)
            texts.push_back(m.toUtf8().constData());
        return texts;
    }

    TaxData_Sch8_14 form;
    CppLines lines {-1, -1, -1, -1, -1, -1};

    void SetUp() override { form.m_cppMonths = 12; }
};

TEST_F(TaxData_Sch8_14Test, maximum_t4_contributions_give_the_base_and_enhanced_lines_only)
{
    form.fld_5549 = 66600;
    form.fld_CPPPaid = 3754.45;
    calculate();
    EXPECT_DOUBLE_EQ(form.fld_MaxCppInc.value, 66600); // line 1
    EXPECT_DOUBLE_EQ(form.fld_NetCPPInc.value, 63100); // line 5: 66600 - 3500
    // line 7: 3754.45 x 83.1933 % = 3123.45085..., entered as 3123.45; line 8: 3754.45 - 3123.45
    EXPECT_NEAR(form.fld_BaseCPPPaid.value, 3123.45, 1e-9);
    EXPECT_NEAR(form.fld_EnhCPPPaid.value, 631.00, 1e-9);
    EXPECT_NEAR(form.fld_TotalCPPPayable.value, 3754.45, 1e-9); // 4.95 % + 1 % of 63100
    EXPECT_DOUBLE_EQ(form.fld_part1_35.value, 0); // line 14
    EXPECT_NEAR(lines.line30800, 3123.45, 1e-9); // the lesser of lines 27 and 28
    EXPECT_NEAR(lines.line22215, 631.00, 1e-9); // the lesser of 631.00 and 1 % of 63100
    EXPECT_NEAR(lines.line44800, 0, 1e-9);
    EXPECT_NEAR(lines.line42100, 0, 1e-9);
    EXPECT_NEAR(lines.line31000, 0, 1e-6);
    EXPECT_NEAR(lines.line22200, 0, 1e-6);
}

TEST_F(TaxData_Sch8_14Test, self_employment_alone_goes_through_part_4)
{
    form.m_selfEmpEarningsForCPP = 30000;
    calculate();
    EXPECT_FALSE(form.doWeUsePart5());
    EXPECT_DOUBLE_EQ(form.fld_Part4_Line5.value, 26500); // 30000 - 3500
    EXPECT_NEAR(lines.line42100, 3153.50, 1e-9); // 26500 x 11.9 %
    // line 8: 3153.50 x 83.1933 % = 2623.5007..., entered as 2623.50; line 9: 530.00
    EXPECT_NEAR(form.fld_Part4_ReqBaseContr.value, 2623.50, 1e-9);
    EXPECT_NEAR(lines.line31000, 1311.75, 1e-9); // line 10: half of 2623.50
    EXPECT_NEAR(lines.line22200, 1841.75, 1e-9); // line 11: 530.00 + 1311.75
    EXPECT_EQ(lines.line30800, 0);
    EXPECT_EQ(lines.line22215, 0);
    EXPECT_EQ(lines.line44800, 0);
}

TEST_F(TaxData_Sch8_14Test, self_employment_beside_employment_owes_part_5b)
{
    // T4: 20000 pensionable, 981.75 deducted (16500 x 5.95 %); 10000 of self-employment.
    form.fld_5549 = 20000;
    form.fld_CPPPaid = 981.75;
    form.m_selfEmpEarningsForCPP = 10000;
    calculate();
    // Part 5: line 8 = 981.75 / 5.95 % = 16500, line 13 = 63100 - 16500, line 14 = 10000,
    // line 22 = 10000, line 25 = 10000 x 11.9 % = 1190.
    EXPECT_NEAR(form.fld_part5_10.value, 16500, 1e-6);
    EXPECT_NEAR(form.fld_ErnSubjContri.value, 10000, 1e-6);
    EXPECT_NEAR(lines.line42100, 1190, 1e-6);
    EXPECT_EQ(lines.line44800, 0);
    // Part 3: actual base 981.75 x 83.1933 % = 816.75022..., entered as 816.75; actual enhanced
    // 981.75 - 816.75 = 165.00; required base 4.95 % of 16500 = 816.75: no base overpaid.
    // line 31000: 1190 x 83.1933 % = 990.00027..., entered as 990.00; half of it, 495.00, plus 0
    EXPECT_NEAR(lines.line31000, 495.00, 1e-9);
    // line 22200: 1190 - 990.00 + 495.00
    EXPECT_NEAR(lines.line22200, 695.00, 1e-9);
    EXPECT_NEAR(lines.line30800, 816.75, 1e-9); // 4.95 % of 16500
    EXPECT_NEAR(lines.line22215, 165.00, 1e-9); // the lesser of 165.00 and 1 % of 16500
}

TEST_F(TaxData_Sch8_14Test, contributions_deducted_above_the_maximum_are_refunded_on_line_44800)
{
    form.fld_5549 = 66600;
    form.fld_CPPPaid = 4000;
    calculate();
    // line 14 = 4000 - 3754.45; line 26 = 2 x 245.55; line 35 = half of it.
    EXPECT_NEAR(form.fld_part1_35.value, 245.55, 1e-9);
    EXPECT_NEAR(lines.line44800, 245.55, 1e-9);
    EXPECT_EQ(lines.line42100, 0);
    EXPECT_NEAR(lines.line30800, 3123.45, 1e-9);
    EXPECT_NEAR(lines.line22215, 631, 1e-9);
    // Without earnings subject to contributions nothing of the overpayment is deductible.
    EXPECT_NEAR(lines.line31000, 0, 1e-9);
    EXPECT_NEAR(lines.line22200, 0, 1e-9);
}

TEST_F(TaxData_Sch8_14Test, box_a_and_the_self_employment_months_follow_the_answers)
{
    struct Row
    {
        const char *why;
        int cpt30;
        double month, month2, line372, line374;
        bool allowed372, allowed374;
        int boxA, selfEmpMonths;
    };
    const Row rows[] = {
        {"CPT30 stops from May", 0, 5, 0, 0, 0, false, false, 4, 4},
        {"CPT30 revoked from May", 1, 0, 5, 0, 0, false, false, 8, 8},
        {"an earlier CPT30 stays in effect", 3, 0, 0, 0, 0, false, false, 0, 0},
        {"revoking from April restarts self-employment", 3, 0, 0, 0, 4, false, true, 0, 9},
        {"electing from April stops self-employment", 2, 0, 0, 4, 0, true, false, 12, 3},
        {"a line 50372 not allowed is cleared", 2, 0, 0, 4, 0, false, false, 12, 12},
        {"a month above 12 is taken as December", 0, 15, 0, 0, 0, false, false, 11, 11},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.why);
        TaxData_Sch8_14 sch8;
        sch8.m_cppMonths = 12;
        sch8.m_cpt30AnswerNeeded = true;
        sch8.m_line50372Allowed = row.allowed372;
        sch8.m_line50374Allowed = row.allowed374;
        sch8.fld_iSch8Filed = 0;
        sch8.fld_iCPT30Filed = row.cpt30;
        sch8.fld_CPT30_Month = row.month;
        sch8.fld_CPT30_Month2 = row.month2;
        sch8.fld_372 = row.line372;
        sch8.fld_374 = row.line374;
        sch8.mockCPPQPPMonthIfNeeded();
        EXPECT_DOUBLE_EQ(sch8.fld_A.value, row.boxA);
        EXPECT_DOUBLE_EQ(sch8.fld_MaxCppInc.value, 66600.0 * row.boxA / 12);
        EXPECT_EQ(sch8.m_selfEmpMonths, row.selfEmpMonths);
    }
}

TEST_F(TaxData_Sch8_14Test, an_own_box_a_stays_only_with_a_cpt16_or_a_death_in_the_year)
{
    struct Row
    {
        const char *why;
        bool cpt16, deceased;
        double ownA;
        double boxA;
    };
    const Row rows[] = {
        {"nothing allows it", false, false, 6, 12},
        {"an approved CPT16", true, false, 6, 6},
        {"never above the computed months", true, false, 13, 12},
        {"a death after a full year of months", false, true, 6, 12},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.why);
        TaxData_Sch8_14 sch8;
        sch8.m_cppMonths = 12;
        sch8.m_isDeceased = row.deceased;
        sch8.fld_bCPT16E = row.cpt16;
        sch8.fld_overwrite_A = 1;
        sch8.fld_A = row.ownA;
        sch8.mockCPPQPPMonthIfNeeded();
        EXPECT_DOUBLE_EQ(sch8.fld_A.value, row.boxA);
    }
    // A person who died in August keeps a box A of 8 of the 12 months.
    form.m_isDeceased = true;
    form.m_cppMonths = 8;
    form.fld_overwrite_A = 1;
    form.fld_A = 7;
    form.mockCPPQPPMonthIfNeeded();
    EXPECT_DOUBLE_EQ(form.fld_A.value, 7);
    EXPECT_TRUE(form.fld_overwrite_A.IsChecked());
}

TEST_F(TaxData_Sch8_14Test, the_first_year_of_retirement_prorates_the_basic_exemption)
{
    // Pension from July (6 months before it), 40000 of T4 income, 2 months after rule K.
    form.fld_5549 = 40000;
    form.fld_CPPPaid = 1000;
    form.m_firstYearRetirement = true;
    form.m_monthsBeforePension = 6;
    form.m_t4EmploymentIncome = 40000;
    form.m_monthsAfterRuleK = 2;
    calculate();
    // r = 6 / 12; B = 1750; 40000 > 0.5 x 66600 = 33300, so B + the lesser of 6700 and
    // 3500 x (12 - 6 - 2) / 12 = 1166.666..., entered as 1166.67 (the form's 4-month table
    // figure): 1750 + 1166.67
    EXPECT_NEAR(form.fld_BasicExmp.value, 2916.67, 1e-9);

    form.m_t4EmploymentIncome = 30000; // below 33300: the base part alone
    calculate();
    EXPECT_NEAR(form.fld_BasicExmp.value, 1750, 1e-9);
}

TEST_F(TaxData_Sch8_14Test, messages_report_unanswered_and_conflicting_elections)
{
    form.m_cpt30AnswerNeeded = true;
    form.m_line50372Allowed = true;
    form.m_line50374Allowed = true;
    EXPECT_EQ(validate(),
        std::vector<std::string> {"Please answer whether you filed form CPT30 and its elected "
                                  "month in the tax year to stop/revoke CPP contribution."});

    form.fld_iCPT30Filed = 0;
    form.fld_CPT30_Month = 4;
    form.fld_372 = 4; // not earlier than the CPT30 month
    form.fld_374 = 6;
    EXPECT_EQ(validate(),
        (std::vector<std::string> {"Field 50372 can only be earlier than the month elected in "
                                   "form CPT30; if same, no need to claim field 50372.",
            "Please answer whether you made an election or revocation for self-employment income "
            "in prior years in part 1.",
            "Field 372 and 374 cannot be claimed at the same time."}));

    form.fld_iSch8Filed = 1; // an election in effect all year: 50372 cannot be claimed
    form.fld_CPT30_Month = 6;
    form.fld_374 = 0;
    EXPECT_EQ(validate(), std::vector<std::string> {"Field 50372 is not allowed."});
}

TEST_F(TaxData_Sch8_14Test, a_warning_asks_to_confirm_no_stop_on_self_employment)
{
    form.m_line50372Allowed = true;
    form.fld_iCPT30Filed = 2;
    std::list<CString> notes;
    form.Warning(notes);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes.front(),
        CString("Please confirm you don't elect to stop CPP contribution for self-employment "
                "income at field 50372."));

    notes.clear();
    form.fld_372 = 3;
    form.Warning(notes);
    EXPECT_TRUE(notes.empty());
}

TEST_F(
    TaxData_Sch8_14Test, barcode_lines_show_zero_contributions_as_a_cent_and_months_as_two_digits)
{
    form.fld_5549 = 12000.6;
    form.m_line50372Allowed = true;
    form.fld_iSch8Filed = 0;
    form.fld_372 = 4;
    form.fld_Part4_373 = 700;
    auto written = netfileLines(form);
    EXPECT_EQ(written[50340], "0.01");
    EXPECT_EQ(written[50339], "12000");
    EXPECT_EQ(written[50372], "04");
    EXPECT_EQ(written.count(50374), 0u);
    EXPECT_EQ(written.count(50373), 0u); // Part 5 applies: its line 50373 is empty

    // Quebec residents write only the T4 lines and the election month.
    form.setMainTaxProvince(Province::QC);
    form.fld_373 = 500;
    written = netfileLines(form);
    EXPECT_EQ(written.count(50373), 0u);
    EXPECT_EQ(written[50372], "04");

    TaxData_Sch8_14 empty;
    empty.fld_372 = 0;
    EXPECT_TRUE(netfileLines(empty).empty());
}

} // namespace
