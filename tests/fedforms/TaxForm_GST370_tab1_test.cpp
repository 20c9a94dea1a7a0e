#include "TaxForm_GST370_tab1.h"

#include "CTaxData_GST370.h"
#include "DoubleLineEdit.h"
#include "PageInput.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include "TaxData_RRSPContrib.h"

#include <gtest/gtest.h>

TEST(TaxForm_GST370_tab1, part_b_is_calculated_and_only_the_allowances_are_typed)
{
    CTaxData_GST370 rebate;
    std::list<BaseTaxPage *> pages;
    EXPECT_EQ(rebate.getUIPages(pages, nullptr), 1);
    ASSERT_EQ(pages.size(), 3u);
    auto *page = dynamic_cast<TaxForm_GST370_tab1 *>(pages.front());
    ASSERT_NE(page, nullptr);
    page->syncData();

    int typed = 0;
    for (const DoubleLineEdit *edit : page->findChildren<DoubleLineEdit *>()) {
        if (!edit->isReadOnly() && edit->isEnabled()) {
            ++typed;
            EXPECT_EQ(edit->objectName(), "fld_AmtRcvd");
        }
    }
    EXPECT_EQ(typed, 1);
    EXPECT_EQ(boundCount<DoubleLineEdit>(*page, false), 18);
    EXPECT_EQ(
        boundCount<StringLineEdit>(*page, false) + boundCount<StringLineEdit>(*page, true), 11);
    EXPECT_EQ(boundCount<StyledDateEdit>(*page, false), 2);
    // The T1 fills the identification at every calculation.
    for (const char *key : {"fld_lasname", "fld_firstname", "fld_SIN", "fld_taxyear"})
        EXPECT_FALSE(page->findChild<StringLineEdit *>(key)->isEnabled()) << key;
    EXPECT_EQ(page->findChild<StringLineEdit *>("fld_taxyear")->maxLength(), 4);

    rebate.chart1Line("4").totalGst = 1050;
    rebate.Calculate01();
    page->GetDataFromDoc();
    // 1050 x 5/105 = 50.
    EXPECT_EQ(page->findChild<DoubleLineEdit *>("fld_457")->text(), "50.00");
    for (BaseTaxPage *p : pages)
        delete p;
}

TEST(TaxForm_GST370_tab1, another_data_object_binds_nothing)
{
    TaxData_RRSPContrib other;
    TaxForm_GST370_tab1 page(1, &other, nullptr);
    page.syncData();
    EXPECT_TRUE(page.bindings().empty());
}
