#include "TaxData_T2204_New.h"

#include "CSlipData_T4.h"
#include "NetfileLines.h"

#include <gtest/gtest.h>

#include <list>

namespace {

TEST(TaxData_T2204_New, the_overpayment_is_what_was_deducted_above_the_required_premiums)
{
    struct Row
    {
        const char *why;
        ENUMTYPE_PROVINCE province;
        double insurable, other, deducted, schedule13;
        double line7, line8, line12, overpayment, line16;
    };
    const Row rows[] = {
        // line 10 = 70000 x 1.63 % = 1141, capped at 1002.45; line 13 = 1200 - 1002.45
        {"above the maximum", Province::ON, 70000, 0, 1200, 0, 59500, 0, 1002.45, 197.55, 1002.45},
        // line 11 = 70000 x 1.27 % = 889, capped at 781.05
        {"above the maximum in Quebec",
            Province::QC,
            70000,
            0,
            1200,
            0,
            59500,
            0,
            781.05,
            418.95,
            781.05},
        // line 3 = 61500 at most; line 10 = 40000 x 1.63 % = 652; line 13 = 1000 - 652
        {"two earnings", Province::ON, 40000, 25000, 1000, 0, 59500, 0, 652, 348, 652},
        // 2000 or less: line 7 = 0 and everything deducted comes back
        {"below 2000", Province::ON, 1500, 0, 24.45, 0, 0, 24.45, 24.45, 24.45, 0},
        // line 6 = 300 + 200; line 7 = 2500 - 2000; line 8 = 0; line 13 = 300 - 65.2
        {"schedule 13 premiums", Province::ON, 4000, 500, 300, 200, 2500, 0, 65.2, 234.8, 65.2},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.why);
        TaxData_T2204_New form;
        form.setMainTaxProvince(row.province);
        form.fld_part2_1 = row.insurable;
        form.m_insurableEarnings = row.insurable;
        form.fld_part2_OtherEarning = row.other;
        form.fld_part2_PremiumDeducted1 = row.deducted;
        form.fld_part2_Line10Sch13 = row.schedule13;
        form.Calculate();
        EXPECT_DOUBLE_EQ(form.fld_part2_1.value, row.insurable); // only the member is capped
        EXPECT_DOUBLE_EQ(form.m_insurableEarnings, std::min(row.insurable, 61500.0));
        EXPECT_NEAR(form.fld_part2_7.value, row.line7, 1e-9);
        EXPECT_NEAR(form.fld_part2_8.value, row.line8, 1e-9);
        EXPECT_NEAR(form.fld_part2_RequiredPremium.value, row.line12, 1e-9);
        EXPECT_NEAR(form.fld_part2_12.value, row.overpayment, 1e-9);
        EXPECT_NEAR(form.fld_F31200.value, row.line16, 1e-9);
        if (row.province == Province::QC)
            EXPECT_EQ(form.fld_Line10.value, 0);
        else
            EXPECT_EQ(form.fld_Line11.value, 0);
    }
}

// Quebec employment with no PPIP premiums on any T4: each T4 of that employment (province of
// employment Quebec, with income or QPP contributions) is asked for its box 55, where the person
// goes to enter it; the form itself says nothing. Not asked: a T4 of another province (its box 55
// takes no entry), a Quebec T4 whose box 55 keeps nothing (bounded by a box 14 of 0), and any T4
// once a box 55 holds premiums or the return reports no Quebec employment.
TEST(TaxData_T2204_New, quebec_employment_without_ppip_premiums_asks_each_quebec_t4_for_box_55)
{
    TaxData_T2204_New form;
    form.setMainTaxProvince(Province::ON);
    form.m_hasQuebecEmployment = true;
    form.fld_part2_1 = 30000;
    form.fld_part2_PremiumDeducted1 = 381;
    form.Calculate();
    std::list<CString> messages;
    EXPECT_EQ(form.Validate(0, messages), 0);
    EXPECT_TRUE(messages.empty());

    CSlipData_T4 quebec;
    quebec.box_prov = Province::QC;
    quebec.box_14 = 15000;
    // QPP on earnings reported in box 81 (code 11), box 14 left empty: box 55 is not bounded.
    CSlipData_T4 qpp;
    qpp.box_prov = Province::QC;
    qpp.box_29 = 0;
    qpp.box_29_code11_grossincome = 15000;
    qpp.box_17 = 600;
    const CString asked("Please enter the PPIP premiums of your employment in Quebec in box 55 "
                        "of this T4 slip.");
    EXPECT_EQ(form.ppipAskedOf(quebec), asked);
    EXPECT_EQ(form.ppipAskedOf(qpp), asked);
    // What the person then types in the asked box stands through the slip's calculation.
    for (CSlipData_T4 *slip : {&quebec, &qpp}) {
        slip->box_55 = 75.30;
        slip->Calculate02();
        EXPECT_DOUBLE_EQ(slip->box_55.value, 75.30);
    }

    CSlipData_T4 ontario;
    ontario.box_prov = Province::ON;
    ontario.box_14 = 15000;
    CSlipData_T4 ontarioQpp;
    ontarioQpp.box_prov = Province::ON;
    ontarioQpp.box_17 = 600;
    // QPP on pensionable earnings typed over box 26, box 14 empty: box 55 is bounded by it.
    CSlipData_T4 noIncome;
    noIncome.box_prov = Province::QC;
    noIncome.box_bOverwrite_box_26 = 1;
    noIncome.box_26 = 15000;
    noIncome.box_17 = 600;
    for (CSlipData_T4 *slip : {&ontario, &ontarioQpp, &noIncome})
        EXPECT_TRUE(form.ppipAskedOf(*slip).IsEmpty());
    EXPECT_TRUE(form.ppipAskedOf(form).IsEmpty());

    form.m_ppipPremiums = 148.2;
    EXPECT_TRUE(form.ppipAskedOf(quebec).IsEmpty());
    form.m_hasQuebecEmployment = false;
    form.m_ppipPremiums = 0;
    EXPECT_TRUE(form.ppipAskedOf(quebec).IsEmpty());
}

TEST(TaxData_T2204_New, barcode_lines_split_ppip_premiums_from_ei_premiums)
{
    TaxData_T2204_New form;
    form.m_allT4EIExempt = true;
    auto lines = netfileLines(form);
    EXPECT_EQ(lines, (std::map<int, std::string> {{54780, "1"}}));

    // 1000 deducted, 148.20 of it PPIP; 300 overpaid after the calculation.
    TaxData_T2204_New quebec;
    quebec.m_insurableEarnings = 30000.8;
    quebec.m_ppipPremiums = 148.2;
    quebec.fld_part2_PremiumDeducted1 = 1000;
    quebec.fld_part2_12 = 300;
    lines = netfileLines(quebec);
    EXPECT_EQ(lines,
        (std::map<int, std::string> {
            {54780, "30000"}, {50280, "851.80"}, {50260, "700.00"}, {50270, "148.20"}}));

    quebec.m_ppipPremiums = 0;
    lines = netfileLines(quebec);
    EXPECT_EQ(lines[31200], "700.00");
    EXPECT_EQ(lines.count(50260), 0u);
}

} // namespace
