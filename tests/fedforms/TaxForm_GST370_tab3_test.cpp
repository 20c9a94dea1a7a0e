#include "TaxForm_GST370_tab3.h"

#include "CTaxData_GST370.h"
#include "DoubleLineEdit.h"
#include "PageInput.h"

#include <gtest/gtest.h>

TEST(TaxForm_GST370_tab3, charts_2_and_3_show_their_results_after_a_calculation)
{
    CTaxData_GST370 rebate;
    TaxForm_GST370_tab3 page(3, &rebate, nullptr);
    page.syncData();
    EXPECT_EQ(boundCount<DoubleLineEdit>(page, false), 31);
    const auto edit = [&page](const char *key) {
        return page.findChild<DoubleLineEdit *>(key);
    };

    // Chart 2: 1000 - 200 = 800; a non-eligible part above the total gives 0, not -50.
    typeAndFinish(edit("fld_gst_total_cca"), "1000");
    typeAndFinish(edit("fld_gst_nonexp_cca"), "200");
    typeAndFinish(edit("fld_totalexp_cca_hst15"), "50");
    typeAndFinish(edit("fld_nonexp_cca_hst15"), "100");
    // Chart 3: 54 + 54 = 108 in column C, x 8/108 = 8.
    typeAndFinish(edit("fld_pst8_13"), "54");
    typeAndFinish(edit("fld_pst8_14"), "54");
    rebate.Calculate01();
    page.GetDataFromDoc();
    EXPECT_EQ(edit("fld_gst_cca")->text(), "800.00");
    EXPECT_EQ(edit("fld_exp_cca_hst15")->text(), "0.00");
    EXPECT_EQ(edit("fld_pst8_15")->text(), "108.00");
    EXPECT_EQ(edit("fld_pst8_b4credit")->text(), "8.00");
    EXPECT_EQ(edit("fld_6486_credit")->text(), "8.00");
    EXPECT_TRUE(edit("fld_6486_credit")->isReadOnly());
}
