#include "TaxData_SK_Sch12.h"

#include "NetfileLines.h"

#include <gtest/gtest.h>

namespace {

TEST(TaxData_SK_Sch12, lines_1_3_and_5_follow_the_receipts)
{
    TaxData_SK_Sch12 form;
    form.fld_rows[0].amount = 4000.0;
    form.fld_rows[23].amount = 8000.0;
    form.Calculate01();
    // line 1 at most 10,000; line 3 less the 1,000 base
    EXPECT_EQ(form.fld_TotalAmount.value, 10000.0);
    EXPECT_EQ(form.fld_3.value, 9000.0);
    EXPECT_EQ(form.fld_RenoExpense.value, 9000.0);
    form.fld_4 = 500.0;
    form.Calculate01();
    EXPECT_EQ(form.fld_RenoExpense.value, 8500.0);

    form.fld_rows[0].amount = 600.0;
    form.fld_rows[23].amount = 0.0;
    form.Calculate01();
    EXPECT_EQ(form.fld_3.value, 0.0);
    EXPECT_EQ(form.fld_RenoExpense.value, 0.0);

    std::list<CString> messages;
    EXPECT_EQ(form.Validate(0, messages), 0);
    EXPECT_TRUE(barcodeValuesOf(form).empty());
}

TEST(TaxData_SK_Sch12, registers_the_receipt_rows_before_the_total_lines)
{
    TaxData_SK_Sch12 form;
    ASSERT_EQ(form.fields().size(), 128u);
    EXPECT_EQ(form.fields()[0]->GetKey(), "fld_date_1");
    EXPECT_EQ(form.fields()[119]->GetKey(), "fld_Amount_24");
    EXPECT_EQ(form.fields()[120]->GetKey(), "fld_TotalAmount");
}

} // namespace
