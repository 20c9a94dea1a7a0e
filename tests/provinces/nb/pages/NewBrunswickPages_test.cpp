// The New Brunswick form pages on their real data objects: what their own code adds to the
// binding by name (worksheets by line, the rates' decimals, the claim flag of the disability
// worksheet, the two amounts NB428 does not store), the facts of each page and the order
// getUIPages builds them in.

#include "DoubleLineEdit.h"
#include "PpgWizardPage.h"
#include "SpouseReductionCheck.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "TaxData_NB_Sch11.h"
#include "TaxData_NB_Sch12.h"
#include "TaxData_NB_Sch2.h"
#include "TaxData_NB_Tax.h"
#include "TaxData_T1258New.h"
#include "TaxForm_NB_Sch11_tab1.h"
#include "TaxForm_NB_Sch12_tab1.h"
#include "TaxForm_NB_Sch2_tab1.h"
#include "TaxForm_NB_Tax_tab1.h"
#include "TaxForm_NB_Tax_tab2.h"
#include "TaxForm_NB_Tax_tab3.h"
#include "TaxForm_NB_Tax_tab4.h"
#include "TaxForm_T1258New_tab1.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <list>
#include <memory>

namespace {

// The single-page and the list answers of a page for one worksheet line: whether a page came back,
// and how many the list grew by from two held pages.
struct SheetAnswer
{
    bool single = false;
    int appended = 0;
};

SheetAnswer askFor(BaseTaxPage &page, int line)
{
    QString title;
    std::unique_ptr<PpgWizardPage> single(page.getWorksheetEditDlg(line, 0, title));
    std::list<PpgWizardPage *> sheets {nullptr, nullptr};
    const int count = page.getWorksheetEditDlg(line, 0, title, sheets);
    EXPECT_EQ(count, static_cast<int>(sheets.size())) << line;
    sheets.remove(nullptr);
    for (PpgWizardPage *sheet : sheets)
        delete sheet;
    return {single != nullptr, count - 2};
}

// Whether some label of the page shows exactly this text.
bool showsText(const QWidget &page, const QString &text)
{
    for (const QLabel *label : page.findChildren<QLabel *>()) {
        if (label->text() == text)
            return true;
    }
    return false;
}

struct Counts
{
    int amounts = 0;
    int displays = 0;
    int checks = 0;
};

Counts countBindings(BaseTaxPage &page)
{
    Counts counts;
    for (const auto &binding : page.bindings()) {
        if (qobject_cast<QCheckBox *>(binding.widget))
            ++counts.checks;
        else if (qobject_cast<DoubleLineEdit *>(binding.widget))
            (binding.display ? counts.displays : counts.amounts)++;
    }
    return counts;
}

template <class Page, class Data>
void expectOnePage(Data &data)
{
    std::list<BaseTaxPage *> pages;
    ASSERT_EQ(data.getUIPages(pages, nullptr), 1);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(dynamic_cast<Page *>(pages.front()), nullptr);
    for (BaseTaxPage *page : pages)
        delete page;
}

double shown(QWidget &page, const char *key)
{
    double value = -1.0;
    auto *edit = page.findChild<DoubleLineEdit *>(key);
    if (!edit || !edit->value(value))
        return -1.0;
    return value;
}

} // namespace

TEST(NewBrunswickPages, nb428_pages_open_each_worksheet_through_one_overload_only)
{
    TaxData_NB_Tax nb428;
    TaxForm_NB_Tax_tab1 page1(1, &nb428, nullptr);
    TaxForm_NB_Tax_tab2 page2(2, &nb428, nullptr);
    struct Case
    {
        BaseTaxPage *page;
        int line;
        bool single;
        int appended;
    };
    const Case cases[] = {{&page1, 58080, true, 0},
        {&page1, 58200, false, 3},
        {&page1, 58400, false, 3},
        {&page1, 58040, false, 0},
        {&page2, 58440, true, 0},
        {&page2, 58600, true, 0},
        {&page2, 58480, false, 3},
        {&page2, 58360, false, 0}};
    for (const Case &c : cases) {
        const SheetAnswer answer = askFor(*c.page, c.line);
        EXPECT_EQ(answer.single, c.single) << c.line;
        EXPECT_EQ(answer.appended, c.appended) << c.line;
    }
}

