// The Nova Scotia form pages on their real data objects: what their own code adds to the binding
// by name (worksheets by line, decimals, the claim flag of the disability worksheet, the links to
// T225 and T224), the entry and display editors each page holds, and the order getUIPages builds
// them in.

#include "DoubleLineEdit.h"
#include "FormRecord.h"
#include "PageHarness.h"
#include "PersonTyping.h"
#include "PpgWizardPage.h"
#include "ShownText.h"
#include "TaxData_NS_Credit.h"
#include "TaxData_NS_Sch11.h"
#include "TaxData_NS_Sch2.h"
#include "TaxData_NS_Tax.h"
#include "TaxData_T1285New.h"
#include "TaxForm_NS_Credit_tab1.h"
#include "TaxForm_NS_Sch11_tab1.h"
#include "TaxForm_NS_Sch2_tab1.h"
#include "TaxForm_NS_Tax_tab1.h"
#include "TaxForm_NS_Tax_tab2.h"
#include "TaxForm_NS_Tax_tab3.h"
#include "TaxForm_NS_Tax_tab4.h"
#include "TaxForm_T1285New_tab1.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <list>
#include <memory>

namespace {

struct SheetAnswer
{
    bool single = false;
    int appended = 0;
};

// The single-page and the list answers of a page for one worksheet line: whether a page came back,
// and how many the list grew by from two held pages.
SheetAnswer askFor(BaseTaxPage &page, int line)
{
    QString title = QStringLiteral("kept");
    std::unique_ptr<PpgWizardPage> single(page.getWorksheetEditDlg(line, 0, title));
    std::list<PpgWizardPage *> sheets {nullptr, nullptr};
    const int count = page.getWorksheetEditDlg(line, 0, title, sheets);
    sheets.remove(nullptr);
    for (PpgWizardPage *sheet : sheets)
        delete sheet;
    EXPECT_EQ(title, QStringLiteral("kept"));
    return {single != nullptr, count - 2};
}

struct EditorCounts
{
    int entry = 0;
    int readOnly = 0;
    int display = 0;
    int checks = 0;
};

EditorCounts countEditors(const QWidget &page)
{
    EditorCounts counts;
    for (const DoubleLineEdit *editor : page.findChildren<DoubleLineEdit *>()) {
        if (!editor->isEnabled())
            ++counts.display;
        else if (editor->isReadOnly())
            ++counts.readOnly;
        else
            ++counts.entry;
    }
    counts.checks = page.findChildren<QCheckBox *>().size();
    return counts;
}

// Page 4 with its forward links in view.
class LinkedPage4 : public TaxForm_NS_Tax_tab4
{
public:
    using TaxForm_NS_Tax_tab4::m_mapForwardInfo;
    using TaxForm_NS_Tax_tab4::TaxForm_NS_Tax_tab4;
};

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

} // namespace

TEST(NovaScotiaPages, ns428_pages_open_each_worksheet_through_one_overload_only)
{
    TaxData_NS_Tax ns428;
    TaxForm_NS_Tax_tab1 page1(1, &ns428, nullptr);
    TaxForm_NS_Tax_tab2 page2(2, &ns428, nullptr);
    struct Case
    {
        BaseTaxPage *page;
        int line;
        bool single;
        int appended;
    };
    const Case cases[] = {{&page1, 58080, true, 0},
        {&page1, 58440, true, 0},
        {&page1, 58200, false, 3},
        {&page1, 58400, false, 3},
        {&page1, 58480, false, 3},
        {&page1, 58120, false, 0},
        {&page1, 58160, false, 0},
        {&page2, 58600, true, 0},
        {&page2, 58729, false, 0},
        {&page2, 61520, false, 0}};
    for (const Case &c : cases) {
        const SheetAnswer answer = askFor(*c.page, c.line);
        EXPECT_EQ(answer.single, c.single) << c.line;
        EXPECT_EQ(answer.appended, c.appended) << c.line;
    }
}

