#include "TaxForm_T2203_LastPage.h"

#include "PageHarness.h"
#include "TaxData_T2203.h"

#include <gtest/gtest.h>

TEST(TaxForm_T2203_LastPage, shows_each_jurisdictions_tax_and_takes_no_typing)
{
    PageHarness<TaxForm_T2203_LastPage, TaxData_T2203> p(3);
    p.form.fld_on_tax = 1234.5;
    p.form.fld_total_tax = 1300;
    p.page.GetDataFromDoc();
    EXPECT_EQ(p.amount("fld_on_tax")->text(), "1234.50");
    EXPECT_EQ(p.amount("fld_total_tax")->text(), "1300.00");
    EXPECT_EQ(p.amount("fld_nl_tax")->text(), "0.00");
    const auto editors = p.page.findChildren<DoubleLineEdit *>();
    EXPECT_EQ(editors.size(), 13);
    for (const DoubleLineEdit *edit : editors)
        EXPECT_FALSE(takesTyping(edit)) << edit->objectName().toStdString();
}
