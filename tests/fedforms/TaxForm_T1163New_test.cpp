// The six pages of the AgriStability statement: their order, and the exceptions each page adds
// to binding by name.
#include "TaxForm_T1163New_CCA01.h"
#include "TaxForm_T1163New_CCA02.h"
#include "TaxForm_T1163New_tab1.h"
#include "TaxForm_T1163New_tab2.h"
#include "TaxForm_T1163New_tab3.h"
#include "TaxForm_T1163New_tab4.h"

#include "TaxData_T1163New.h"

#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "PageInput.h"
#include "StringLineEdit.h"

#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <typeinfo>

TEST(TaxForm_T1163New, the_statement_gives_its_six_pages_in_order)
{
    TaxData_T1163New farm;
    std::list<BaseTaxPage *> pages;
    EXPECT_EQ(farm.getUIPages(pages, nullptr), 1);
    std::list<std::unique_ptr<BaseTaxPage>> owned(pages.begin(), pages.end());
    const std::type_info *const kinds[] = {&typeid(TaxForm_T1163New_tab1),
        &typeid(TaxForm_T1163New_tab2),
        &typeid(TaxForm_T1163New_tab3),
        &typeid(TaxForm_T1163New_tab4),
        &typeid(TaxForm_T1163New_CCA01),
        &typeid(TaxForm_T1163New_CCA02)};
    ASSERT_EQ(owned.size(), std::size(kinds));
    int number = 1;
    auto kind = std::begin(kinds);
    for (const auto &page : owned) {
        const BaseTaxPage &shown = *page;
        EXPECT_EQ(typeid(shown), **kind++);
        EXPECT_EQ(page->getPageNumber(), number++);
        EXPECT_EQ(page->getFormData(), &farm);
    }
}

TEST(TaxForm_T1163New, the_participant_page_fills_its_provinces_without_writing_them)
{
    TaxData_T1163New farm;
    TaxForm_T1163New_tab1 page(1, &farm, nullptr);
    page.syncData();
    for (const char *key : {"fld_iContactProv", "fld_farmsteadprov"}) {
        auto *combo = page.findChild<CT1ComboBox *>(key);
        ASSERT_NE(combo, nullptr) << key;
        EXPECT_GT(combo->count(), 10) << key;
    }
    EXPECT_EQ(farm.fld_iContactProv.value, 0);
    EXPECT_EQ(farm.fld_farmsteadprov.value, 0);
    auto *fax = page.findChild<StringLineEdit *>("fld_fax");
    ASSERT_NE(fax, nullptr);
    EXPECT_EQ(fax->inputMask().left(13), "(000)-0000000");
    // Yes is 0 and No is 1.
    page.findChild<QRadioButton *>("fld_CompleteCycle_1")->click();
    EXPECT_EQ(farm.fld_CompleteCycle.value, 1);
    page.findChild<QRadioButton *>("fld_CompleteCycle_0")->click();
    EXPECT_EQ(farm.fld_CompleteCycle.value, 0);
}

TEST(TaxForm_T1163New, the_point_of_sale_row_is_read_only_and_the_summary_shows_the_totals)
{
    TaxData_T1163New farm;
    farm.fld_qualifypur_rows.row(1).amount = 100;
    farm.fld_9661 = 200;
    farm.fld_9760 = 300;
    farm.Calculate01();
    TaxForm_T1163New_tab3 page(3, &farm, nullptr);
    page.syncData();
    auto *description = page.findChild<StringLineEdit *>("fld_qualifypur_spec_1");
    auto *code = page.findChild<StringLineEdit *>("fld_qualifypur_code_1");
    ASSERT_NE(description, nullptr);
    ASSERT_NE(code, nullptr);
    EXPECT_TRUE(description->isReadOnly());
    EXPECT_TRUE(code->isReadOnly());
    EXPECT_EQ(code->text(), "575");
    EXPECT_FALSE(page.findChild<StringLineEdit *>("fld_qualifypur_code_2")->isReadOnly());
    const struct
    {
        const char *key;
        double amount;
    } summary[]
        = {{"fld_9960_1", 100}, {"fld_total_D_1", 200}, {"fld_total_E_1", 300}, {"fld_9968", 600}};
    for (const auto &line : summary)
        EXPECT_DOUBLE_EQ(shownAmount(page.findChild<DoubleLineEdit *>(line.key)), line.amount)
            << line.key;
}

TEST(TaxForm_T1163New, shares_and_rates_show_four_decimals)
{
    TaxData_T1163New farm;
    farm.fld_9941 = 10;
    farm.fld_9942 = 5;
    farm.Calculate01();
    TaxForm_T1163New_tab4 page(4, &farm, nullptr);
    page.syncData();
    for (const char *key : {"fld_yourshare", "fld_partnershare_1", "fld_partnershare_8"})
        EXPECT_EQ(page.findChild<DoubleLineEdit *>(key)->m_nDecimals, 4) << key;
    EXPECT_TRUE(page.findChild<StringLineEdit *>("fld_your_pin")->isReadOnly());
    EXPECT_FALSE(page.findChild<QCheckBox *>("fld_bOverwritePercentIfShared")->isEnabled());
    // Amount B shows again, display only, from the same field.
    auto *copy = page.findChild<DoubleLineEdit *>("fld_9942_after_1");
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_DOUBLE_EQ(shownAmount(copy), 15);

    TaxForm_T1163New_CCA01 cca(5, &farm, nullptr);
    cca.syncData();
    for (const char *key : {"fld_a_Rate_1", "fld_areaA_1972_rate_5"})
        EXPECT_EQ(cca.findChild<DoubleLineEdit *>(key)->m_nDecimals, 4) << key;
    TaxForm_T1163New_CCA02 last(6, &farm, nullptr);
    last.syncData();
    EXPECT_EQ(last.findChild<DoubleLineEdit *>("fld_epop_pcnt_total")->m_nDecimals, 4);
    EXPECT_TRUE(last.findChild<DoubleLineEdit *>("fld_epop_pcnt_total")->isReadOnly());
}
