// The Nunavut form pages on their real data objects: what their own code adds to the binding by
// name (worksheets by line, the disability claim of its worksheet, the rate's decimals) and the
// count of what each page binds.

#include "DoubleLineEdit.h"
#include "IdentificationNumberTyping.h"
#include "PpgWizardPage.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "TaxData_NU_Credit.h"
#include "TaxData_NU_Sch11.h"
#include "TaxData_NU_Sch2.h"
#include "TaxData_NU_Tax.h"
#include "TaxData_T1New.h"
#include "TaxForm_NU_Sch11_tab1.h"
#include "TaxForm_NU_Tax_tab1.h"
#include "TaxForm_NU_Tax_tab2.h"
#include "TaxForm_NU_Tax_tab3.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <list>
#include <memory>

namespace {

struct SheetAnswer
{
    bool single = false;
    int appended = 0;
};

// The single-page and the list answers of a page for one worksheet line; the list already holds
// two pages, which stay first.
SheetAnswer askFor(BaseTaxPage &page, int line)
{
    QString title = QStringLiteral("kept");
    std::unique_ptr<PpgWizardPage> single(page.getWorksheetEditDlg(line, 0, title));
    std::list<PpgWizardPage *> sheets {nullptr, nullptr};
    const int count = page.getWorksheetEditDlg(line, 0, title, sheets);
    EXPECT_EQ(sheets.front(), nullptr);
    EXPECT_EQ(*std::next(sheets.begin()), nullptr);
    sheets.remove(nullptr);
    for (PpgWizardPage *sheet : sheets)
        delete sheet;
    EXPECT_EQ(title, QStringLiteral("kept")) << line;
    return {single != nullptr, count - 2};
}

// Every page of a form, bound; the caller owns them.
std::list<BaseTaxPage *> pagesOf(CTaxData_Form &form)
{
    std::list<BaseTaxPage *> pages;
    EXPECT_EQ(form.getUIPages(pages, nullptr), 1);
    for (BaseTaxPage *page : pages)
        page->syncData();
    return pages;
}

} // namespace

TEST(NunavutPages, every_form_builds_its_pages_and_binds_every_widget)
{
    TaxData_NU_Tax nu428;
    TaxData_NU_Credit nu479;
    TaxData_NU_Sch2 s2;
    TaxData_NU_Sch11 s11;
    struct Case
    {
        CTaxData_Form *form;
        std::vector<std::size_t> bound;
        std::vector<std::size_t> shownOnly;
    };
    // Shown only: the greyed copies, and on NU479 and the schedules every calculated line.
    const Case cases[] = {{&nu428, {30, 32, 38}, {3, 2, 1}},
        {&nu479, {27}, {21}},
        {&s2, {17}, {9}},
        {&s11, {33}, {31}}};
    for (const Case &c : cases) {
        std::list<BaseTaxPage *> pages = pagesOf(*c.form);
        ASSERT_EQ(pages.size(), c.bound.size()) << c.form->formId();
        std::size_t i = 0;
        for (BaseTaxPage *page : pages) {
            EXPECT_EQ(page->bindings().size(), c.bound[i]) << c.form->formId() << " " << i;
            std::size_t shown = 0;
            for (const auto &binding : page->bindings())
                shown += binding.display ? 1 : 0;
            EXPECT_EQ(shown, c.shownOnly[i]) << c.form->formId() << " " << i;
            EXPECT_TRUE(page->unboundKeys().empty()) << c.form->formId() << " " << i;
            ++i;
            delete page;
        }
    }
}

TEST(NunavutPages, nu428_offers_exactly_its_three_pages_in_order)
{
    TaxData_NU_Tax nu428;
    std::list<BaseTaxPage *> pages = pagesOf(nu428);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(dynamic_cast<TaxForm_NU_Tax_tab1 *>(pages.front()), nullptr);
    EXPECT_NE(dynamic_cast<TaxForm_NU_Tax_tab2 *>(*std::next(pages.begin())), nullptr);
    EXPECT_NE(dynamic_cast<TaxForm_NU_Tax_tab3 *>(pages.back()), nullptr);
    int number = 0;
    for (BaseTaxPage *page : pages) {
        EXPECT_EQ(page->getPageNumber(), ++number);
        delete page;
    }
}

