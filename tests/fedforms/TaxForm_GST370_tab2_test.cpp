#include "TaxForm_GST370_tab2.h"

#include "CTaxData_GST370.h"
#include "DoubleLineEdit.h"
#include "PageInput.h"

#include <gtest/gtest.h>

TEST(TaxForm_GST370_tab2, chart_1_rows_show_their_eligible_amount_after_a_calculation)
{
    CTaxData_GST370 rebate;
    TaxForm_GST370_tab2 page(2, &rebate, nullptr);
    page.syncData();
    // 19 rows of 9 amounts and 3 totals; the eligible columns and totals are read-only.
    int typed = 0;
    int readOnly = 0;
    for (const DoubleLineEdit *edit : page.findChildren<DoubleLineEdit *>())
        (edit->isReadOnly() ? readOnly : typed)++;
    EXPECT_EQ(typed, 114);
    EXPECT_EQ(readOnly, 60);
    EXPECT_EQ(boundCount<DoubleLineEdit>(page, false), 174);

    // 100 - 30 = 70 in 3A of the supplies row; the 13 % column of the parking row: 50 - 80 -> 0.
    typeAndFinish(page.findChild<DoubleLineEdit *>("fld_gst_totalexp_6"), "100");
    typeAndFinish(page.findChild<DoubleLineEdit *>("fld_gst_nonexp_6"), "30");
    typeAndFinish(page.findChild<DoubleLineEdit *>("fld_totalexp_5_hst13"), "50");
    typeAndFinish(page.findChild<DoubleLineEdit *>("fld_nonexp_5_hst13"), "80");
    rebate.Calculate01();
    page.GetDataFromDoc();
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_gst_exp_6")->text(), "70.00");
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_gst_exp_sum")->text(), "70.00");
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_exp_5_hst13")->text(), "0.00");
}
