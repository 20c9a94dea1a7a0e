#include "TaxData_RC359.h"

#include "NetfileLines.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

namespace {

struct RateCase
{
    const char *what;
    int provinceCode;
    double rate;
    bool reported;
};

class RC359Rate : public ::testing::TestWithParam<RateCase>
{ };

// Contributions 30000, employment income 100000: line 6 = 20 % x 100000 = 20000, excess 10000.
TEST_P(RC359Rate, taxes_the_excess_at_the_rate_of_the_jurisdiction)
{
    const RateCase &row = GetParam();
    TaxData_RC359 form;
    form.fld_1 = 30000;
    form.fld_2 = 100000;
    form.m_provinceCode = row.provinceCode;
    form.Calculate01();
    EXPECT_DOUBLE_EQ(form.fld_6.value, 20000);
    EXPECT_DOUBLE_EQ(form.fld_6821.value, 10000);
    EXPECT_DOUBLE_EQ(form.fld_9.value, row.rate);
    EXPECT_NEAR(form.fld_10.value, 10000 * row.rate, 1e-9);
    std::list<CString> messages;
    EXPECT_EQ(form.Validate(0, messages), row.reported ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(TaxData_RC359,
    RC359Rate,
    ::testing::Values(RateCase {"below_the_table", -1, 0.0, true},
        RateCase {"not_set", Province::None, 0.47, false},
        RateCase {"Ontario", Province::ON, 0.5353, false}, // tax 5353
        RateCase {"Quebec_federal_only", Province::QC, 0.33, false},
        RateCase {"Yukon_last_in_the_table", Province::YT, 0.48, false},
        // 33 % + 33 % x 48 % = 48.84 %, the surtax rounded to the half point: 49 %
        RateCase {"non_resident", Province::NonResident, 0.49, false},
        RateCase {"section_217", Province::Section217, 0.49, false},
        RateCase {"damaged_code", 99, 0.0, true}),
    [](const auto &row) { return std::string(row.param.what); });

TEST(TaxData_RC359, the_excess_is_never_negative_and_line_4_floors_at_zero)
{
    TaxData_RC359 form;
    form.m_provinceCode = Province::ON;
    form.fld_1 = 5000;
    form.fld_2 = 100000; // 20 % = 20000 > 5000
    form.Calculate01();
    EXPECT_DOUBLE_EQ(form.fld_6821.value, 0);
    EXPECT_DOUBLE_EQ(form.fld_10.value, 0);

    form.fld_3 = 150000; // line 4 = 100000 - 150000 -> 0: all of line 1 is excess
    form.Calculate01();
    EXPECT_DOUBLE_EQ(form.fld_4.value, 0);
    EXPECT_DOUBLE_EQ(form.fld_6.value, 0);
    EXPECT_DOUBLE_EQ(form.fld_6821.value, 5000);
}

TEST(TaxData_RC359, barcode_carries_only_the_excess)
{
    TaxData_RC359 form;
    form.m_provinceCode = Province::ON;
    form.fld_1 = 30000;
    form.fld_2 = 100000;
    form.Calculate01();
    EXPECT_EQ(barcodeValuesOf(form), (std::map<int, double> {{68210, 10000}}));
}

} // namespace
