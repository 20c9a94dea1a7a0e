#include "TaxData_Sch7.h"

#include "NetfileLines.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

namespace {

// What is typed on the schedule; everything else stays 0.
struct Sch7Entries
{
    double unused = 0; // line 1
    double own = 0; // line 2
    double limit = 0; // line 11
    double employerPrpp = 0; // line 12 (T1 line 20810)
    double hbp = 0; // line 7
    double llp = 0; // line 8
    double transfers = 0; // line 15
    double typedLine18 = -1; // with the overwrite box, when not negative
};

// The lines worked out by hand.
struct Sch7Lines
{
    double line10, line13, line17, line18, line20, line23;
};

struct Sch7Case
{
    const char *what;
    Sch7Entries in;
    Sch7Lines out;
};

void enter(TaxData_Sch7 &form, const Sch7Entries &in)
{
    form.fld_1 = in.unused;
    form.fld_2 = in.own;
    form.fld_10 = in.limit;
    form.fld_PRPPAmt = in.employerPrpp;
    form.fld_246 = in.hbp;
    form.fld_262 = in.llp;
    form.fld_240 = in.transfers;
    if (in.typedLine18 >= 0) {
        form.fld_overwrite_13 = 1;
        form.fld_after_240 = in.typedLine18;
    }
}

class Sch7Calculation : public ::testing::TestWithParam<Sch7Case>
{ };

TEST_P(Sch7Calculation, works_out_the_deduction_and_the_carry_forward)
{
    const Sch7Case &row = GetParam();
    TaxData_Sch7 form;
    enter(form, row.in);
    form.Calculate01();
    EXPECT_DOUBLE_EQ(form.fld_ContriAvail.value, row.out.line10);
    EXPECT_DOUBLE_EQ(form.fld_After_PRPPAmt.value, row.out.line13);
    EXPECT_DOUBLE_EQ(form.fld_rrsp_avail3.value, row.out.line17);
    EXPECT_DOUBLE_EQ(form.fld_after_240.value, row.out.line18);
    EXPECT_DOUBLE_EQ(form.fld_208.value, row.out.line20);
    EXPECT_DOUBLE_EQ(form.fld_Unused.value, row.out.line23);
}

INSTANTIATE_TEST_SUITE_P(TaxData_Sch7,
    Sch7Calculation,
    ::testing::Values(
        // line 5 = 5000 + 3000 = 8000 = line 10; line 17 = min(6000, 8000); 23 = 8000 - 6000
        Sch7Case {"limit_below_contributions",
            {.unused = 5000, .own = 3000, .limit = 6000},
            {8000, 6000, 6000, 6000, 6000, 2000}},
        // HBP 4000 cut to line 5 (3000), LLP cut to what is left (0): line 10 = 0
        Sch7Case {"repayments_cut_to_the_contributions",
            {.own = 3000, .limit = 10000, .hbp = 4000, .llp = 500},
            {0, 10000, 0, 0, 0, 0}},
        // line 13 = 5000 - 6000 floored at 0: nothing deductible, all 4000 carried forward
        Sch7Case {"employer_prpp_above_the_limit",
            {.own = 4000, .limit = 5000, .employerPrpp = 6000},
            {4000, 0, 0, 0, 0, 4000}},
        // line 13 = 5000 - 1000; 16 = 6000; 17 = 4000; 19 = 4000; 20 = min(6000, 4000)
        Sch7Case {"employer_prpp_lowers_the_limit",
            {.own = 6000, .limit = 5000, .employerPrpp = 1000},
            {6000, 4000, 4000, 4000, 4000, 2000}},
        // line 17 = min(4000, 5000); typed 2500 kept; 20 = 2500; 23 = 5000 - 2500
        Sch7Case {"typed_line_18_below_line_17_stays",
            {.own = 5000, .limit = 4000, .typedLine18 = 2500},
            {5000, 4000, 4000, 2500, 2500, 2500}},
        Sch7Case {"typed_line_18_above_line_17_is_cut",
            {.own = 5000, .limit = 4000, .typedLine18 = 4500},
            {5000, 4000, 4000, 4000, 4000, 1000}},
        // line 16 = 3000 - 2000 = 1000 = line 17; 19 = 1000 + 2000; 20 = min(3000, 3000)
        Sch7Case {"transfers_count_in_full_up_to_line_10",
            {.own = 3000, .limit = 1000, .transfers = 2000},
            {3000, 1000, 1000, 1000, 3000, 0}},
        Sch7Case {"negative_entries_count_as_zero",
            {.unused = -100, .own = -50, .limit = -10, .hbp = -5},
            {0, 0, 0, 0, 0, 0}}),
    [](const auto &row) { return std::string(row.param.what); });

TEST(TaxData_Sch7, part_a_totals_every_column)
{
    TaxData_Sch7 form;
    form.fld_1 = 1000;
    form.fld_2 = 2000;
    form.fld_spouse_2 = 500;
    form.fld_prpp_2 = 100;
    form.fld_3 = 300;
    form.fld_prpp_3 = 40;
    form.Calculate01();
    // line 4 = (2000 + 500 + 100) + (300 + 40); line 5 = 1000 + 2940
    EXPECT_DOUBLE_EQ(form.fld_245.value, 2940);
    EXPECT_DOUBLE_EQ(form.fld_5.value, 3940);
    EXPECT_DOUBLE_EQ(form.fld_TotalContr.value, 3940);
}

TEST(TaxData_Sch7, validation_reports_transfers_above_the_deduction_and_excess_repayments)
{
    TaxData_Sch7 form;
    form.fld_2 = 1000;
    form.fld_10 = 5000;
    form.fld_240 = 2000; // line 20 = min(1000, 0 + 2000) = 1000 < line 15
    form.Calculate01();
    std::list<CString> messages;
    EXPECT_EQ(form.Validate(0, messages), 1);
    EXPECT_EQ(messages.front(), "Field 24640 cannot be greater than field 20800.");

    // Repayments above line 5 can only come from an uncalculated form.
    TaxData_Sch7 raw;
    raw.fld_5 = 100;
    raw.fld_TotalRepayment = 200;
    messages.clear();
    EXPECT_EQ(raw.Validate(0, messages), 1);
    EXPECT_EQ(messages.front(),
        "Filed 24600 plus Field 26200 cannot exceed total contribution at line 5.");
}

TEST(TaxData_Sch7, warnings_ask_to_confirm_a_large_line_1_and_a_zero_limit)
{
    TaxData_Sch7 form;
    form.fld_1 = 5000;
    form.fld_2 = 1000;
    form.Calculate01(); // limit 0: line 10 = 6000, line 20 = 0
    std::list<CString> notes;
    form.Warning(notes);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes.front(),
        "Please confirm that unused RRSP amount from previous years at line 1 of Schedule 7 is "
        "$5000.00. Unused RRSP is NOT RRSP limit for the tax year.");
    EXPECT_EQ(notes.back(),
        "Please confirm RRSP limit at line 11 of schedule 7 is zero, which prevents you claiming "
        "RRSP deduction at line 20800 in T1.");

    TaxData_Sch7 quiet;
    quiet.fld_1 = 2000; // not above 2000
    quiet.fld_10 = 5000;
    quiet.Calculate01();
    notes.clear();
    quiet.Warning(notes);
    EXPECT_TRUE(notes.empty());
}

TEST(TaxData_Sch7, barcode_carries_the_schedule_lines_and_the_two_boxes_as_one)
{
    TaxData_Sch7 form;
    form.fld_2 = 3000.75;
    form.fld_246 = 1000;
    form.fld_247 = 20000;
    form.fld_267 = 300;
    form.Calculate01();
    EXPECT_EQ(barcodeValuesOf(form),
        (std::map<int, double> {{24500, 3000.75}, {24600, 1000}, {24700, 20000}, {26700, 300}}));

    form.fld_259 = 1;
    form.fld_264 = 1;
    const auto lines = barcodeLinesOf(form);
    EXPECT_EQ(lines.at(25900).m_nType, STRUCT_NETFILE_TIA_FIELD_TYPE::Numeric);
    EXPECT_EQ(lines.at(25900).m_nValue, 1);
    EXPECT_EQ(lines.at(26400).m_nValue, 1);
}

} // namespace
