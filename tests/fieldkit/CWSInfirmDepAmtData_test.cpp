#include "CWSInfirmDepAmtData.h"

#include "DependantInfoStruct.h"

#include <gtest/gtest.h>

namespace {

DependantInfoStruct twoDependants()
{
    DependantInfoStruct deps;
    deps.AllocData(12);
    deps.GetAt(0)->setFirstName(CString("Dora"));
    deps.GetAt(0)->m_dob = QDate(1950, 1, 1);
    deps.GetAt(0)->m_nInfirm = 1;
    deps.GetAt(0)->m_dNetIncome = 20000;
    deps.GetAt(1)->setFirstName(CString("Carl"));
    deps.GetAt(1)->m_dob = QDate(2000, 1, 1);
    deps.GetAt(1)->m_nInfirm = 1;
    deps.GetAt(1)->m_dNetIncome = 10000;
    return deps;
}

} // namespace

TEST(CWSInfirmDepAmtData, amount_less_what_line_58160_claims_for_the_same_dependant)
{
    // Ontario caregiver line 58185: base 24,726, maximum 5,593.
    DependantInfoStruct deps = twoDependants();
    struct Row
    {
        int dependant;
        int dep58160;
        double amount58160;
        double netIncome;
        double amount;
    };
    const Row rows[] = {
        {1, 0, 0, 20000, 4726}, // 24,726 - 20,000
        {2, 0, 0, 10000, 5593}, // 14,726 capped at 5,593
        {2, 2, 3000, 10000, 2593}, // 5,593 - 3,000 claimed as eligible dependant
        {2, 2, 6000, 10000, 0}, // the eligible dependant claim already covers it
        {2, 1, 3000, 10000, 5593}, // line 58160 is for another dependant
        {0, 0, 0, 0, 0}, // none chosen
    };
    for (const Row &row : rows) {
        CWSInfirmDepAmtData ws;
        ws.SetDepInfo(&deps);
        ws.SetDepIndex(row.dependant);
        ws.SetParameterAndF5816Info(24726, 5593, row.dep58160, row.amount58160);
        EXPECT_EQ(ws.Calculate(), 0);
        EXPECT_NEAR(ws.GetDepNetIncome(), row.netIncome, 0.001) << row.dependant;
        EXPECT_NEAR(ws.GetResult(), row.amount, 0.001) << row.dependant << " " << row.dep58160;
    }
}

TEST(CWSInfirmDepAmtData, choice_303_claims_for_the_spouse_with_the_net_income_given)
{
    // British Columbia line 58175 for the spouse: base 22,985, maximum 5,243; the spouse's net
    // income 20,000 is set as the second amount, and the spouse amount of 1,000 comes off.
    DependantInfoStruct deps = twoDependants();
    CWSInfirmDepAmtData ws;
    ws.SetDepInfo(&deps);
    ws.SetDepIndex(CWSInfirmDepAmtData::SpouseChoice);
    ws.SetParameterAndF5816Info(22985, 5243, 303, 1000);
    ws.fld_depNetIncome = 20000;
    ws.Calculate();
    EXPECT_NEAR(ws.GetDepNetIncome(), 20000, 0.001);
    EXPECT_NEAR(ws.fld_amountBeforeF5816.value, 2985, 0.001); // 22,985 - 20,000
    EXPECT_NEAR(ws.GetResult(), 1985, 0.001); // 2,985 - 1,000
}