TEST(NovaScotiaPages, each_page_holds_its_entries_and_its_results)
{
    TaxData_NS_Tax ns428;
    TaxForm_NS_Tax_tab2 page2(2, &ns428, nullptr);
    TaxForm_NS_Tax_tab3 page3(3, &ns428, nullptr);
    TaxData_NS_Sch11 s11;
    TaxForm_NS_Sch11_tab1 schedule11(1, &s11, nullptr);
    TaxData_T1285New t1285;
    TaxForm_T1285New_tab1 equity(1, &t1285, nullptr);
    // Columns D and F of each child are worked out, the credit lines shown.
    TaxData_NS_Credit ns479;
    TaxForm_NS_Credit_tab1 credits(1, &ns479, nullptr);
    const struct
    {
        const char *name;
        QWidget *page;
        EditorCounts expected;
    } cases[] = {{"NS428 page 2", &page2, {0, 37, 3, 0}},
        {"NS428 page 3", &page3, {3, 29, 2, 5}},
        {"NS(S11)", &schedule11, {2, 0, 23, 0}},
        {"T1285", &equity, {5, 0, 10, 0}},
        {"NS479", &credits, {18, 12, 4, 1}}};
    for (const auto &c : cases) {
        const EditorCounts counts = countEditors(*c.page);
        EXPECT_EQ(counts.entry, c.expected.entry) << c.name;
        EXPECT_EQ(counts.readOnly, c.expected.readOnly) << c.name;
        EXPECT_EQ(counts.display, c.expected.display) << c.name;
        EXPECT_EQ(counts.checks, c.expected.checks) << c.name;
    }
}

// The box shows the person's answer whoever claims; the note says when the claim went to the
// spouse, and only to the one whose box asks for it.
TEST(NovaScotiaPages, page_3_says_when_the_spouse_claims_the_reduction_the_box_asks_for)
{
    const struct
    {
        bool ticked, leftToSpouse, shown;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const auto &c : cases) {
        TaxData_NS_Tax ns428;
        ns428.fld_bClaimLowIncCredit.value = c.ticked ? 1 : 0;
        ns428.m_bReductionLeftToSpouse = c.leftToSpouse;
        TaxForm_NS_Tax_tab3 page(3, &ns428, nullptr);
        page.syncData();
        auto *box = page.findChild<QCheckBox *>("fld_bClaimLowIncCredit");
        auto *note = page.findChild<QLabel *>("lblSpouseClaims");
        ASSERT_NE(box, nullptr);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(box->isChecked(), c.ticked) << (&c - cases);
        EXPECT_EQ(!note->isHidden(), c.shown) << (&c - cases);
    }
}

TEST(NovaScotiaPages, ns428_page_1_binds_the_disability_claim_and_shows_rate_and_months)
{
    TaxData_NS_Tax ns428;
    ns428.fld_rate = 0.0879;
    ns428.fld_YoungChild_Amount = 700.0;
    TaxForm_NS_Tax_tab1 page(1, &ns428, nullptr);
    page.syncData();
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_rate")->m_nDecimals, 5);
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_YoungChild_Months")->m_nDecimals, 0);
    auto *claim = page.findChild<QCheckBox *>("fld_5844_fld_ws5844_claim");
    ASSERT_NE(claim, nullptr);
    claim->setChecked(true);
    EXPECT_TRUE(ns428.fld_5844.fld_ws5844_claim.IsChecked());

    // The overwrite box is stored and changes no amount.
    auto *overwrite = page.findChild<QCheckBox *>("fld_YoungChild_Months_overwrite");
    ASSERT_NE(overwrite, nullptr);
    overwrite->setChecked(true);
    EXPECT_TRUE(ns428.fld_YoungChild_Months_overwrite.IsChecked());
    EXPECT_EQ(ns428.fld_YoungChild_Amount.value, 700.0);
    EXPECT_EQ(ns428.fld_YoungChild_Months.value, 0.0);
}

TEST(NovaScotiaPages, ns428_pages_2_to_4_show_counts_and_rates_and_link_to_t225_and_t224)
{
    TaxData_NS_Tax ns428;
    TaxForm_NS_Tax_tab2 page2(2, &ns428, nullptr);
    page2.syncData();
    EXPECT_EQ(page2.findChild<DoubleLineEdit *>("fld_nonref_rate")->m_nDecimals, 4);
    TaxForm_NS_Tax_tab3 page3(3, &ns428, nullptr);
    page3.syncData();
    EXPECT_EQ(page3.findChild<DoubleLineEdit *>("fld_6099")->m_nDecimals, 0);

    LinkedPage4 page4(4, &ns428, nullptr);
    page4.syncData();
    const std::pair<const char *, int> links[]
        = {{"fld_T225Credit", Form::T225}, {"fld_T224Credit", Form::T224}};
    for (const auto &[name, form] : links) {
        auto *editor = page4.findChild<DoubleLineEdit *>(name);
        ASSERT_NE(editor, nullptr) << name;
        EXPECT_FALSE(editor->toolTip().isEmpty()) << name;
        const auto link = page4.m_mapForwardInfo.find(editor->lineNumber());
        ASSERT_NE(link, page4.m_mapForwardInfo.end()) << name;
        EXPECT_EQ(link->second.m_nFormId, form) << name;
        EXPECT_EQ(link->second.m_nFlag2, 1) << name;
    }
    for (const char *name : {"fld_month_1", "fld_month_6", "fld_month_total"})
        EXPECT_EQ(page4.findChild<DoubleLineEdit *>(name)->m_nDecimals, 0) << name;
    TaxData_NS_Sch11 s11;
    TaxForm_NS_Sch11_tab1 schedule11(1, &s11, nullptr);
    schedule11.syncData();
    for (const char *name : {"fld_ColB_Edu_Month", "fld_ColC_Edu_Month"})
        EXPECT_EQ(schedule11.findChild<DoubleLineEdit *>(name)->m_nDecimals, 0) << name;

    // The sync button has no action: the form is the same record after a press.
    ns428.fld_month_1 = 5.0;
    const QByteArray before = writeFormRecord(ns428, FileVersion::Current);
    auto *sync = page4.findChild<QPushButton *>("btnCOPY_DEP_INFO");
    ASSERT_NE(sync, nullptr);
    sync->click();
    EXPECT_EQ(writeFormRecord(ns428, FileVersion::Current), before);
}