TEST(NunavutPages, nu428_pages_open_their_worksheets)
{
    TaxData_NU_Tax nu428;
    TaxForm_NU_Tax_tab1 page1(1, &nu428, nullptr);
    TaxForm_NU_Tax_tab2 page2(2, &nu428, nullptr);
    TaxForm_NU_Tax_tab3 page3(3, &nu428, nullptr);
    struct Case
    {
        BaseTaxPage *page;
        int line;
        bool single;
        int appended;
    };
    const Case cases[] = {{&page1, 58080, true, 0},
        {&page1, 58200, false, 3},
        {&page1, 58400, false, 0},
        {&page2, 58440, true, 0},
        {&page2, 58600, true, 0},
        {&page2, 58400, false, 3},
        {&page2, 58480, false, 3},
        {&page2, 58080, false, 0},
        {&page3, 58440, false, 0}};
    for (const Case &c : cases) {
        const SheetAnswer answer = askFor(*c.page, c.line);
        EXPECT_EQ(answer.single, c.single) << c.line;
        EXPECT_EQ(answer.appended, c.appended) << c.line;
    }
    // Each worksheet line's box carries its line, which the framework asks the page for.
    const std::pair<BaseTaxPage *, const char *> boxes[] = {{&page1, "fld_age_amount"},
        {&page1, "fld_infirmdep_amount"},
        {&page2, "fld_caregiver"},
        {&page2, "fld_disability"},
        {&page2, "fld_disability_transfer"},
        {&page2, "fld_5860"}};
    const int lines[] = {58080, 58200, 58400, 58440, 58480, 58600};
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        auto *box = boxes[i].first->findChild<DoubleLineEdit *>(boxes[i].second);
        ASSERT_NE(box, nullptr) << boxes[i].second;
        EXPECT_EQ(box->lineNumber(), lines[i]) << boxes[i].second;
    }
}

TEST(NunavutPages, nu428_page_2_claims_the_disability_amount_on_its_worksheet)
{
    TaxData_NU_Tax nu428;
    TaxForm_NU_Tax_tab2 page(2, &nu428, nullptr);
    page.syncData();
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_nonref_rate")->m_nDecimals, 4);
    auto *claim = page.findChild<StyledCheckBox *>("fld_5844_fld_ws5844_claim");
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->focusPolicy(), Qt::StrongFocus);
    QTest::mouseClick(claim, Qt::LeftButton);
    EXPECT_TRUE(nu428.fld_5844.IsClaimed());
}

TEST(NunavutPages, nu428_page_1_takes_the_young_children_count_only_over_its_overwrite_box)
{
    TaxData_NU_Tax nu428;
    nu428.fld_YoungChild_Num_overwrite.value = 1;
    TaxForm_NU_Tax_tab1 page(1, &nu428, nullptr);
    page.syncData();
    auto *count = page.findChild<DoubleLineEdit *>("fld_YoungChild_Num");
    auto *overwrite = page.findChild<StyledCheckBox *>("fld_YoungChild_Num_overwrite");
    ASSERT_NE(count, nullptr);
    ASSERT_NE(overwrite, nullptr);
    // A stored tick opens the count as the page loads.
    EXPECT_FALSE(count->isReadOnly());
    QTest::mouseClick(overwrite, Qt::LeftButton);
    EXPECT_FALSE(nu428.fld_YoungChild_Num_overwrite.IsChecked());
    EXPECT_TRUE(count->isReadOnly());
}

TEST(NunavutPages, nu428_page_3_keeps_the_chart_of_five_children)
{
    TaxData_NU_Tax nu428;
    TaxForm_NU_Tax_tab3 page(3, &nu428, nullptr);
    page.syncData();
    for (int row = 1; row <= 5; ++row) {
        const QString n = QString::number(row);
        ASSERT_NE(page.findChild<StringLineEdit *>("fld_child_name_" + n), nullptr) << row;
        EXPECT_EQ(page.findChild<StringLineEdit *>("fld_relation_" + n)->maxLength(), 40);
        EXPECT_TRUE(
            keepsANumberTypedInGroups(page.findChild<StringLineEdit *>("fld_child_SIN_" + n)));
    }
}

TEST(NunavutPages, a_page_on_a_form_of_another_class_binds_nothing)
{
    TaxData_T1New t1;
    TaxForm_NU_Tax_tab1 page(1, &t1, nullptr);
    page.syncData();
    EXPECT_TRUE(page.bindings().empty());
    EXPECT_EQ(askFor(page, 58200).appended, 0);
}

TEST(NunavutPages, schedule_11_speaks_of_2023)
{
    TaxData_NU_Sch11 s11;
    TaxForm_NU_Sch11_tab1 page(1, &s11, nullptr);
    QStringList texts;
    for (const QLabel *label : page.findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(
        QStringLiteral("Unused Nunavut tuition and education amounts claimed for 2023:")));
    EXPECT_TRUE(texts.contains(
        QStringLiteral("Nunavut tuition and education amounts claimed by the student for 2023")));
    // The 2023 federal Schedule 11 carries the year's tuition amount on line 9.
    EXPECT_TRUE(
        texts.contains(QStringLiteral("Enter the amount from line 9 of your federal Schedule 11")));
}
