// Registered plan forms: FHSA deduction (Schedule 15), spousal plan attribution (T2205) and the
// refund of unused RRSP contributions (T746), worked out by hand from the forms' lines.
#include "CTaxData_T2205.h"
#include "TaxData_Sch15.h"
#include "TaxData_T746New.h"

#include <gtest/gtest.h>

namespace {

constexpr double cent = 0.005;

TEST(FhsaDeduction, is_the_contributions_within_the_2023_room)
{
    struct Row
    {
        const char *what;
        int age;
        double box18, rrspTransfers, box36, box38;
        bool claimLess;
        double claim;
        double room, deduction, unused; // deduction: line 20805
    } rows[] = {
        {"over-contribution is held to 8,000",
            30,
            10000.0,
            0,
            0,
            0,
            false,
            0,
            8000.0,
            8000.0,
            2000.0},
        {"RRSP transfers use room", 30, 5000.0, 4000.0, 0, 0, false, 0, 4000.0, 4000.0, 1000.0},
        {"designated amounts are not deducted",
            30,
            6000.0,
            0,
            1000.0,
            500.0,
            false,
            0,
            8000.0,
            4500.0,
            0.0},
        {"a person of 18 may deduct", 18, 3000.0, 0, 0, 0, false, 0, 8000.0, 3000.0, 0.0},
        {"under 18 cannot hold an FHSA", 17, 3000.0, 0, 0, 0, false, 0, 0.0, 0.0, 3000.0},
        {"over 71 cannot hold an FHSA", 72, 3000.0, 0, 0, 0, false, 0, 0.0, 0.0, 3000.0},
        {"a smaller claim carries the rest",
            40,
            3000.0,
            0,
            0,
            0,
            true,
            1000.0,
            8000.0,
            1000.0,
            2000.0},
    };
    for (const Row &row : rows) {
        TaxData_Sch15 form;
        form.fld_Age = row.age;
        form.fld_T4FHSA_box18 = row.box18;
        form.fld_T4FHSA_RRSPTransfers = row.rrspTransfers;
        form.fld_T4FHSA_box36 = row.box36;
        form.fld_T4FHSA_box38 = row.box38;
        form.fld_bClaimLess = row.claimLess ? 1 : 0;
        form.fld_ClaimAmount = row.claim;
        form.Calculate01();
        SCOPED_TRACE(row.what);
        EXPECT_NEAR(form.fld_ParticipationRoom.value, row.room, cent);
        EXPECT_NEAR(form.fld_20805.value, row.deduction, cent);
        EXPECT_NEAR(form.fld_UnusedContributions.value, row.unused, cent);
    }
}

TEST(SpousalPlanAttribution, contributions_of_the_last_three_years_go_back_to_the_spouse)
{
    struct Row
    {
        const char *what;
        double spousalRRSP, rrif, rrifMinimum, c2021, c2022, c2023, attributedBefore;
        bool exception;
        double split, holder, spouse;
    } rows[] = {
        {"withdrawal above the contributions",
            10000.0,
            0,
            0,
            3000.0,
            2000.0,
            0,
            0,
            false,
            5000.0,
            0,
            0},
        {"RRIF above the minimum takes what the RRSP left",
            2000.0,
            8000.0,
            3000.0,
            0,
            0,
            6000.0,
            0,
            false,
            2000.0,
            4000.0,
            4000.0},
        {"contributions attributed before no longer count",
            10000.0,
            0,
            0,
            3000.0,
            0,
            0,
            1000.0,
            false,
            2000.0,
            0,
            0},
        {"an exception keeps everything with the holder",
            10000.0,
            8000.0,
            0,
            5000.0,
            0,
            0,
            0,
            true,
            0,
            8000.0,
            0},
    };
    for (const Row &row : rows) {
        CTaxData_T2205 form;
        form.fld_SpousalRRSP = row.spousalRRSP;
        form.fld_RRIFReceived = row.rrif;
        form.fld_RRIFMinimum = row.rrifMinimum;
        form.fld_Contrib2021 = row.c2021;
        form.fld_Contrib2022 = row.c2022;
        form.fld_Contrib2023 = row.c2023;
        form.fld_ContribAttributedBefore = row.attributedBefore;
        form.fld_bException = row.exception ? 1 : 0;
        form.Calculate01();
        SCOPED_TRACE(row.what);
        EXPECT_NEAR(form.fld_SplitAmount.value, row.split, cent);
        EXPECT_NEAR(form.fld_HolderAmount.value, row.holder, cent);
        EXPECT_NEAR(form.fld_SpouseAmount.value, row.spouse, cent);
    }
}

TEST(UnusedRrspRefundDeduction, is_the_lesser_of_the_undeducted_and_the_refund)
{
    struct Row
    {
        double line1, line2, line4;
        double line3, deduction;
    } rows[] = {
        {5000.0, 1000.0, 6000.0, 4000.0, 4000.0},
        {5000.0, 1000.0, 2500.0, 4000.0, 2500.0},
        {1000.0, 2000.0, 2500.0, 0.0, 0.0},
    };
    for (const Row &row : rows) {
        TaxData_T746New form;
        form.fld_Line1 = row.line1;
        form.fld_Line2 = row.line2;
        form.fld_Line4 = row.line4;
        form.Calculate01();
        EXPECT_NEAR(form.fld_Line3.value, row.line3, cent);
        EXPECT_NEAR(form.fld_Deduction.value, row.deduction, cent);
    }
}

} // namespace
