#include "TaxData_Sch11.h"

#include "NetfileLines.h"
#include "ReturnKind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>

namespace {

TEST(TaxData_Sch11, the_training_credit_is_half_the_fees_within_a_limit_of_1000)
{
    struct Row
    {
        const char *why;
        double fees, limit;
        bool overwrite;
        double typed, line6, line7;
    };
    const Row rows[] = {
        // line 3 = 1500, line 4 cut to 1000, line 7 = 3000 - 1000
        {"limit above 1000", 3000, 1500, false, 0, 1000, 2000},
        {"typed above line 5", 3000, 1500, true, 1200, 1000, 2000},
        {"typed below line 5", 3000, 1500, true, 300, 300, 2700},
        // Line 6 is held between 0 and line 5, as line 24 is held between 0 and line 23: -500
        // would make line 7 3000 + 500 = 3500, more than the fees.
        {"typed below 0", 3000, 1500, true, -500, 0, 3000},
        {"typed 0", 3000, 1500, true, 0, 0, 3000},
        // A limit below 0 is none: line 5 = min(1500, 0) = 0.
        {"limit below 0", 3000, -100, false, 0, 0, 3000},
        // line 3 = 400 is less than the limit
        {"half the fees", 800, 1000, false, 0, 400, 400},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.why);
        TaxData_Sch11 form;
        form.fld_320 = row.fees;
        form.fld_CTC_limit = row.limit;
        form.fld_overwrite_45350 = row.overwrite;
        form.fld_45350 = row.typed;
        // Line 13 above every amount: with nothing unused and no foreign fees, line 17 (line
        // 32300) = line 16 = line 9 = line 7.
        form.fld_TaxInc = 100000;
        form.Calculate01();
        EXPECT_DOUBLE_EQ(form.fld_CTC_limit.value, std::clamp(row.limit, 0.0, 1000.0));
        EXPECT_DOUBLE_EQ(form.fld_45350.value, row.line6);
        EXPECT_DOUBLE_EQ(form.fld_AvailTuitionAmt.value, row.line7);
        EXPECT_DOUBLE_EQ(form.fld_educlaim_amt.value, row.line7);
    }
}

