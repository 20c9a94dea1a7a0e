#include "TaxData_MB_Credit.h"

#include "NetfileGenObjParamStru.h"
#include "NetfileLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

constexpr double tiny = 1e-6;

// A Manitoba resident for the whole of 2023 with the family income on line 1.
class MB479 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.setMainTaxProvince(Province::MB);
        form.m_dDaysInYear = 365.0;
        form.m_dPeriodDays = 365.0;
        form.m_iAge = 40;
    }

    void calculate()
    {
        form.CalculateBeforeOdourCredit();
        form.CalculateCredit();
    }

    TaxData_MB_Credit form;
};

TEST_F(MB479, personal_tax_credit_is_the_credits_less_1_percent_of_family_income)
{
    // 195 basic + 113 age + 195 spouse + 113 spouse's age + 2 x 113 disability claims + 26 for
    // one child = 868; less 1 % of (20,000 + 5,000 - 1,000 of UCCB) = 240: 628.
    form.m_bHasSpouse = true;
    form.m_bSpouseNoSocialAssistance = true;
    form.m_bAgeNotUnder65 = true;
    form.m_bSpouseAgeNotUnder65 = true;
    form.fld_bClaimPersonCredit.value = 1;
    form.fld_bClaimSpouseAgeCredit.value = 1;
    form.fld_6095 = 2.0;
    form.fld_6099 = 1.0;
    form.fld_t1_236 = 20000.0;
    form.fld_spouse_t1_236 = 5000.0;
    form.fld_UCCB = 1000.0;
    calculate();
    EXPECT_EQ(form.fld_adjusted_family_income.value, 24000.0);
    EXPECT_EQ(form.fld_60900.value, 308.0);
    EXPECT_EQ(form.fld_61050.value, 868.0);
    EXPECT_NEAR(form.fld_personal_credit.value, 628.0, tiny);
    EXPECT_NEAR(form.fld_mb_credit.value, 628.0, tiny);
}

TEST_F(MB479, a_non_resident_spouse_counts_no_income_and_no_spouse_credit)
{
    form.m_bHasSpouse = true;
    form.fld_ws_bSpouseNonResident.value = 1;
    form.fld_bClaimPersonCredit.value = 1;
    form.fld_spouse_t1_236 = 30000.0;
    form.fld_6089 = CString("12 Main St");
    calculate();
    EXPECT_EQ(form.fld_6089.value, CString(""));
    EXPECT_EQ(form.fld_spouse_t1_236.value, 0.0);
    // The box stays the person's answer; the non-resident spouse alone takes the credit away.
    EXPECT_EQ(form.fld_ws_bCantClaimSpouseCredit.value, 0);
    EXPECT_EQ(form.fld_60900.value, 0.0);
    EXPECT_EQ(form.fld_personal_credit.value, 195.0);

    // Resident again, the spouse gives the basic credit of 195 once more.
    form.fld_ws_bSpouseNonResident.value = 0;
    calculate();
    EXPECT_EQ(form.fld_60900.value, 195.0);
}

// The spouse's age credit box ticked before the spouse's birth date makes them 65: no credit
// until then, and the box stays ticked for it; then 113 on line 60900 with the spouse's 195.
TEST_F(MB479, the_spouse_age_box_waits_for_the_spouse_to_be_65)
{
    form.m_bHasSpouse = true;
    form.fld_bClaimPersonCredit.value = 1;
    form.fld_bClaimSpouseAgeCredit.value = 1;
    form.m_bSpouseAgeNotUnder65 = false;
    calculate();
    EXPECT_EQ(form.fld_spouseage_basic_credit.value, 0.0);
    EXPECT_TRUE(form.fld_bClaimSpouseAgeCredit.IsChecked());

    form.m_bSpouseAgeNotUnder65 = true;
    calculate();
    EXPECT_EQ(form.fld_spouseage_basic_credit.value, 113.0);
    EXPECT_EQ(form.fld_60900.value, 195.0 + 113.0);
}