// NS428 page 3 typed in page order with Tab: the political contributions, Tab past the credit it
// gives and past the farming check box, then the food bank donations. The boxes the calculation
// fills are no Tab stops, so the second amount lands in its own box.
TEST(NovaScotiaPages, ns428_page_3_typed_in_page_order_with_tab_keeps_each_amount)
{
    TaxData_NS_Tax ns428;
    TaxForm_NS_Tax_tab3 page(3, &ns428, nullptr);
    page.resize(735, 900);
    page.syncData();
    auto *contributions = page.findChild<DoubleLineEdit *>("fld_Pol_Contribution");
    ASSERT_NE(contributions, nullptr);
    enterBox(contributions, Entry::ClickMiddle);
    typeKeys(QStringLiteral("400"));
    leaveBox(Leave::Tab);
    EXPECT_EQ(
        QApplication::focusWidget(), page.findChild<QCheckBox *>("fld_bSpouseHasFarmingIncome"));
    leaveBox(Leave::Tab);
    typeKeys(QStringLiteral("100"));
    leaveBox(Leave::Tab);
    EXPECT_EQ(ns428.fld_Pol_Contribution.value, 400.0);
    EXPECT_EQ(ns428.fld_6098.value, 100.0);

    // The count of children takes typing, and a Tab stop, once its overwrite box is ticked by a
    // click.
    auto *overwrite = page.findChild<QCheckBox *>("fld_6099_overwrite");
    ASSERT_NE(overwrite, nullptr);
    enterBox(overwrite, Entry::ClickMiddle);
    ASSERT_TRUE(overwrite->isChecked());
    leaveBox(Leave::Tab);
    typeKeys(QStringLiteral("2"));
    leaveBox(Leave::Tab);
    EXPECT_EQ(ns428.fld_6099.value, 2.0);
}