// The training credit is for one resident in Canada for all of the year, at least 26 and under
// 66 at its end: anyone else claims none, keeps the fees for the tuition amount and is told why
// once a credit would be worked, in a note the return passes with: the limit, a figure of the
// notice of assessment, stays as typed.
TEST(TaxData_Sch11, only_a_resident_all_year_aged_26_to_65_claims_the_training_credit)
{
    using Kind = ReturnKind;
    struct Row
    {
        const char *what;
        Kind kind;
        int age;
        double limit;
        bool overwrite;
        double typed;
        double credit, tuition; // line 45350 and the available tuition amount
        const char *told; // the reason the message gives, or none
    };
    // fees 2,000: half 1,000, within a limit of 750 the credit is 750 and 2,000 - 750 = 1,250
    // tuition; refused, the credit is 0 and the tuition amount 2,000
    const Row rows[] = {
        {"resident aged 40", Kind::ResidentAllYear, 40, 750, false, 0, 750, 1250, nullptr},
        {"deemed resident", Kind::DeemedResident, 40, 750, false, 0, 750, 1250, nullptr},
        {"resident aged 26", Kind::ResidentAllYear, 26, 750, false, 0, 750, 1250, nullptr},
        {"resident aged 65", Kind::ResidentAllYear, 65, 750, false, 0, 750, 1250, nullptr},
        {"resident aged 25", Kind::ResidentAllYear, 25, 750, false, 0, 0, 2000, "you were 25"},
        {"resident aged 66", Kind::ResidentAllYear, 66, 750, false, 0, 0, 2000, "you were 66"},
        {"immigrant", Kind::Immigrant, 40, 750, false, 0, 0, 2000, "became a resident"},
        {"emigrant", Kind::Emigrant, 40, 750, false, 0, 0, 2000, "you left Canada"},
        {"immigrant aged 66",
            Kind::Immigrant,
            66,
            750,
            false,
            0,
            0,
            2000,
            "you became a resident of Canada during the year, and you were 66 at the end of 2023,"},
        {"non-resident", Kind::NonResident, 40, 750, false, 0, 0, 2000, "non-resident's"},
        {"non-resident, typed", Kind::NonResident, 40, 750, true, 300, 0, 2000, "non-resident's"},
        // no limit: no credit to be refused
        {"non-resident without a limit", Kind::NonResident, 40, 0, false, 0, 0, 2000, nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        TaxData_Sch11 form;
        form.claimant.kind = row.kind;
        form.claimant.ageAtYearEnd = row.age;
        form.fld_320 = 2000;
        form.fld_CTC_limit = row.limit;
        form.fld_overwrite_45350 = row.overwrite;
        form.fld_45350 = row.typed;
        form.Calculate01();
        EXPECT_DOUBLE_EQ(form.fld_45350.value, row.credit);
        EXPECT_DOUBLE_EQ(form.fld_AvailTuitionAmt.value, row.tuition);
        EXPECT_DOUBLE_EQ(form.fld_CTC_limit.value, row.limit);
        std::list<CString> errors;
        EXPECT_EQ(form.Validate(0, errors), 0);
        std::list<CString> messages;
        form.Warning(messages);
        const auto refusal = std::find_if(messages.begin(), messages.end(), [](const CString &m) {
            return m.toQString().startsWith(
                "You cannot claim the Canada training credit (line 45350)");
        });
        ASSERT_EQ(refusal != messages.end(), row.told != nullptr);
        if (row.told) {
            EXPECT_TRUE(refusal->toQString().contains(row.told)) << refusal->toUtf8().constData();
            EXPECT_FALSE(refusal->toQString().contains("limit")) << refusal->toUtf8().constData();
        }
    }
}

TEST(TaxData_Sch11, unused_amounts_are_claimed_first_and_the_rest_may_be_transferred)
{
    TaxData_Sch11 form;
    form.fld_Unused = 800;
    form.fld_32001 = 2000;
    form.fld_TaxInc = 15500;
    form.fld_CreditsFromS1 = 15000; // room of 500 on line 13
    form.fld_transferamt = 2500;
    form.Calculate01();
    EXPECT_DOUBLE_EQ(form.fld_Line12.value, 500);
    EXPECT_DOUBLE_EQ(form.fld_UnusedAmtInClaim.value, 500);
    EXPECT_DOUBLE_EQ(form.fld_YearAmtInClaim.value, 0);
    EXPECT_DOUBLE_EQ(form.fld_educlaim_amt.value, 500);
    EXPECT_DOUBLE_EQ(form.fld_total_unused.value, 2300); // 800 + 2000 - 500
    EXPECT_DOUBLE_EQ(form.fld_MaxTransfer.value, 2000);
    EXPECT_DOUBLE_EQ(form.fld_transferamt.value, 2000);
    EXPECT_DOUBLE_EQ(form.fld_carryforward.value, 300);
}

TEST(TaxData_Sch11, the_transfer_stays_between_0_and_5000)
{
    struct Row
    {
        double typed, expected;
    };
    // line 9 = 9000, nothing claimed: line 23 = min(9000, 5000) - 0
    for (const Row &row : {Row {7000, 5000}, Row {-100, 0}, Row {1234, 1234}}) {
        TaxData_Sch11 form;
        form.fld_32001 = 9000;
        form.fld_transferamt = row.typed;
        form.Calculate01();
        EXPECT_DOUBLE_EQ(form.fld_transferamt.value, row.expected) << row.typed;
        EXPECT_DOUBLE_EQ(form.fld_carryforward.value, 9000 - row.expected);
    }
}

TEST(TaxData_Sch11, months_are_held_to_12_and_more_than_12_in_all_is_reported)
{
    TaxData_Sch11 form;
    form.fld_ColB_Month = 13;
    form.fld_ColC_Month = -2;
    form.Calculate01();
    EXPECT_DOUBLE_EQ(form.fld_ColB_Month.value, 12);
    EXPECT_DOUBLE_EQ(form.fld_ColC_Month.value, 0);

    form.fld_ColB_Month = 8;
    form.fld_ColC_Month = 6;
    form.Calculate01();
    std::list<CString> messages;
    EXPECT_EQ(form.Validate(0, messages), 1);
    EXPECT_EQ(messages.front(),
        CString("Total number of months for education cannot be greater than 12."));
}

TEST(TaxData_Sch11, the_carry_forward_becomes_next_years_unused_amount)
{
    TaxData_Sch11 form;
    form.fld_32001 = 3000;
    form.Calculate01();
    EXPECT_TRUE(form.ShouldBeImported(0, Province::ON));
    form.ChangeToNewYearData(false);
    EXPECT_DOUBLE_EQ(form.fld_Unused.value, 3000);

    TaxData_Sch11 empty;
    EXPECT_FALSE(empty.ShouldBeImported(0, Province::ON));
}

TEST(TaxData_Sch11, the_barcode_carries_fees_months_transfer_and_the_disability_tick)
{
    TaxData_Sch11 form;
    form.fld_320 = 4000;
    form.fld_32001 = 600;
    form.fld_ColB_Month = 3;
    form.fld_ColC_Month = 4;
    form.fld_transferamt = 100;
    form.Calculate01();
    EXPECT_EQ(barcodeValuesOf(form).count(32005), 0u);
    form.fld_345 = 1;
    const std::map<int, double> expected
        = {{32000, 4000}, {32001, 600}, {32005, 1}, {32010, 3}, {32020, 4}, {32700, 100}};
    EXPECT_EQ(barcodeValuesOf(form), expected);
}

} // namespace