TEST(NewBrunswickPages, every_page_binds_the_boxes_its_form_shows)
{
    TaxData_NB_Tax nb428;
    TaxData_NB_Sch2 s2;
    TaxData_NB_Sch11 s11;
    TaxData_NB_Sch12 s12;
    TaxData_T1258New t1258;
    struct Case
    {
        const char *name;
        std::unique_ptr<BaseTaxPage> page;
        int amounts, displays, checks;
    };
    Case cases[] = {
        {"NB428 page 1", std::make_unique<TaxForm_NB_Tax_tab1>(1, &nb428, nullptr), 27, 3, 0},
        {"NB428 page 2", std::make_unique<TaxForm_NB_Tax_tab2>(2, &nb428, nullptr), 31, 2, 1},
        {"NB428 page 3", std::make_unique<TaxForm_NB_Tax_tab3>(3, &nb428, nullptr), 24, 1, 0},
        {"NB428 page 4", std::make_unique<TaxForm_NB_Tax_tab4>(4, &nb428, nullptr), 22, 2, 1},
        {"T1258", std::make_unique<TaxForm_T1258New_tab1>(1, &t1258, nullptr), 5, 10, 0},
        {"Schedule 11", std::make_unique<TaxForm_NB_Sch11_tab1>(1, &s11, nullptr), 2, 17, 0},
        {"Schedule 2", std::make_unique<TaxForm_NB_Sch2_tab1>(1, &s2, nullptr), 13, 2, 1},
    };
    for (Case &c : cases) {
        c.page->syncData();
        const Counts counts = countBindings(*c.page);
        EXPECT_EQ(counts.amounts, c.amounts) << c.name;
        EXPECT_EQ(counts.displays, c.displays) << c.name;
        EXPECT_EQ(counts.checks, c.checks) << c.name;
        EXPECT_TRUE(c.page->unboundKeys().empty()) << c.name;
    }
    TaxForm_NB_Sch12_tab1 schedule12(1, &s12, nullptr);
    schedule12.syncData();
    EXPECT_EQ(schedule12.bindings().size(), 99u);
    EXPECT_TRUE(schedule12.unboundKeys().empty());
}

TEST(NewBrunswickPages, the_rates_show_four_decimals_and_page_4_shows_the_unstored_amounts)
{
    TaxData_NB_Tax nb428;
    nb428.fld_lowinc_baseamt = 20385.0;
    nb428.fld_lowinc_rate = 0.03;
    TaxForm_NB_Tax_tab1 page1(1, &nb428, nullptr);
    TaxForm_NB_Tax_tab2 page2(2, &nb428, nullptr);
    TaxForm_NB_Tax_tab4 page4(4, &nb428, nullptr);
    for (BaseTaxPage *page : {static_cast<BaseTaxPage *>(&page1),
             static_cast<BaseTaxPage *>(&page2),
             static_cast<BaseTaxPage *>(&page4)})
        page->syncData();
    EXPECT_EQ(page1.findChild<DoubleLineEdit *>("fld_rate")->m_nDecimals, 4);
    EXPECT_EQ(page2.findChild<DoubleLineEdit *>("fld_nonref_rate")->m_nDecimals, 4);
    EXPECT_EQ(page4.findChild<DoubleLineEdit *>("fld_lowinc_rate")->m_nDecimals, 4);
    EXPECT_EQ(page1.findChild<DoubleLineEdit *>("fld_base_tax")->m_nDecimals, 2);
    EXPECT_EQ(shown(page4, "fld_lowinc_baseamt"), 20385.0);
    EXPECT_EQ(shown(page4, "fld_lowinc_rate"), 0.03);
}

TEST(NewBrunswickPages, the_disability_claim_box_writes_the_worksheet_flag)
{
    TaxData_NB_Tax nb428;
    TaxForm_NB_Tax_tab2 page(2, &nb428, nullptr);
    page.syncData();
    auto *claim = page.findChild<QCheckBox *>("fld_5844_fld_ws5844_claim");
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->focusPolicy(), Qt::StrongFocus);
    claim->setChecked(true);
    EXPECT_TRUE(nb428.fld_5844.fld_ws5844_claim.IsChecked());
}

