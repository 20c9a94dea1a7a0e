#include "CWSDepAmtData.h"

#include "DependantInfoStruct.h"

#include <gtest/gtest.h>

namespace {

DependantInfoStruct oneDependant(double netIncome)
{
    DependantInfoStruct deps;
    deps.AllocData(12);
    deps.GetAt(0)->setFirstName(CString("Anna"));
    deps.GetAt(0)->m_dob = QDate(2012, 4, 4);
    deps.GetAt(0)->m_dNetIncome = netIncome;
    return deps;
}

} // namespace

TEST(CWSDepAmtData, eligible_dependant_amount_is_the_base_less_net_income_at_most_the_maximum)
{
    // Ontario line 58160: base 11,082, maximum 10,075.
    struct Row
    {
        double netIncome;
        double designated;
        double amount;
    };
    const Row rows[] = {
        {0, 0, 10075}, // 11,082 capped at 10,075
        {1007, 0, 10075}, // 11,082 - 1,007 = 10,075
        {5000, 0, 6082}, // 11,082 - 5,000
        {5000, 1000, 5082}, // the designated amount counts as the dependant's income
        {12000, 0, 0}, // never below 0
    };
    for (const Row &row : rows) {
        DependantInfoStruct deps = oneDependant(row.netIncome);
        deps.SetF185Amount(row.designated);
        CWSDepAmtData ws;
        ws.SetDepInfo(&deps);
        ws.SetDepIndex(1);
        ws.SetParameter(11082, 10075);
        EXPECT_EQ(ws.Calculate(), 0);
        EXPECT_NEAR(ws.GetResult(), row.amount, 0.001) << row.netIncome;
        EXPECT_NEAR(ws.GetDepNetIncome(), row.netIncome + row.designated, 0.001);
        EXPECT_NEAR(ws.GetBaseAmount(), 11082, 0.001);
    }
}

TEST(CWSDepAmtData, no_chosen_dependant_claims_nothing_but_shows_the_base)
{
    DependantInfoStruct deps = oneDependant(0);
    for (int index : {0, 2, 13, -1}) { // none, a blank row, outside the list
        CWSDepAmtData ws;
        ws.SetDepInfo(&deps);
        ws.SetDepIndex(index);
        ws.SetParameter(11082, 10075);
        ws.Calculate();
        EXPECT_EQ(ws.GetResult(), 0.0) << index;
        EXPECT_EQ(ws.GetDepNetIncome(), 0.0) << index;
        EXPECT_NEAR(ws.GetBaseAmount(), 11082, 0.001) << index;
    }
    CWSDepAmtData withoutList;
    withoutList.SetDepIndex(1);
    withoutList.SetParameter(11082, 10075);
    withoutList.Calculate();
    EXPECT_EQ(withoutList.GetResult(), 0.0);
}
