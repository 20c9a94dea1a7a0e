// The Northwest Territories form pages on their real data objects: what their own code adds to
// the binding by name (worksheets by line, the keyless spouse base amount, the disability claim
// box, rates shown to four decimals) and the amounts the calculation leaves for them to show.

#include "DoubleLineEdit.h"
#include "PpgWizardPage.h"
#include "TaxData_NT_Credit.h"
#include "TaxData_NT_Sch11.h"
#include "TaxData_NT_Sch2.h"
#include "TaxData_NT_Tax.h"
#include "TaxForm_NT_Credit_tab1.h"
#include "TaxForm_NT_Sch11_tab1.h"
#include "TaxForm_NT_Sch2_tab1.h"
#include "TaxForm_NT_Tax_tab1.h"
#include "TaxForm_NT_Tax_tab2.h"
#include "TaxForm_NT_Tax_tab3.h"

#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <list>
#include <memory>

namespace {

struct SheetAnswer
{
    bool single = false;
    int appended = 0;
    int returned = 0;
};

// The single-page and the list answers of a page for one worksheet line, from two held pages.
SheetAnswer askFor(BaseTaxPage &page, int line)
{
    QString title;
    std::unique_ptr<PpgWizardPage> single(page.getWorksheetEditDlg(line, 0, title));
    std::list<PpgWizardPage *> sheets {nullptr, nullptr};
    const int count = page.getWorksheetEditDlg(line, 0, title, sheets);
    sheets.remove(nullptr);
    for (PpgWizardPage *sheet : sheets)
        delete sheet;
    return {single != nullptr, count - 2, count};
}

double shown(BaseTaxPage &page, const char *name)
{
    double value = -1.0;
    page.findChild<DoubleLineEdit *>(name)->value(value);
    return value;
}

} // namespace

TEST(NorthwestPages, nt428_pages_open_each_worksheet_through_one_overload_only)
{
    TaxData_NT_Tax nt428;
    TaxForm_NT_Tax_tab1 page1(1, &nt428, nullptr);
    TaxForm_NT_Tax_tab2 page2(2, &nt428, nullptr);
    struct Case
    {
        BaseTaxPage *page;
        int line;
        bool single;
        int appended;
    };
    const Case cases[] = {{&page1, 58080, true, 0},
        {&page1, 58200, false, 3},
        {&page1, 58120, false, 0},
        {&page2, 58440, true, 0},
        {&page2, 58600, true, 0},
        {&page2, 58400, false, 3},
        {&page2, 58480, false, 3},
        {&page2, 58360, false, 0}};
    for (const Case &c : cases) {
        const SheetAnswer answer = askFor(*c.page, c.line);
        EXPECT_EQ(answer.single, c.single) << c.line;
        EXPECT_EQ(answer.appended, c.appended) << c.line;
    }
    // With two pages already in the list, 58200 returns 5.
    EXPECT_EQ(askFor(page1, 58200).returned, 5);
}

TEST(NorthwestPages, rates_show_four_decimals_and_page_1_the_spouse_base_amount)
{
    TaxData_NT_Tax nt428;
    nt428.fld_rate = 0.1405;
    nt428.m_spouseBaseAmount = 16593.0;
    nt428.fld_spouse_amount = 11593.0;
    TaxForm_NT_Tax_tab1 page1(1, &nt428, nullptr);
    page1.syncData();
    EXPECT_EQ(page1.findChild<DoubleLineEdit *>("fld_rate")->m_nDecimals, 4);
    EXPECT_DOUBLE_EQ(shown(page1, "fld_rate"), 0.1405);
    EXPECT_DOUBLE_EQ(shown(page1, "fld_spouse_baseamt"), 16593.0);
    EXPECT_DOUBLE_EQ(shown(page1, "fld_spouse_amount_1"), 11593.0);

    TaxForm_NT_Tax_tab2 page2(2, &nt428, nullptr);
    page2.syncData();
    EXPECT_EQ(page2.findChild<DoubleLineEdit *>("fld_nonref_rate")->m_nDecimals, 4);
    TaxData_NT_Credit nt479;
    TaxForm_NT_Credit_tab1 credit(1, &nt479, nullptr);
    credit.syncData();
    EXPECT_EQ(credit.findChild<DoubleLineEdit *>("fld_Rate6250")->m_nDecimals, 4);
}

