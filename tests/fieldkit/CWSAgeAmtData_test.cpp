#include "CWSAgeAmtData.h"

#include "CField.h"
#include "CTaxData_Form.h"
#include "MyDataStream.h"
#include "OwnWorksheet.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

class AgeForm : public CTaxData_Form
{
public:
    AgeForm()
        : CTaxData_Form(84)
    { }
    OwnWorksheet<CWSAgeAmtData> ws {this, "fld_5808", 65728};
};

QByteArray store(AgeForm &form, unsigned version)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer);
    EXPECT_EQ(form.Serialize(version, CString("pass"), ar), 0);
    return bytes;
}

int load(AgeForm &form, QByteArray bytes, unsigned version)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    return form.Serialize(version, CString("pass"), ar);
}

} // namespace

TEST(CWSAgeAmtData, federal_age_amount_for_2023)
{
    // Line 30100: 8,396 less 15 % of net income above 42,335.
    struct Row
    {
        double netIncome;
        bool eligible;
        double excess;
        double amount;
    };
    const Row rows[] = {
        {40000, true, 0, 8396}, // below the threshold: the whole amount
        {42335, true, 0, 8396}, // at the threshold
        {50000, true, 7665, 7246.25}, // 8,396 - 7,665 x 15 % (1,149.75)
        {90000, true, 47665, 1246.25}, // 8,396 - 47,665 x 15 % (7,149.75)
        {100000, true, 57665, 0}, // 57,665 x 15 % = 8,649.75 exceeds 8,396
        {40000, false, 0, 0}, // under 65
    };
    for (const Row &row : rows) {
        CWSAgeAmtData ws;
        ws.SetAgeParameter(8396, 42335, 0.15, 365, 365, row.eligible, row.netIncome);
        EXPECT_EQ(ws.Calculate(), 0);
        EXPECT_NEAR(ws.fld_excess.value, row.excess, 0.001) << row.netIncome;
        EXPECT_NEAR(ws.GetResult(), row.amount, 0.001) << row.netIncome;
    }
}

// The days of residence prorate the maximum and the threshold (the CRA's age amount example for
// a newcomer); the return's period, shorter than the residence, takes its share of the amount.
TEST(CWSAgeAmtData, a_part_year_return_claims_its_share)
{
    struct Row
    {
        double daysResident;
        double daysPeriod;
        double netIncome;
        double amount;
        double result;
    };
    const Row rows[] = {
        // pre-bankruptcy period of 73 days: 8,396 x 73 / 365
        {365, 73, 10000, 8396, 1679.20},
        // resident 146 days: 8,396 x 146 / 365; 10,000 is below 42,335 x 146 / 365 = 16,934
        {146, 365, 10000, 3358.40, 3358.40},
        // the shorter of the two: 3,358.40 x 73 / 146
        {146, 73, 10000, 3358.40, 1679.20},
        // arrived March 31, 2023 (276 days), net income 35,000: 8,396 x 276 / 365 = 6,348.76,
        // less 15 % x (35,000 - 42,335 x 276 / 365 = 32,012.22) = 448.17
        {276, 365, 35000, 5900.59, 5900.59},
        {400, 400, 10000, 8396, 8396}, // never more than the whole year
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.daysResident << " " << row.daysPeriod);
        CWSAgeAmtData ws;
        ws.SetAgeParameter(
            8396, 42335, 0.15, row.daysResident, row.daysPeriod, true, row.netIncome);
        ws.Calculate();
        EXPECT_NEAR(ws.fld_amount.value, row.amount, 0.01);
        EXPECT_NEAR(ws.GetResult(), row.result, 0.01);
    }
}

TEST(CWSAgeAmtData, provincial_parameters)
{
    // Ontario line 58080: 5,793 less 15 % of 50,000 - 43,127 = 6,873 (1,030.95) = 4,762.05.
    CWSAgeAmtData ws;
    ws.SetAgeParameter(5793, 43127, 0.15, 365, 365, true, 50000);
    ws.Calculate();
    EXPECT_NEAR(ws.fld_reduction.value, 1030.95, 0.001);
    EXPECT_NEAR(ws.GetResult(), 4762.05, 0.001);
}

TEST(CWSAgeAmtData, is_stored_with_its_form_from_its_own_version_on)
{
    AgeForm written;
    written.ws.SetAgeParameter(8396, 42335, 0.15, 365, 365, true, 50000);
    written.ws.Calculate();

    AgeForm read;
    ASSERT_EQ(load(read, store(written, FileVersion::Current), FileVersion::Current), 0);
    EXPECT_NEAR(read.ws.GetResult(), 7246.25, 0.001);
    EXPECT_NEAR(read.ws.fld_netIncome.value, 50000, 0.001);

    // A record older than the worksheet holds none of it.
    AgeForm old;
    ASSERT_EQ(load(old, store(written, 65700), 65700), 0);
    EXPECT_EQ(old.ws.GetResult(), 0.0);

    // Pages bind its values as "<worksheet name>_<key>".
    EXPECT_EQ(read.FindField("fld_5808_fld_result"), &read.ws.fld_result);
}