TEST(NewBrunswickPages, texts_name_the_2023_amounts_and_rates)
{
    TaxData_NB_Tax nb428;
    TaxForm_NB_Tax_tab1 page1(1, &nb428, nullptr);
    TaxForm_NB_Tax_tab2 page2(2, &nb428, nullptr);
    TaxForm_NB_Tax_tab4 page4(4, &nb428, nullptr);
    EXPECT_TRUE(showsText(page1, QStringLiteral("Basic personal amount, claim $12,458")));
    EXPECT_TRUE(showsText(page2, QStringLiteral(" X 9.40% =")));
    EXPECT_TRUE(showsText(page2, QStringLiteral(" X 17.95% =")));
    EXPECT_TRUE(showsText(page4, QStringLiteral("Basic reduction, claim $746")));
    EXPECT_TRUE(showsText(page4, QStringLiteral("Add lines 75 to 77. (max $1,492)")));
}

TEST(NewBrunswickPages, every_form_builds_its_pages_in_order)
{
    TaxData_NB_Tax nb428;
    std::list<BaseTaxPage *> pages;
    ASSERT_EQ(nb428.getUIPages(pages, nullptr), 1);
    ASSERT_EQ(pages.size(), 4u);
    auto at = pages.begin();
    EXPECT_NE(dynamic_cast<TaxForm_NB_Tax_tab1 *>(*at++), nullptr);
    EXPECT_NE(dynamic_cast<TaxForm_NB_Tax_tab2 *>(*at++), nullptr);
    EXPECT_NE(dynamic_cast<TaxForm_NB_Tax_tab3 *>(*at++), nullptr);
    EXPECT_NE(dynamic_cast<TaxForm_NB_Tax_tab4 *>(*at++), nullptr);
    for (BaseTaxPage *page : pages)
        delete page;

    TaxData_NB_Sch2 s2;
    expectOnePage<TaxForm_NB_Sch2_tab1>(s2);
    TaxData_NB_Sch11 s11;
    expectOnePage<TaxForm_NB_Sch11_tab1>(s11);
    TaxData_NB_Sch12 s12;
    expectOnePage<TaxForm_NB_Sch12_tab1>(s12);
    TaxData_T1258New t1258;
    expectOnePage<TaxForm_T1258New_tab1>(t1258);
}

TEST(NewBrunswickPages, copies_show_their_line_and_computed_lines_take_no_typing)
{
    TaxData_T1258New t1258;
    t1258.fld_6169 = 100000.0;
    t1258.fld_2 = 50000.0;
    t1258.fld_5 = 30000.0;
    t1258.fld_6170 = 20000.0;
    t1258.Calculate();
    TaxForm_T1258New_tab1 page(1, &t1258, nullptr);
    page.syncData();
    EXPECT_EQ(shown(page, "fld_temp_12_1"), 20000.0);
    EXPECT_EQ(shown(page, "fld_4"), 125000.0);
    EXPECT_FALSE(page.findChild<DoubleLineEdit *>("fld_4")->isEnabled());
    EXPECT_TRUE(page.findChild<DoubleLineEdit *>("fld_6170")->isEnabled());

    TaxData_NB_Sch12 s12;
    TaxForm_NB_Sch12_tab1 schedule12(1, &s12, nullptr);
    schedule12.syncData();
    EXPECT_FALSE(schedule12.findChild<DoubleLineEdit *>("fld_FinalCredit")->isEnabled());
    EXPECT_EQ(schedule12.findChild<StringLineEdit *>("fld_SupplierName_3")->maxLength(), 40);
    EXPECT_EQ(schedule12.findChild<StringLineEdit *>("fld_GSTNumber_17")->maxLength(), 20);
}

TEST(NewBrunswickPages, the_spouses_unused_reduction_is_typed_only_where_no_calculation_sets_it)
{
    // NB428 line 66.
    expectSpouseReductionTypedOnlyWhereKept<TaxData_NB_Tax, TaxForm_NB_Tax_tab3>("fld_6156");
}

TEST(NewBrunswickPages, a_page_on_a_form_of_another_class_binds_nothing)
{
    TaxData_NB_Sch2 wrong;
    TaxForm_NB_Tax_tab1 page1(1, &wrong, nullptr);
    page1.syncData();
    EXPECT_TRUE(page1.bindings().empty());
    EXPECT_EQ(askFor(page1, 58200).appended, 0);
    TaxForm_NB_Tax_tab2 page2(2, &wrong, nullptr);
    page2.syncData();
    EXPECT_TRUE(page2.bindings().empty());
    EXPECT_FALSE(askFor(page2, 58440).single);
}