TEST(NorthwestPages, the_claim_boxes_write_to_their_fields)
{
    TaxData_NT_Tax nt428;
    TaxForm_NT_Tax_tab2 page2(2, &nt428, nullptr);
    page2.syncData();
    auto *claim = page2.findChild<QCheckBox *>("fld_5844_fld_ws5844_claim");
    ASSERT_NE(claim, nullptr);
    claim->setChecked(true);
    EXPECT_TRUE(nt428.fld_5844.fld_ws5844_claim.IsChecked());

    TaxData_NT_Credit nt479;
    TaxForm_NT_Credit_tab1 credit(1, &nt479, nullptr);
    credit.syncData();
    credit.findChild<QCheckBox *>("fld_bClaimCostLivingSupplement")->setChecked(true);
    EXPECT_TRUE(nt479.fld_bClaimCostLivingSupplement.IsChecked());
}

TEST(NorthwestPages, the_schedule_pages_show_their_carried_lines_twice)
{
    TaxData_NT_Sch2 s2;
    s2.fld_b4F59120 = 18593.0;
    s2.fld_59120 = 9407.0;
    TaxForm_NT_Sch2_tab1 page(1, &s2, nullptr);
    page.syncData();
    EXPECT_DOUBLE_EQ(shown(page, "fld_b4F59120_1"), 18593.0);
    EXPECT_DOUBLE_EQ(shown(page, "fld_59120_1"), 9407.0);

    TaxData_NT_Sch11 s11;
    s11.fld_5 = 4800.0;
    TaxForm_NT_Sch11_tab1 schedule11(1, &s11, nullptr);
    schedule11.syncData();
    EXPECT_DOUBLE_EQ(shown(schedule11, "fld_5_1"), 4800.0);

    // NT479 line 20 stands in the middle column and again in the right one.
    TaxData_NT_Credit nt479;
    nt479.fld_62490 = 90.0;
    TaxForm_NT_Credit_tab1 credit(1, &nt479, nullptr);
    credit.syncData();
    EXPECT_DOUBLE_EQ(shown(credit, "fld_62490"), 90.0);
    EXPECT_DOUBLE_EQ(shown(credit, "fld_62490_1"), 90.0);
}

TEST(NorthwestPages, nt428_builds_its_three_pages_in_order)
{
    TaxData_NT_Tax nt428;
    std::list<BaseTaxPage *> pages;
    ASSERT_EQ(nt428.getUIPages(pages, nullptr), 1);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(dynamic_cast<TaxForm_NT_Tax_tab1 *>(pages.front()), nullptr);
    EXPECT_NE(dynamic_cast<TaxForm_NT_Tax_tab3 *>(pages.back()), nullptr);
    for (BaseTaxPage *page : pages)
        delete page;
}

TEST(NorthwestPages, a_page_on_a_form_of_another_class_binds_nothing)
{
    TaxData_NT_Sch11 other;
    TaxForm_NT_Tax_tab1 page1(1, &other, nullptr);
    TaxForm_NT_Tax_tab2 page2(2, &other, nullptr);
    TaxForm_NT_Credit_tab1 credit(1, &other, nullptr);
    TaxForm_NT_Sch2_tab1 sch2(1, &other, nullptr);
    for (BaseTaxPage *page :
        std::initializer_list<BaseTaxPage *> {&page1, &page2, &credit, &sch2}) {
        page->syncData();
        EXPECT_TRUE(page->bindings().empty()) << page->objectName().toStdString();
    }
    EXPECT_FALSE(askFor(page1, 58080).single);
    EXPECT_EQ(askFor(page2, 58400).appended, 0);
}

TEST(NorthwestPages, schedule_11_speaks_of_2023_and_of_federal_line_9)
{
    TaxData_NT_Sch11 s11;
    TaxForm_NT_Sch11_tab1 page(1, &s11, nullptr);
    QStringList texts;
    for (const QLabel *label : page.findChildren<QLabel *>())
        texts << label->text();
    for (const char *text : {"Northwest Territories Tuition and Education Amounts claimed for 2023",
             "Education amount for 2023:",
             "Total 2023 tuition and education amounts",
             "Unused Northwest Territories tuition and education amounts claimed for 2023:",
             "2023 tuition and education amounts claimed for 2023:",
             "Northwest Territories tuition and education amounts claimed by the student for 2023",
             "Enter the amount from line 9 of your federal Schedule 11"})
        EXPECT_TRUE(texts.contains(QLatin1String(text))) << text;
}
