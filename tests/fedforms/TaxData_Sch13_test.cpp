#include "TaxData_Sch13.h"

#include "NetfileLines.h"

#include <gtest/gtest.h>

#include <list>

namespace {

TEST(TaxData_Sch13, premiums_take_the_rate_of_the_jurisdiction_up_to_the_insurable_maximum)
{
    struct Row
    {
        const char *why;
        ENUMTYPE_PROVINCE province;
        double selfEmployment, leftOut, t4Insurable;
        double line1, line7, line8, premium;
    };
    const Row rows[] = {
        // 61500 x 1.63 %
        {"above the maximum", Province::ON, 70000, 0, 0, 70000, 61500, 61500, 1002.45},
        // 61500 x 1.27 %: the Quebec plan pays the parental benefits
        {"above the maximum in Quebec", Province::QC, 70000, 0, 0, 70000, 61500, 61500, 781.05},
        // line 7 = 61500 - 20000; 30000 x 1.63 %
        {"room left by T4 earnings", Province::ON, 30000, 0, 20000, 30000, 41500, 30000, 489},
        {"room left by T4 earnings in Quebec",
            Province::QC,
            30000,
            0,
            20000,
            30000,
            41500,
            30000,
            381},
        {"T4 earnings use all the room", Province::ON, 30000, 0, 61500, 30000, 0, 0, 0},
        {"a loss gives no premium", Province::ON, -5000, 0, 0, 0, 61500, 0, 0},
        {"income left out above the income", Province::ON, 8000, 9000, 0, 0, 61500, 0, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.why);
        TaxData_Sch13 form;
        form.setMainTaxProvince(row.province);
        form.m_netSelfEmploymentIncome = row.selfEmployment;
        form.fld_ws_53550 = row.leftOut;
        form.fld_5478 = row.t4Insurable;
        form.Calculate();
        EXPECT_DOUBLE_EQ(form.fld_1.value, row.line1);
        EXPECT_DOUBLE_EQ(form.fld_5.value, 61500);
        EXPECT_DOUBLE_EQ(form.fld_7.value, row.line7);
        EXPECT_DOUBLE_EQ(form.fld_8.value, row.line8);
        EXPECT_NEAR(form.fld_10.value, row.premium, 1e-9);
    }
}

TEST(TaxData_Sch13, other_eligible_earnings_add_to_line_4_and_the_premium_keeps_its_maximum)
{
    TaxData_Sch13 form;
    form.m_netSelfEmploymentIncome = 10000;
    form.fld_5493 = 4000;
    form.fld_5494 = -1000; // a negative entry lowers line 4
    form.Calculate();
    EXPECT_DOUBLE_EQ(form.fld_4.value, 13000);
    EXPECT_NEAR(form.fld_10.value, 211.9, 1e-9); // 13000 x 1.63 %

    form.fld_5478 = -20000; // a typed negative line 6 must not lift the premium
    form.m_netSelfEmploymentIncome = 90000;
    form.Calculate();
    EXPECT_NEAR(form.fld_10.value, 1002.45, 1e-9);
}

TEST(TaxData_Sch13, it_always_warns_and_writes_its_three_entered_lines)
{
    TaxData_Sch13 form;
    std::list<CString> notes;
    form.Warning(notes);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes.front(),
        CString("Schedule 13 should be used only when the tax payer participated in the EI "
                "program for access to EI special benefits."));
    std::list<CString> messages;
    EXPECT_EQ(form.Validate(0, messages), 0);

    form.fld_ws_53550 = 1500;
    form.fld_5493 = 2000;
    form.fld_5494 = 300;
    form.m_netSelfEmploymentIncome = 20000;
    form.Calculate();
    const auto lines = netfileLines(form);
    EXPECT_EQ(
        lines, (std::map<int, std::string> {{53550, "1500"}, {54493, "2000"}, {54494, "300"}}));
}

} // namespace
