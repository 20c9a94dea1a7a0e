#include "DataWSTpEmail.h"

#include <gtest/gtest.h>

namespace {

struct EmailCase
{
    const char *what;
    int consent;
    const char *first;
    const char *second;
    bool valid;
};

class DataWSTpEmailValidate : public ::testing::TestWithParam<EmailCase>
{ };

const EmailCase kCases[] = {
    {"no_consent_accepts_anything", 0, "a@b.ca", "other@x.ca", true},
    {"same_address", 1, "ann@example.ca", "ann@example.ca", true},
    {"letter_case_is_ignored", 1, "Ann@Example.CA", "ann@example.ca", true},
    {"another_address_is_refused", 1, "ann@example.ca", "ann@example.com", false},
    {"a_missing_confirmation_is_refused", 1, "ann@example.ca", "", false},
};

} // namespace

TEST_P(DataWSTpEmailValidate, accepts_only_a_confirmed_address)
{
    const EmailCase &c = GetParam();
    DataWSTpEmail ws;
    ws.fld_bAgreeTPEmail = c.consent;
    ws.fld_TPEmail1 = c.first;
    ws.fld_TPEmail2 = c.second;
    EXPECT_EQ(ws.validate(), c.valid);
}

INSTANTIATE_TEST_SUITE_P(Cases,
    DataWSTpEmailValidate,
    ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<EmailCase> &row) { return std::string(row.param.what); });

TEST(DataWSTpEmail, calculate_clears_the_addresses_only_without_consent)
{
    DataWSTpEmail ws;
    ws.fld_TPEmail1 = "ann@example.ca";
    ws.fld_TPEmail2 = "ann@example.ca";
    ws.fld_bAgreeTPEmail = 1;
    ws.Calculate();
    EXPECT_EQ(ws.fld_TPEmail1.value, CString("ann@example.ca"));

    ws.fld_bAgreeTPEmail = 0;
    ws.Calculate();
    EXPECT_TRUE(ws.fld_TPEmail1.value.IsEmpty());
    EXPECT_TRUE(ws.fld_TPEmail2.value.IsEmpty());
}