// Line 58229 counts the chart's months: it takes no typing and no Tab stop until the person ticks
// its overwrite box with a click; then the count typed into it stays the person's.
TEST(NovaScotiaPages, line_58229_takes_typing_only_over_its_overwrite_box)
{
    TaxData_NS_Tax ns428;
    ns428.fld_month_1 = 5.0;
    ns428.fld_YoungChild_Months = 5.0;
    TaxForm_NS_Tax_tab1 page(1, &ns428, nullptr);
    page.resize(900, 1400);
    page.syncData();
    auto *months = page.findChild<DoubleLineEdit *>("fld_YoungChild_Months");
    auto *overwrite = page.findChild<QCheckBox *>("fld_YoungChild_Months_overwrite");
    ASSERT_NE(months, nullptr);
    ASSERT_NE(overwrite, nullptr);
    EXPECT_TRUE(months->isReadOnly());
    EXPECT_NE(months->focusPolicy() & Qt::TabFocus, Qt::TabFocus);

    enterBox(overwrite, Entry::ClickMiddle);
    ASSERT_TRUE(overwrite->isChecked());
    EXPECT_TRUE(ns428.fld_YoungChild_Months_overwrite.IsChecked());
    EXPECT_FALSE(months->isReadOnly());
    EXPECT_EQ(months->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    EXPECT_EQ(typeAsPerson(months, QStringLiteral("4"), Entry::ClickMiddle, Leave::Tab),
        QStringLiteral("4"));
    EXPECT_EQ(ns428.fld_YoungChild_Months.value, 4.0);
}

// The person's own prison answer sits below the claim box: Tab comes to it from there, and a click
// ticks it.
TEST(NovaScotiaPages, page_3_asks_the_persons_prison_question_after_the_claim_box)
{
    TaxData_NS_Tax ns428;
    TaxForm_NS_Tax_tab3 page(3, &ns428, nullptr);
    page.resize(735, 900);
    page.syncData();
    auto *prison = page.findChild<QCheckBox *>("fld_inprison");
    ASSERT_NE(prison, nullptr);
    EXPECT_TRUE(tabsInAndTicks(page.findChild<QCheckBox *>("fld_bClaimLowIncCredit"), prison));
    EXPECT_TRUE(ns428.fld_inprison.IsChecked());
}

TEST(NovaScotiaPages, every_form_builds_its_pages_in_order)
{
    TaxData_NS_Tax ns428;
    std::list<BaseTaxPage *> pages;
    ASSERT_EQ(ns428.getUIPages(pages, nullptr), 1);
    ASSERT_EQ(pages.size(), 4u);
    auto at = pages.begin();
    EXPECT_NE(dynamic_cast<TaxForm_NS_Tax_tab1 *>(*at++), nullptr);
    EXPECT_NE(dynamic_cast<TaxForm_NS_Tax_tab2 *>(*at++), nullptr);
    EXPECT_NE(dynamic_cast<TaxForm_NS_Tax_tab3 *>(*at++), nullptr);
    EXPECT_NE(dynamic_cast<TaxForm_NS_Tax_tab4 *>(*at++), nullptr);
    for (BaseTaxPage *page : pages)
        delete page;

    TaxData_NS_Credit ns479;
    expectOnePage<TaxForm_NS_Credit_tab1>(ns479);
    TaxData_NS_Sch2 s2;
    expectOnePage<TaxForm_NS_Sch2_tab1>(s2);
    TaxData_NS_Sch11 s11;
    expectOnePage<TaxForm_NS_Sch11_tab1>(s11);
    TaxData_T1285New t1285;
    expectOnePage<TaxForm_T1285New_tab1>(t1285);
}

TEST(NovaScotiaPages, texts_name_the_2023_threshold_and_line_8_of_ns428)
{
    TaxData_NS_Sch2 s2;
    TaxForm_NS_Sch2_tab1 schedule2(1, &s2, nullptr);
    EXPECT_TRUE(showsText(schedule2,
        QStringLiteral("Enter the amount from line 26000 of his or her return if it is $29,590 "
                       "or less. If the")));
    TaxData_NS_Sch11 s11;
    TaxForm_NS_Sch11_tab1 schedule11(1, &s11, nullptr);
    EXPECT_TRUE(showsText(schedule11,
        QStringLiteral("following calculation: amount from line 8 of your Form NS428 divided by "
                       "8.79%.")));
}

// NS(S2) line 1 typed over its overwrite box above the spouse's line 58080 (for a spouse of 65
// with a net income of 10,000: 4,141 + 1,465 = 5,606) is lowered to it, and the note says that a
// typed amount stands up to it, not only for a spouse who came to Canada in the year.
TEST(NovaScotiaPages, line_1_typed_above_the_worksheet_amount_says_a_typed_one_stands_up_to_it)
{
    PageHarness<TaxForm_NS_Sch2_tab1, TaxData_NS_Sch2> s2;
    s2.form.m_bCanClaimSch2 = true;
    s2.page.GetDataFromDoc();
    s2.page.resize(s2.page.sizeHint());
    s2.page.show();
    QApplication::setActiveWindow(&s2.page);
    s2.check("fld_overwrite_5902")->click();
    typeAsPerson(s2.amount("fld_1"), QStringLiteral("6000"), Entry::ClickMiddle, Leave::Tab);
    EXPECT_DOUBLE_EQ(s2.form.fld_1.value, 6000.0);
    s2.recalculate([](TaxData_NS_Sch2 &form) {
        form.m_dSpouseAgeAmount = 5606.0;
        form.m_bTypedAgeAmountStands = true;
        form.Calculate01();
    });
    EXPECT_DOUBLE_EQ(s2.form.fld_1.value, 5606.0);
    const auto *note = s2.page.findChild<QLabel *>(QStringLiteral("lbl_typed_claim_note"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().contains(
        QStringLiteral("5,606.00 used, not 6,000.00 typed: the return works out the spouse's age "
                       "amount; a typed one stands over the overwrite box, up to that amount")))
        << note->text().toStdString();
}

TEST(NovaScotiaPages, a_page_on_a_form_of_another_class_binds_nothing)
{
    TaxData_NS_Sch2 wrong;
    TaxForm_NS_Tax_tab1 page(1, &wrong, nullptr);
    page.syncData();
    EXPECT_TRUE(page.bindings().empty());
    EXPECT_EQ(askFor(page, 58400).appended, 0);
    TaxForm_NS_Tax_tab4 last(4, &wrong, nullptr);
    last.syncData();
    EXPECT_TRUE(last.bindings().empty());
}
