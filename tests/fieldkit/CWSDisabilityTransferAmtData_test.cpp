#include "CWSDisabilityTransferAmtData.h"

#include "DependantInfoStruct.h"

#include <gtest/gtest.h>

TEST(CWSDisabilityTransferAmtData, transfer_from_a_dependant_eligible_for_the_disability_amount)
{
    // Federal line 31800: amount 9,428, supplement 5,500 less care costs above 3,221.
    struct Row
    {
        int birthYear;
        int health;
        double care;
        double used;
        double supplement;
        double amount;
    };
    const Row rows[] = {
        {2010, 2, 4000, 0, 4721, 14149}, // 13: 5,500 - 779; 9,428 + 4,721
        {2010, 2, 4000, 2000, 4721, 12149}, // less the 2,000 the child uses
        {2005, 2, 0, 0, 0, 9428}, // 18: no supplement
        {1990, 2, 0, 1000, 0, 8428}, // the adult uses 1,000 of it
        {1990, 2, 0, 10000, 0, 0}, // uses it all
        {2010, 1, 0, 0, 0, 0}, // infirm, not eligible for the disability amount
    };
    for (const Row &row : rows) {
        DependantInfoStruct deps;
        deps.AllocData(12);
        deps.GetAt(4)->setFirstName(CString("Ben"));
        deps.GetAt(4)->m_dob = QDate(row.birthYear, 8, 8);
        deps.GetAt(4)->m_nInfirm = row.health;

        CWSDisabilityTransferAmtData ws;
        ws.SetDepInfo(&deps);
        ws.SetDepIndex(5);
        ws.fld_careExpenses = row.care;
        ws.fld_usedByDependant = row.used;
        ws.SetF5848Parameter(9428, 5500, 3221);
        EXPECT_EQ(ws.Calculate(), 0);
        EXPECT_NEAR(ws.fld_supplement.value, row.supplement, 0.001) << row.birthYear;
        EXPECT_NEAR(ws.GetResult(), row.amount, 0.001) << row.birthYear << " " << row.used;
    }
}

TEST(CWSDisabilityTransferAmtData, no_dependant_no_transfer)
{
    DependantInfoStruct deps;
    deps.AllocData(12);
    CWSDisabilityTransferAmtData ws;
    ws.SetDepInfo(&deps);
    ws.SetF5848Parameter(9428, 5500, 3221);
    for (int index : {0, 1, 13}) {
        ws.SetDepIndex(index);
        ws.Calculate();
        EXPECT_EQ(ws.GetResult(), 0.0) << index;
    }
}
