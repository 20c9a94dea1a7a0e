#include "CWSMedicalExpAdjustmentData.h"

#include "DependantInfoStruct.h"

#include <gtest/gtest.h>

TEST(CWSMedicalExpAdjustmentData, expenses_less_the_lesser_of_the_fixed_amount_and_the_rate)
{
    struct Row
    {
        double fixed;
        double max;
        double expenses;
        double netIncome;
        double amount;
    };
    const Row rows[] = {
        {2635, 0, 5000, 20000, 4400}, // federal: 5,000 - 3 % of 20,000 (600)
        {2635, 0, 5000, 100000, 2365}, // 3 % is 3,000: the 2,635 applies
        {2635, 0, 500, 20000, 0}, // never below 0
        {2635, 5000, 12000, 10000, 5000}, // 12,000 - 300 = 11,700, at most 5,000 per dependant
        {1728, 0, 5000, 100000, 3272}, // Manitoba: 5,000 - 1,728
    };
    for (const Row &row : rows) {
        CWSMedicalExpAdjustmentData ws(row.fixed, 0.03, row.max);
        ws.fld_medicalExpenses = row.expenses;
        ws.fld_depNetIncome = row.netIncome;
        EXPECT_EQ(ws.Calculate(), 0);
        EXPECT_NEAR(ws.GetResult(), row.amount, 0.001) << row.expenses << " " << row.netIncome;
    }
}

TEST(CWSMedicalExpAdjustmentData, a_chosen_dependant_brings_its_net_income)
{
    DependantInfoStruct deps;
    deps.AllocData(12);
    deps.GetAt(0)->setFirstName(CString("Dora"));
    deps.GetAt(0)->m_dNetIncome = 30000;

    CWSMedicalExpAdjustmentData ws(2602, 0.03, 0.0, 65728);
    EXPECT_EQ(ws.GetSinceVersion(), 65728u);
    ws.SetDepInfo(&deps);
    ws.fld_idxDep = 1;
    ws.fld_medicalExpenses = 5000;
    ws.Calculate();
    EXPECT_NEAR(ws.fld_depNetIncome.value, 30000, 0.001);
    EXPECT_NEAR(ws.GetResult(), 4100, 0.001); // 5,000 - 3 % of 30,000 (900)
}
