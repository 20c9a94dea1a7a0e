#include "CTaxData_T1129.h"
#include "CTaxData_T1272.h"
#include "NetfileGenObjParamStru.h"
#include "TaxData_T1297.h"

#include <gtest/gtest.h>

namespace {

constexpr double tiny = 1e-6;

TEST(CTaxData_T1129, fifteen_percent_of_the_expenditures_plus_allocated_credits)
{
    CTaxData_T1129 form;
    form.fld_rows[0].amount = 10000.0;
    form.fld_rows[15].amount = 2500.0;
    form.fld_credit_from_partnership = 100.0;
    form.Calculate01();
    EXPECT_NEAR(form.fld_totalexp.value, 12500.0, tiny);
    EXPECT_NEAR(form.fld_totalexpafterrate.value, 1875.0, tiny);
    EXPECT_NEAR(form.fld_line5.value, 100.0, tiny);
    EXPECT_NEAR(form.fld_totalcredit.value, 1975.0, tiny);
    EXPECT_EQ(form.fields().size(), 39u);
    EXPECT_EQ(form.fld_year.value.toQString(), QStringLiteral("2023"));
}

struct ClaimCase
{
    const char *name;
    double credit;
    double unused;
    double tax;
    double carryBacks[3];
    double line3;
    double line4;
    double claim;
    double line9;
    double keptCarryBacks[3];
    double line14;
};

// T1272 and T1297 claim alike; each case runs on both forms.
const ClaimCase claimCases[] = {
    {"capped at 50,000",
        40000.0,
        20000.0,
        70000.0,
        {0.0, 0.0, 0.0},
        60000.0,
        50000.0,
        50000.0,
        10000.0,
        {0.0, 0.0, 0.0},
        10000.0},
    // 57,000 left: 40,000 and 17,000 of the 30,000, nothing for 2020
    {"carry-backs cut in turn",
        40000.0,
        20000.0,
        3000.0,
        {40000.0, 30000.0, 5000.0},
        60000.0,
        50000.0,
        3000.0,
        57000.0,
        {40000.0, 17000.0, 0.0},
        0.0},
    // a negative carry-back counts as none and enlarges nothing
    {"negative carry-back",
        40000.0,
        20000.0,
        3000.0,
        {-5000.0, 60000.0, 1000.0},
        60000.0,
        50000.0,
        3000.0,
        57000.0,
        {0.0, 57000.0, 0.0},
        0.0},
};

template <class Form>
void checkClaims(CFloatField Form::*line1, CFloatField Form::*const backs[3])
{
    for (const ClaimCase &c : claimCases) {
        Form form;
        form.*line1 = c.credit;
        form.fld_unused_credit = c.unused;
        form.fld_line57_NLtax = c.tax;
        for (int i = 0; i < 3; ++i)
            form.*backs[i] = c.carryBacks[i];
        form.Calculate01();
        EXPECT_NEAR(form.fld_total_credit.value, c.line3, tiny) << c.name;
        EXPECT_NEAR(form.fld_maxallowable_credit.value, c.line4, tiny) << c.name;
        EXPECT_NEAR(form.fld_current_year_claim.value, c.claim, tiny) << c.name;
        EXPECT_NEAR(form.fld_total_credit_1.value, c.line3, tiny) << c.name;
        EXPECT_NEAR(form.fld_current_year_claim_1.value, c.claim, tiny) << c.name;
        EXPECT_NEAR(form.fld_unused_credit_available.value, c.line9, tiny) << c.name;
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR((form.*backs[i]).value, c.keptCarryBacks[i], tiny) << c.name << i;
        EXPECT_NEAR(form.fld_unused_credit_forward.value, c.line14, tiny) << c.name;
    }
}

TEST(CTaxData_T1272, claims_against_the_tax_and_cuts_the_carry_backs)
{
    CFloatField CTaxData_T1272::*const backs[3]
        = {&CTaxData_T1272::fld_6178, &CTaxData_T1272::fld_6179, &CTaxData_T1272::fld_6180};
    checkClaims<CTaxData_T1272>(&CTaxData_T1272::fld_6177, backs);
}

TEST(TaxData_T1297, claims_against_the_tax_and_cuts_the_carry_backs)
{
    CFloatField TaxData_T1297::*const backs[3]
        = {&TaxData_T1297::fld_6183, &TaxData_T1297::fld_6184, &TaxData_T1297::fld_6185};
    checkClaims<TaxData_T1297>(&TaxData_T1297::fld_61740, backs);
}

TEST(NLSideForms, barcode_lines_never_carry_a_negative_carry_back)
{
    CTaxData_T1272 equity;
    equity.fld_6177 = 1000.0;
    equity.fld_6178 = -300.0;
    equity.Calculate01();
    TaxData_T1297 resort;
    resort.fld_61740 = 1000.0;
    resort.fld_6183 = -300.0;
    resort.Calculate01();
    CString text;
    NetfileGenObjParamStru param;
    param.m_nMode = NetfileGenObjParamStru::ModeText;
    param.m_pText = &text;
    equity.WriteNetfile(0, param);
    resort.WriteNetfile(0, param);
    EXPECT_FALSE(text.toQString().contains('-')) << text.toQString().toStdString();
    EXPECT_TRUE(text.toQString().startsWith("61770 1000.00\n")) << text.toQString().toStdString();
    EXPECT_TRUE(text.toQString().contains("61740 1000\n")) << text.toQString().toStdString();
    std::list<CString> messages;
    EXPECT_EQ(resort.Validate(0, messages), 0);
}

} // namespace
