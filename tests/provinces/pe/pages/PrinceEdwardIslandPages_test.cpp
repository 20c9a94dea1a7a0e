// The Prince Edward Island form pages on their real data objects: what their own code adds to the
// binding by name (worksheets by line, the rate's decimals, the unstored spouse base amount, the
// claim flag of the disability worksheet), the 2023 texts and the order getUIPages builds them in.

#include "DoubleLineEdit.h"
#include "PersonTyping.h"
#include "PpgWizardPage.h"
#include "TaxData_PE_Sch11.h"
#include "TaxData_PE_Sch2.h"
#include "TaxData_PE_Tax.h"
#include "TaxForm_PE_Sch11_tab1.h"
#include "TaxForm_PE_Sch2_tab1.h"
#include "TaxForm_PE_Tax_tab1.h"
#include "TaxForm_PE_Tax_tab2.h"
#include "TaxForm_PE_Tax_tab3.h"
#include "TaxForm_PE_Tax_tab4.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include <gtest/gtest.h>

#include <list>
#include <memory>

namespace {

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
    sheets.remove(nullptr);
    for (PpgWizardPage *sheet : sheets)
        delete sheet;
    return {single != nullptr, count - 2};
}

bool showsText(const QWidget &page, const QString &text)
{
    for (const QLabel *label : page.findChildren<QLabel *>()) {
        if (label->text() == text)
            return true;
    }
    // A check box breaks its long text over two lines.
    for (const QCheckBox *box : page.findChildren<QCheckBox *>()) {
        if (box->text().replace('\n', ' ') == text)
            return true;
    }
    return false;
}

// The grid cell of a widget: row and column.
std::pair<int, int> cellOf(const QWidget &page, const QWidget *widget)
{
    for (const QGridLayout *grid : page.findChildren<QGridLayout *>()) {
        const int index = grid->indexOf(const_cast<QWidget *>(widget));
        if (index >= 0) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            return {row, column};
        }
    }
    return {-1, -1};
}

// Counts the editors that take input and those that only show.
std::pair<int, int> editorsOf(BaseTaxPage &page)
{
    int entries = 0, displays = 0;
    for (const auto &binding : page.bindings()) {
        if (qobject_cast<DoubleLineEdit *>(binding.widget))
            ++(binding.display ? displays : entries);
    }
    return {entries, displays};
}

} // namespace