TEST_F(MB479, seniors_get_a_higher_education_property_and_renters_amount)
{
    // Family income 20,000: line 27 = 550 - 0.5 % x 20,000 = 450, line 28 = 450. School tax 1,200
    // for the whole year: line 24 = 600, line 30 = 450, credit 450.
    // Renters: (825 - 0.75 % x 20,000) / 12 = 56.25 a month.
    form.m_bAgeNotUnder65 = true;
    form.fld_t1_236 = 20000.0;
    form.fld_bClaimEduCredit.value = 1;
    form.fld_SchoolTax_1 = 1200.0;
    form.fld_days_1 = 365.0;
    calculate();
    EXPECT_NEAR(form.fld_age65_edu_credit.value, 450.0, tiny);
    EXPECT_NEAR(form.fld_age_edu_credit.value, 450.0, tiny);
    EXPECT_NEAR(form.fld_edu_credit.value, 450.0, tiny);
    EXPECT_NEAR(form.fld_Amt41.value, 56.25, tiny);

    // At 40,000 the 0.75 % reaches its cap of 300: 525 / 12 is below the 43.75 floor.
    form.fld_t1_236 = 40000.0;
    calculate();
    EXPECT_NEAR(form.fld_Amt37.value, 300.0, tiny);
    EXPECT_NEAR(form.fld_Amt38.value, 525.0, tiny);
    EXPECT_NEAR(form.fld_Amt41.value, 43.75, tiny);
}

TEST_F(MB479, an_advance_above_350_counts_350_against_the_credit)
{
    // Taxes 2,000, advance 400 lowered to 350: line 22 2,350, 50 % = 1,175; line 30 350 for a
    // whole year (365 of 400 days); line 31 350 less the 350 advance: 0.
    form.fld_bClaimEduCredit.value = 1;
    form.fld_SchoolTax_1 = 2000.0;
    form.fld_61140 = 400.0;
    form.fld_days_1 = 200.0;
    form.fld_days_2 = 200.0;
    calculate();
    EXPECT_EQ(form.fld_61140.value, 350.0);
    EXPECT_EQ(form.fld_61140_1.value, 400.0);
    EXPECT_EQ(form.fld_61163.value, 365.0);
    EXPECT_NEAR(form.fld_61163_rate.value, 1.0, tiny);
    EXPECT_NEAR(form.fld_min_25_29.value, 350.0, tiny);
    EXPECT_NEAR(form.fld_edu_credit.value, 0.0, tiny);
}

TEST_F(MB479, renters_credit_is_the_rent_up_to_the_monthly_amount_for_12_months)
{
    // 43.75 x 12 = 525 against 6,000 of rent; 14 months count 12.
    form.fld_RentPaid_1 = 6000.0;
    form.fld_RentMonth_1 = 8.0;
    form.fld_RentMonth_2 = 6.0;
    calculate();
    EXPECT_EQ(form.fld_61167.value, 12.0);
    EXPECT_NEAR(form.fld_RenterTC.value, 525.0, tiny);
    EXPECT_NEAR(form.fld_mb_credit.value, 525.0, tiny);
}

TEST_F(MB479, homeowners_school_tax_credit_for_55_and_over_fades_above_15000)
{
    // Income 10,000: line 62 is 0 and line 61200 is 87.50; with 2,000 of school tax the
    // occupancy cost is 1,000 and the credit line 31 350 leaves 650: the credit is 87.50.
    form.m_bAge55Plus = true;
    form.fld_bClaimSchCredit.value = 1;
    form.fld_bClaimEduCredit.value = 1;
    form.fld_SchoolTax_1 = 2000.0;
    form.fld_days_1 = 365.0;
    form.fld_t1_236 = 10000.0;
    calculate();
    EXPECT_NEAR(form.fld_61200.value, 87.5, tiny);
    EXPECT_NEAR(form.fld_61240.value, 87.5, tiny);
    // 87.50 - 1 % x (23,750 - 15,000) = 0
    form.fld_t1_236 = 23750.0;
    calculate();
    EXPECT_NEAR(form.fld_61200.value, 0.0, tiny);
    EXPECT_NEAR(form.fld_61240.value, 0.0, tiny);
}

