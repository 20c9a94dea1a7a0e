#include "CWSCaregiverAmtData.h"

#include "DependantInfoStruct.h"

#include <gtest/gtest.h>

TEST(CWSCaregiverAmtData, caregiver_amount_for_one_dependant)
{
    // Manitoba line 58400: base 15,917, maximum 3,605.
    DependantInfoStruct deps;
    deps.AllocData(12);
    deps.GetAt(2)->setFirstName(CString("Dora"));
    deps.GetAt(2)->m_dob = QDate(1950, 1, 1);
    deps.GetAt(2)->m_dNetIncome = 13000;

    CWSCaregiverAmtData ws;
    ws.SetDepInfo(&deps);
    ws.SetDepIndex(3);
    ws.SetParameter(15917, 3605, 0, 0);
    ws.Calculate();
    EXPECT_NEAR(ws.GetResult(), 2917, 0.001); // 15,917 - 13,000

    ws.SetParameter(15917, 3605, 3, 2000); // also the eligible dependant, 2,000 claimed there
    ws.Calculate();
    EXPECT_NEAR(ws.GetResult(), 917, 0.001);

    deps.GetAt(2)->Clear(); // the dependant was removed from the list
    ws.Calculate();
    EXPECT_EQ(ws.GetResult(), 0.0);
}