TEST(PrinceEdwardIslandPages, pe428_pages_open_each_worksheet_through_one_overload_only)
{
    TaxData_PE_Tax pe428;
    TaxForm_PE_Tax_tab1 page1(1, &pe428, nullptr);
    TaxForm_PE_Tax_tab2 page2(2, &pe428, nullptr);
    struct Case
    {
        BaseTaxPage *page;
        int line;
        bool single;
        int appended;
    };
    const Case cases[] = {{&page1, 58080, true, 0},
        {&page1, 58200, false, 3},
        {&page1, 58040, false, 0},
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
}

TEST(PrinceEdwardIslandPages, page_1_shows_the_rate_at_four_decimals_and_the_unstored_spouse_base)
{
    TaxData_PE_Tax pe428;
    pe428.fld_rate = 0.098;
    pe428.fld_spouse_baseamt = 11912.0;
    TaxForm_PE_Tax_tab1 page(1, &pe428, nullptr);
    page.syncData();
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_rate")->text(), QStringLiteral("0.0980"));
    double shown = 0.0;
    ASSERT_TRUE(page.findChild<DoubleLineEdit *>("fld_spouse_baseamt")->value(shown));
    EXPECT_EQ(shown, 11912.0);
    for (const char *key : {"fld_child_name_5",
             "fld_relation_5",
             "fld_child_bdate_5",
             "fld_child_months_5",
             "fld_YoungChild_Month_overwrite"})
        EXPECT_NE(page.findChild<QWidget *>(key), nullptr) << key;
}

TEST(PrinceEdwardIslandPages, page_2_shows_the_credit_rate_and_binds_the_disability_claim)
{
    TaxData_PE_Tax pe428;
    pe428.fld_nonref_rate = 0.098;
    TaxForm_PE_Tax_tab2 page(2, &pe428, nullptr);
    page.syncData();
    // Line 49, the credit rate.
    EXPECT_EQ(
        page.findChild<DoubleLineEdit *>("fld_nonref_rate")->text(), QStringLiteral("0.0980"));
    auto *claim = page.findChild<QCheckBox *>("fld_5844_fld_ws5844_claim");
    ASSERT_NE(claim, nullptr);
    claim->setChecked(true);
    EXPECT_TRUE(pe428.fld_5844.fld_ws5844_claim.IsChecked());
}

TEST(PrinceEdwardIslandPages, page_3_sets_the_family_income_in_two_columns)
{
    TaxData_PE_Tax pe428;
    TaxForm_PE_Tax_tab3 page(3, &pe428, nullptr);
    const std::pair<const char *, const char *> lines[] = {{"fld_t1_236", "fld_spouse_t1_236"},
        {"fld_t1_213", "fld_spouse_t1_213"},
        {"fld_after_t1_213", "fld_spouse_after_t1_213"},
        {"fld_UCCB", "fld_spouse_UCCB"},
        {"fld_after_UCCB", "fld_spouse_after_UCCB"}};
    int column = -1, spouseColumn = -1;
    for (const auto &[yours, spouses] : lines) {
        const auto mine = cellOf(page, page.findChild<QWidget *>(yours));
        const auto theirs = cellOf(page, page.findChild<QWidget *>(spouses));
        ASSERT_GE(mine.first, 0) << yours;
        EXPECT_EQ(mine.first, theirs.first) << yours;
        EXPECT_LT(mine.second, theirs.second) << yours;
        if (column >= 0) {
            EXPECT_EQ(mine.second, column) << yours;
            EXPECT_EQ(theirs.second, spouseColumn) << spouses;
        }
        column = mine.second;
        spouseColumn = theirs.second;
    }
}

TEST(PrinceEdwardIslandPages, line_68_takes_typing_only_while_the_calculation_keeps_it)
{
    const struct
    {
        bool canClaimSpouse, claims, coupled, typed;
    } cases[] = {{true, false, false, true},
        {false, false, false, false},
        {true, true, false, false},
        // The spouse's own return fills it.
        {true, false, true, false}};
    for (const auto &c : cases) {
        TaxData_PE_Tax pe428;
        pe428.m_bCanClaimSpouse = c.canClaimSpouse;
        // The box and the claim a calculation chose from it.
        pe428.fld_bClaimLowIncCredit.value = c.claims ? 1 : 0;
        pe428.m_bClaimsReduction = c.claims;
        pe428.setCoupledReturn(c.coupled);
        TaxForm_PE_Tax_tab3 page(3, &pe428, nullptr);
        page.syncData();
        const auto *line68 = page.findChild<DoubleLineEdit *>("fld_6342");
        ASSERT_NE(line68, nullptr);
        EXPECT_EQ(!line68->isReadOnly(), c.typed) << (&c - cases);
    }
}

TEST(PrinceEdwardIslandPages, the_counts_beside_an_overwrite_box_take_typing_only_when_it_is_ticked)
{
    TaxData_PE_Tax pe428;
    TaxForm_PE_Tax_tab1 page1(1, &pe428, nullptr);
    TaxForm_PE_Tax_tab4 page4(4, &pe428, nullptr);
    const std::pair<BaseTaxPage *, const char *> counts[]
        = {{&page1, "fld_YoungChild_Month"}, {&page4, "fld_6099"}};
    for (const auto &[page, key] : counts) {
        auto *count = page->findChild<DoubleLineEdit *>(key);
        auto *box = page->findChild<QCheckBox *>(QString::fromLatin1(key) + "_overwrite");
        ASSERT_NE(count, nullptr) << key;
        ASSERT_NE(box, nullptr) << key;
        page->syncData();
        EXPECT_TRUE(count->isReadOnly()) << key;
        box->click();
        EXPECT_FALSE(count->isReadOnly()) << key;
        box->click();
        EXPECT_TRUE(count->isReadOnly()) << key;
    }
}

// The person's own prison answer sits below the claim box: Tab comes to it from there, and a click
// ticks it.
TEST(PrinceEdwardIslandPages, page_4_asks_the_persons_prison_question_after_the_claim_box)
{
    TaxData_PE_Tax pe428;
    TaxForm_PE_Tax_tab4 page(4, &pe428, nullptr);
    page.resize(735, 900);
    page.syncData();
    auto *prison = page.findChild<QCheckBox *>("fld_inprison");
    ASSERT_NE(prison, nullptr);
    EXPECT_TRUE(tabsInAndTicks(page.findChild<QCheckBox *>("fld_bClaimLowIncCredit"), prison));
    EXPECT_TRUE(pe428.fld_inprison.IsChecked());
}

TEST(PrinceEdwardIslandPages, page_4_gives_the_overwrite_box_a_cell_of_its_own)
{
    TaxData_PE_Tax pe428;
    TaxForm_PE_Tax_tab4 page(4, &pe428, nullptr);
    const QWidget *box = page.findChild<QWidget *>("fld_6099_overwrite");
    const QWidget *count = page.findChild<QWidget *>("fld_6099");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(count, nullptr);
    const auto boxCell = cellOf(page, box);
    EXPECT_EQ(boxCell.first, cellOf(page, count).first);
    for (const QLabel *label : page.findChildren<QLabel *>()) {
        if (label->text() == QStringLiteral("60999")) {
            EXPECT_NE(cellOf(page, label), boxCell);
        }
    }
    EXPECT_TRUE(showsText(page,
        QStringLiteral("Prince Edward Island political contribution tax credit (use Worksheet "
                       "PE428)(max $500)")));
    EXPECT_TRUE(showsText(page,
        QStringLiteral("Claim volunteer firefighter tax credit, Enter the amount on line 47900 of "
                       "your return (Claim $1,000)")));
}

TEST(PrinceEdwardIslandPages, the_schedules_bind_their_entries_and_name_2023)
{
    TaxData_PE_Sch11 s11;
    TaxForm_PE_Sch11_tab1 schedule11(1, &s11, nullptr);
    schedule11.syncData();
    EXPECT_EQ(editorsOf(schedule11), std::make_pair(2, 23));
    for (const char *text : {"Prince Edward Island tuition and education amounts claimed by the "
                             "student for 2023",
             "Education amount for 2023:",
             "Total 2023 tuition and education amounts (Add lines 2, 3, and 4)",
             "Unused P.E.I. tuition and education amounts claimed for 2023:",
             "2023 tuition and education amounts claimed for 2023:"})
        EXPECT_TRUE(showsText(schedule11, QString::fromUtf8(text))) << text;

    TaxData_PE_Sch2 s2;
    TaxForm_PE_Sch2_tab1 schedule2(1, &s2, nullptr);
    schedule2.syncData();
    EXPECT_EQ(editorsOf(schedule2), std::make_pair(7, 8));
    EXPECT_EQ(schedule2.findChildren<QCheckBox *>().size(), 2);
}

TEST(PrinceEdwardIslandPages, every_form_builds_its_pages_in_order)
{
    TaxData_PE_Tax pe428;
    std::list<BaseTaxPage *> pages;
    ASSERT_EQ(pe428.getUIPages(pages, nullptr), 1);
    ASSERT_EQ(pages.size(), 4u);
    int number = 0;
    for (BaseTaxPage *page : pages)
        EXPECT_EQ(page->getPageNumber(), ++number);
    auto at = pages.begin();
    EXPECT_NE(dynamic_cast<TaxForm_PE_Tax_tab1 *>(*at++), nullptr);
    EXPECT_NE(dynamic_cast<TaxForm_PE_Tax_tab2 *>(*at++), nullptr);
    EXPECT_NE(dynamic_cast<TaxForm_PE_Tax_tab3 *>(*at++), nullptr);
    EXPECT_NE(dynamic_cast<TaxForm_PE_Tax_tab4 *>(*at++), nullptr);
    for (BaseTaxPage *page : pages)
        delete page;

    TaxData_PE_Sch2 s2;
    TaxData_PE_Sch11 s11;
    for (CTaxData_Form *form :
        {static_cast<CTaxData_Form *>(&s2), static_cast<CTaxData_Form *>(&s11)}) {
        std::list<BaseTaxPage *> one;
        ASSERT_EQ(form->getUIPages(one, nullptr), 1);
        ASSERT_EQ(one.size(), 1u);
        delete one.front();
    }
}

TEST(PrinceEdwardIslandPages, a_page_on_a_form_of_another_class_binds_nothing)
{
    TaxData_PE_Sch2 wrong;
    TaxForm_PE_Tax_tab2 page(2, &wrong, nullptr);
    page.syncData();
    EXPECT_TRUE(page.bindings().empty());
    EXPECT_EQ(askFor(page, 58400).appended, 0);
}