TEST_F(MB479, seniors_school_tax_rebate_stops_at_63500_of_family_income)
{
    // 50 % of 600 school tax = 300, at most 235; less 1 % of (50,000 - 40,000) = 100: 135.
    form.m_bAgeNotUnder65 = true;
    form.fld_61170 = 600.0;
    form.fld_t1_236 = 50000.0;
    calculate();
    EXPECT_NEAR(form.fld_Amt50.value, 235.0, tiny);
    EXPECT_NEAR(form.fld_SeniorSchTaxRebate.value, 135.0, tiny);
    form.fld_t1_236 = 63500.0;
    calculate();
    EXPECT_EQ(form.fld_SeniorSchTaxRebate.value, 0.0);
}

// Only one of a couple claims the education property tax credit, and the same one the seniors
// school tax rebate and the school tax credit for homeowners, worked on its lines. A couple both
// 65 and over, family income 6,000 + 4,000 = 10,000, school taxes 2,000 for the whole year, both
// boxes ticked and 2,000 on line 61170:
//   line 24 1,000; line 27 550 - 0.5 % x 10,000 = 500, lines 28 to 31 500; line 33 500;
//   rebate: line 47 1,000, line 50 the less of 1,000 - 500 and 235, no reduction under 40,000:
//   235;
//   homeowners: line 65 87.50 (income under 15,000), line 68 1,000 - 500 = 500, line 70
//   500 - 235 = 265, line 71 87.50;
//   together 500 + 235 + 87.50 = 822.50. Left to the spouse, all of it gives 0, the typed
//   entries stay and the barcode has none of it.
// Apart for medical reasons each claims for their own residence, on their own income of 6,000:
//   line 27 550 - 0.5 % x 6,000 = 520, line 31 and line 33 520; the rebate the less of
//   1,000 - 520 and 235: 235; homeowners line 70 480 - 235 = 245, line 71 87.50.
TEST_F(MB479, school_tax_claims_the_filer_makes_too_give_nothing_on_the_spouses_return)
{
    TaxData_MB_Credit other;
    other.setMainTaxProvince(Province::MB);
    other.fld_61170 = 2000.0;
    const CString leftToSpouse("Your spouse or common-law partner claims the education property "
                               "tax credit or the seniors school tax rebate on their MB479, and "
                               "only one of you can claim it: this return's claim gives nothing. "
                               "Clear the boxes that claim the education property tax credit "
                               "and the school tax credit for homeowners, and line 61170, on "
                               "this MB479: the one who claims the credit claims the rebate and "
                               "the school tax credit for homeowners too.");
    const CString stands("Your spouse or common-law partner also claims the education property "
                         "tax credit or the seniors school tax rebate on their MB479, and only "
                         "one of you can claim it: the claim on this return stands and theirs "
                         "gives nothing. They clear those boxes and line 61170 on their MB479.");
    const struct
    {
        const char *name;
        TaxData_MB_Credit *spouse;
        bool spouseFiles;
        const char *apart; // line 60890: the spouse's address, apart for medical reasons
        double education, rebate, homeowners;
        const CString *told;
    } rows[] = {
        {"no spouse's claim", nullptr, false, nullptr, 500.0, 235.0, 87.5, nullptr},
        {"the spouse's return, the filer claims too",
            &other,
            true,
            nullptr,
            0.0,
            0.0,
            0.0,
            &leftToSpouse},
        {"the filer's return, the spouse claims too",
            &other,
            false,
            nullptr,
            500.0,
            235.0,
            87.5,
            &stands},
        {"the spouse's return, apart for medical reasons",
            &other,
            true,
            "12 Elm Street",
            520.0,
            235.0,
            87.5,
            nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        form.m_bHasSpouse = true;
        form.m_bSpouseNoSocialAssistance = true;
        form.m_bAgeNotUnder65 = true;
        form.m_bAge55Plus = true;
        form.fld_t1_236 = 6000.0;
        form.fld_spouse_t1_236 = 4000.0;
        form.fld_bClaimEduCredit.value = 1;
        form.fld_bClaimSchCredit.value = 1;
        form.fld_SchoolTax_1 = 2000.0;
        form.fld_days_1 = 365.0;
        form.fld_61170 = 2000.0;
        form.fld_6089 = CString(row.apart ? row.apart : "");
        OnceAFamilyClaim::Entries own, theirs;
        form.familyClaims(own);
        if (row.spouse)
            row.spouse->familyClaims(theirs);
        OnceAFamilyClaim::exchange(
            own, theirs, row.spouseFiles ? WhoFiles::Spouse : WhoFiles::ThisReturn);
        calculate();
        EXPECT_NEAR(form.fld_edu_credit.value, row.education, tiny); // line 33
        EXPECT_NEAR(form.fld_SeniorSchTaxRebate.value, row.rebate, tiny); // line 56
        EXPECT_NEAR(form.fld_61240.value, row.homeowners, tiny); // line 71
        EXPECT_NEAR(form.fld_after_61240.value, row.education + row.rebate + row.homeowners, tiny);
        EXPECT_NEAR(form.fld_mb_credit.value, row.education + row.rebate + row.homeowners, tiny);
        EXPECT_EQ(form.fld_SchoolTax_1.value, 2000.0);
        EXPECT_EQ(form.fld_61170.value, 2000.0);
        EXPECT_TRUE(form.fld_bClaimEduCredit.IsChecked());

        const std::map<int, std::string> lines = netfileLines(form);
        const bool claimed = row.education > 0.0;
        for (const int code : {61120, 61160, 61163, 61170, 61200, 61240})
            EXPECT_EQ(lines.count(code) == 1, claimed) << code;

        std::list<CString> messages;
        form.Validate(0, messages);
        for (const CString *message : {&leftToSpouse, &stands})
            EXPECT_EQ(std::find(messages.begin(), messages.end(), *message) != messages.end(),
                message == row.told);
    }
}

TEST_F(MB479, social_assistance_factor_follows_the_answer)
{
    form.fld_bClaimPersonCredit.value = 1;
    form.m_bSocialAssistance = true;
    const struct
    {
        int option;
        double entered, factor, condensed;
    } cases[] = {
        {0, 0.0, 1.0, 100.0},
        {1, 0.0, 0.0, 101.0},
        // The fraction of T5007 box 14 is a line in hundredths: 0.555 is held as 0.56, so the
        // credit is 195 x 0.56 = 109.20 and the code 56.
        {2, 0.555, 0.56, 56.0},
        {2, 0.55, 0.55, 55.0},
        {2, 1.5, 0.99, 99.0},
        {-1, 0.5, 0.0, 99.0}, // unanswered: nothing until answered; the code stays
    };
    for (const auto &c : cases) {
        form.fld_61255_option.value = c.option;
        form.fld_61255 = c.entered;
        calculate();
        EXPECT_NEAR(form.fld_61255_forprint.value, c.factor, tiny) << c.option;
        EXPECT_NEAR(form.fld_after_61255.value, 195.0 * c.factor, tiny) << c.option;
        EXPECT_EQ(form.fld_61255_condensed.value, c.condensed) << c.option;
    }
    std::list<CString> messages;
    EXPECT_EQ(form.Validate(0, messages), 1);
    EXPECT_EQ(messages,
        std::list<CString> {
            CString("Answer on page 4 whether you or your spouse or common-law partner received "
                    "Manitoba social assistance (Employment and Income Assistance) in the tax "
                    "year: not at all, for the full year or for part of it (line 61255).")});

    // Without the question any answer goes back to none and the factor is 1.
    form.m_bSocialAssistance = false;
    form.fld_61255_option.value = 2;
    calculate();
    EXPECT_EQ(form.fld_61255_option.value, -1);
    EXPECT_NEAR(form.fld_61255_forprint.value, 1.0, tiny);
}

TEST_F(MB479, other_credits_add_up_and_teaching_supplies_count_to_1000)
{
    // Caregiver 1,400; fertility 40 % x 10,000 = 4,000; co-op 100; odour 50; green energy 20 +
    // 30; book publishing 600; printing 15 % x 1,000 = 150; community 700; share purchase 800;
    // teaching 15 % x 1,000 = 150 (1,500 typed). Total 8,000.
    form.fld_b61260.value = 1;
    form.fld_61268 = 10000.0;
    form.fld_6131 = 100.0;
    form.fld_61340 = 50.0;
    form.fld_61380 = 20.0;
    form.fld_61390 = 30.0;
    form.fld_6143 = 600.0;
    form.fld_PrintIncome = 1000.0;
    form.fld_6135 = 700.0;
    form.fld_6137 = 800.0;
    form.fld_61495 = 1500.0;
    calculate();
    EXPECT_EQ(form.fld_61495.value, 1000.0);
    EXPECT_NEAR(form.fld_61495_credit.value, 150.0, tiny);
    EXPECT_NEAR(form.fld_mb_credit.value, 8000.0, tiny);

    // Outside Manitoba the caregiver, fertility, green energy, book and printing credits go.
    form.setMainTaxProvince(Province::ON);
    calculate();
    EXPECT_NEAR(form.fld_mb_credit.value, 100.0 + 50.0 + 700.0 + 800.0 + 150.0, tiny);
    EXPECT_EQ(form.fld_bClaimPersonCredit.value, 0);
}

TEST_F(MB479, fertility_credit_is_prorated_by_days_and_capped_at_8000)
{
    form.m_dPeriodDays = 73.0;
    form.fld_61268 = 30000.0;
    calculate();
    // 40 % x 30,000 x 73 / 365 = 2,400
    EXPECT_NEAR(form.fld_61268a.value, 2400.0, tiny);
    form.m_dPeriodDays = 365.0;
    calculate();
    EXPECT_NEAR(form.fld_61268a.value, 8000.0, tiny);
    // A form not yet given its day counts divides by a whole year, never by zero.
    form.m_dDaysInYear = 0.0;
    form.fld_61268 = 10000.0;
    calculate();
    EXPECT_NEAR(form.fld_61268a.value, 4000.0, tiny);
}

TEST_F(MB479, validation_checks_the_claims_that_exclude_each_other)
{
    form.m_bHasSpouse = true;
    form.m_bSpouseNoSocialAssistance = true;
    form.fld_bClaimPersonCredit.value = 1;
    form.m_bHasEligibleDependant = true;
    form.m_iAge = 15;
    form.fld_RentPaid_1 = 1000.0;
    form.fld_RentMonth_1 = 12.0;
    calculate();
    std::list<CString> messages;
    EXPECT_EQ(form.Validate(0, messages), 2);
    EXPECT_EQ(messages,
        (std::list<CString> {CString("Line 13 as dependant amount on page 1 can NOT be claimed "
                                     "while there is an amount in field 60900 on the same page."),
            CString("Tax payer needs to be age 16 and over to claim Education Property Tax Credit "
                    "or Renters Tax Credit.")}));
}

TEST_F(MB479, barcode_lines_follow_the_claims)
{
    form.m_bHasSpouse = true;
    form.m_bSpouseNoSocialAssistance = true;
    form.fld_6089 = CString("Care home");
    form.fld_bClaimEduCredit.value = 1;
    form.fld_SchoolTax_1 = 100.0;
    form.fld_days_1 = 365.0;
    calculate();
    CString text;
    NetfileGenObjParamStru param;
    param.m_nMode = NetfileGenObjParamStru::ModeText;
    param.m_pText = &text;
    form.WriteNetfile(0, param);
    const QString lines = text.toQString();
    EXPECT_TRUE(lines.startsWith(QStringLiteral("60890 1\n61120 100\n9914 1\n61160 100\n")))
        << lines.toStdString();
    EXPECT_FALSE(lines.contains(QStringLiteral("55270")));
    EXPECT_FALSE(lines.contains(QStringLiteral("60900")));
}

} // namespace
