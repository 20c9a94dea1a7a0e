#include "CTaxData_T1221.h"

#include <gtest/gtest.h>

namespace {

TEST(T1221, totals_the_rows_and_is_only_for_ontario_residents)
{
    CTaxData_T1221 form;
    form.m_rows[0].expenses = 1000.50;
    form.m_rows[9].expenses = 2000.25;
    form.Calculate01();
    EXPECT_DOUBLE_EQ(form.fld_exp_total.value, 3000.75);

    form.setMainTaxProvince(Province::ON);
    std::list<CString> messages;
    EXPECT_EQ(form.Validate(0, messages), 0);
    form.setMainTaxProvince(Province::NonResident);
    EXPECT_EQ(form.Validate(0, messages), 1);
    EXPECT_EQ(messages.front(),
        CString("This tax form or schedule can not be used if the tax payer's year end residence "
                "is not Ontario."));
    EXPECT_EQ(form.fields().size(), 25u);
}

} // namespace
