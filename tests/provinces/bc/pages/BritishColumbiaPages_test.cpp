// The British Columbia form pages on their real data objects: what their own code adds to the
// binding by name (worksheets by line, forward links to the forms that feed BC479, keyless fields,
// decimals, certificate masks) and the count of what each page binds.

#include "CTaxData_BC_T1014.h"
#include "CTaxData_BC_T1014_1.h"
#include "CTaxData_T1231.h"
#include "DoubleLineEdit.h"
#include "PageHarness.h"
#include "PersonTyping.h"
#include "PpgWizardPage.h"
#include "ProvincialPageChecks.h"
#include "StringLineEdit.h"
#include "TaxData_BC_Credit.h"
#include "TaxData_BC_Sch11.h"
#include "TaxData_BC_Sch12.h"
#include "TaxData_BC_Sch2.h"
#include "TaxData_BC_Tax.h"
#include "TaxData_T1014_2.h"
#include "TaxData_T1356.h"
#include "TaxForm_BC_Credit_tab1.h"
#include "TaxForm_BC_Credit_tab2.h"
#include "TaxForm_BC_Credit_tab3.h"
#include "TaxForm_BC_T1014_1_tab1.h"
#include "TaxForm_BC_T1014_tab2.h"
#include "TaxForm_BC_Tax_tab1.h"
#include "TaxForm_BC_Tax_tab2.h"
#include "TaxForm_BC_Tax_tab3.h"
#include "TaxForm_T1231_tab1.h"
#include "WSInfirmDepAmt_Dep.h"
#include "WSInfirmDepAmt_SpouseDep.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>

namespace {

// The forward links are the page's own business; the test reads them.
template <class Page>
class Open : public Page
{
public:
    using Page::m_mapForwardInfo;
    using Page::Page;
};

template <class W>
W *child(QWidget &page, const char *name)
{
    W *widget = page.findChild<W *>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// What the note at the foot of a page says, or nothing while it is hidden.
std::string noteOf(const QWidget &page)
{
    const auto *note = page.findChild<QLabel *>(QStringLiteral("lbl_typed_claim_note"));
    return note && note->isVisible() ? note->text().toStdString() : std::string();
}

} // namespace

TEST(BritishColumbiaPages, every_form_builds_its_pages_and_binds_every_widget)
{
    TaxData_BC_Tax bc428;
    TaxData_BC_Credit bc479;
    TaxData_BC_Sch2 s2;
    TaxData_BC_Sch11 s11;
    TaxData_BC_Sch12 s12;
    CTaxData_BC_T1014 t1014;
    CTaxData_BC_T1014_1 t1014_1;
    TaxData_T1014_2 t1014_2;
    CTaxData_T1231 t1231;
    TaxData_T1356 t1356;
    struct Case
    {
        CTaxData_Form *form;
        std::vector<std::size_t> bound;
        std::vector<std::size_t> shownOnly;
    };
    // Shown only: the greyed copies, and every line a form's calculation sets where its page
    // shows it disabled. T1356 keeps its calculated lines read-only in the entry pair.
    const Case cases[] = {{&bc428, {30, 30, 37}, {3, 1, 3}},
        {&bc479, {25, 20, 21}, {7, 3, 2}},
        {&s2, {16}, {9}},
        {&s11, {19}, {17}},
        {&s12, {129}, {3}},
        {&t1014, {10, 10}, {6, 8}},
        {&t1014_1, {26}, {18}},
        {&t1014_2, {24}, {17}},
        {&t1231, {18}, {11}},
        {&t1356, {35}, {0}}};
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

TEST(BritishColumbiaPages, a_page_on_a_form_of_another_class_binds_nothing)
{
    TaxData_BC_Credit bc479;
    TaxForm_BC_Tax_tab1 page(1, &bc479, nullptr);
    page.syncData();
    EXPECT_TRUE(page.bindings().empty());
    TaxData_BC_Tax bc428;
    TaxForm_BC_Credit_tab2 credits(2, &bc428, nullptr);
    credits.syncData();
    EXPECT_TRUE(credits.bindings().empty());
    QString title;
    EXPECT_EQ(page.getWorksheetEditDlg(58080, 0, title), nullptr);
}

TEST(BritishColumbiaPages, bc428_pages_open_their_worksheets)
{
    TaxData_BC_Tax bc428;
    TaxForm_BC_Tax_tab1 page1(1, &bc428, nullptr);
    TaxForm_BC_Tax_tab2 page2(2, &bc428, nullptr);
    struct Case
    {
        BaseTaxPage *page;
        int line;
        bool single;
        int appended;
        const char *title;
    };
    const Case cases[] = {{&page1, 58080, true, 0, "BC Age Amount Details"},
        {&page1, 58330, true, 0, "BC Adoption Amount Worksheet"},
        {&page1, 58175, false, 4, "kept"},
        {&page1, 58040, false, 0, "kept"},
        {&page2, 58440, true, 0, "kept"},
        {&page2, 58600, true, 0, "kept"},
        {&page2, 58480, false, 5, "kept"},
        {&page2, 58969, false, 0, "kept"}};
    for (const Case &c : cases) {
        const SheetAnswer answer = askFor(*c.page, c.line);
        EXPECT_EQ(answer.single, c.single) << c.line;
        EXPECT_EQ(answer.appended, c.appended) << c.line;
        EXPECT_EQ(answer.title, QString::fromUtf8(c.title)) << c.line;
        EXPECT_EQ(answer.listTitle, QStringLiteral("kept")) << c.line;
    }
}

TEST(BritishColumbiaPages, caregiver_list_is_the_spouse_sheet_then_three_dependants_each_time)
{
    TaxData_BC_Tax bc428;
    TaxForm_BC_Tax_tab1 page(1, &bc428, nullptr);
    std::list<PpgWizardPage *> sheets;
    QString title;
    EXPECT_EQ(page.getWorksheetEditDlg(58175, 0, title, sheets), 4);
    EXPECT_EQ(page.getWorksheetEditDlg(58175, 0, title, sheets), 8);
    int i = 0;
    for (PpgWizardPage *sheet : sheets) {
        const bool spouse = i % 4 == 0;
        EXPECT_EQ(dynamic_cast<WSInfirmDepAmt_SpouseDep *>(sheet) != nullptr, spouse) << i;
        EXPECT_EQ(dynamic_cast<WSInfirmDepAmt_Dep *>(sheet) != nullptr, !spouse) << i;
        delete sheet;
        ++i;
    }
}

TEST(BritishColumbiaPages, bc428_rates_show_four_decimals_and_keyless_lines_show_their_amounts)
{
    TaxData_BC_Tax bc428;
    bc428.fld_rate = 0.077;
    bc428.fld_nonref_rate = 0.0506;
    bc428.m_taxReductionRate = 0.0356;
    bc428.m_spouseAmountBase = 11285.0;
    TaxForm_BC_Tax_tab1 page1(1, &bc428, nullptr);
    TaxForm_BC_Tax_tab2 page2(2, &bc428, nullptr);
    TaxForm_BC_Tax_tab3 page3(3, &bc428, nullptr);
    for (BaseTaxPage *page : {static_cast<BaseTaxPage *>(&page1),
             static_cast<BaseTaxPage *>(&page2),
             static_cast<BaseTaxPage *>(&page3)})
        page->syncData();
    EXPECT_EQ(child<DoubleLineEdit>(page1, "fld_rate")->text(), QStringLiteral("0.0770"));
    EXPECT_EQ(child<DoubleLineEdit>(page2, "fld_nonref_rate")->text(), QStringLiteral("0.0506"));
    EXPECT_EQ(child<DoubleLineEdit>(page3, "fld_app_rate")->text(), QStringLiteral("0.0356"));
    EXPECT_EQ(child<DoubleLineEdit>(page1, "fld_11_a")->text(), QStringLiteral("11285.00"));
    EXPECT_EQ(child<DoubleLineEdit>(page1, "fld_base_amount")->m_nDecimals, 2);
    EXPECT_EQ(child<DoubleLineEdit>(page1, "fld_adoption")->toolTip(),
        QStringLiteral("Please enter adoption expenses from line 31300 of the return."));
}

TEST(BritishColumbiaPages, disability_claim_box_writes_the_worksheet_flag)
{
    TaxData_BC_Tax bc428;
    TaxForm_BC_Tax_tab2 page(2, &bc428, nullptr);
    page.syncData();
    auto *claim = child<QCheckBox>(page, "fld_5844_fld_ws5844_claim");
    EXPECT_EQ(claim->focusPolicy(), Qt::StrongFocus);
    claim->click();
    EXPECT_TRUE(bc428.fld_5844.fld_ws5844_claim.IsChecked());
}

TEST(BritishColumbiaPages, bc479_lines_set_by_other_forms_take_no_typing_and_link_to_them)
{
    TaxData_BC_Credit bc479;
    Open<TaxForm_BC_Credit_tab1> page1(1, &bc479, nullptr);
    Open<TaxForm_BC_Credit_tab2> page2(2, &bc479, nullptr);
    page1.syncData();
    page2.syncData();
    struct Case
    {
        BaseTaxPage *page;
        std::map<int, STRUCT_FORWARD_FORM_INFO_TYPE> *links;
        const char *key;
        int line;
        ENUMTYPE_FORM form;
    };
    const Case cases[] = {{&page1, &page1.m_mapForwardInfo, "fld_6048", 60480, Form::BC_S12},
        {&page2, &page2.m_mapForwardInfo, "fld_60545", 60545, Form::T1356},
        {&page2, &page2.m_mapForwardInfo, "fld_60546", 60546, Form::T1356},
        {&page2, &page2.m_mapForwardInfo, "fld_6055", 60550, Form::T1014},
        {&page2, &page2.m_mapForwardInfo, "fld_6056", 60560, Form::T1014_1},
        {&page2, &page2.m_mapForwardInfo, "fld_60570", 60570, Form::T1014_2}};
    for (const Case &c : cases) {
        auto *editor = child<DoubleLineEdit>(*c.page, c.key);
        EXPECT_TRUE(editor->isReadOnly()) << c.key;
        EXPECT_EQ(editor->lineNumber(), c.line) << c.key;
        const auto link = c.links->find(c.line);
        ASSERT_NE(link, c.links->end()) << c.key;
        EXPECT_EQ(link->second.m_nFormId, c.form) << c.key;
        EXPECT_EQ(editor->toolTip(), c.page->getTooltip(c.line)) << c.key;
        // Typing reaches neither the box nor its field.
        editor->setFocus();
        QTest::keyClicks(editor, "500");
        QTest::keyClick(editor, Qt::Key_Return);
        const auto *field = dynamic_cast<CFloatField *>(bc479.FindField(c.key));
        ASSERT_NE(field, nullptr) << c.key;
        EXPECT_EQ(field->value, 0.0) << c.key;
    }
    EXPECT_EQ(page1.m_mapForwardInfo.size(), 1u);
    EXPECT_EQ(page2.m_mapForwardInfo.size(), 5u);
    // The line the user does type on page 1 stays an entry.
    EXPECT_FALSE(child<DoubleLineEdit>(page1, "fld_t1_236_after_F5230")->isReadOnly());
}

// The spouse's column of lines 2 and 4 is what the T1 holds of the spouse: typing there would be
// dropped by the next calculation, so the box takes none and says where the amount comes from.
TEST(BritishColumbiaPages, bc479_spouse_repayments_and_benefits_say_where_they_come_from)
{
    TaxData_BC_Credit bc479;
    bc479.m_bHasSpouse = true;
    bc479.fld_spouse_t1_213 = 300.0;
    TaxForm_BC_Credit_tab1 page(1, &bc479, nullptr);
    page.syncData();
    for (const char *key : {"fld_spouse_t1_213", "fld_spouse_UCCB"}) {
        auto *box = child<DoubleLineEdit>(page, key);
        EXPECT_FALSE(takesTyping(box)) << key;
        EXPECT_TRUE(box->toolTip().contains("Spouse Information on the Identification page"))
            << key << " " << box->toolTip().toStdString();
    }
    auto *repayment = child<DoubleLineEdit>(page, "fld_spouse_t1_213");
    typeAsPerson(repayment, "500");
    EXPECT_EQ(bc479.fld_spouse_t1_213.value, 300.0);
    EXPECT_EQ(repayment->text(), QStringLiteral("300.00"));
}

TEST(BritishColumbiaPages, certificate_numbers_take_nine_digits_and_months_show_whole_numbers)
{
    TaxData_BC_Credit bc479;
    bc479.fld_RentMonth_1 = 7.0;
    bc479.fld_60575 = 7.0;
    TaxForm_BC_Credit_tab2 page2(2, &bc479, nullptr);
    TaxForm_BC_Credit_tab3 page3(3, &bc479, nullptr);
    page2.syncData();
    page3.syncData();
    for (const char *key : {"fld_60491", "fld_60496"}) {
        auto *number = child<StringLineEdit>(page2, key);
        EXPECT_EQ(number->inputMask(), QStringLiteral("000000000")) << key;
        EXPECT_EQ(number->maxLength(), 9) << key;
    }
    // Letters and separators never enter the number, so they cannot reach the barcode.
    auto *number = child<StringLineEdit>(page2, "fld_60491");
    number->setCursorPosition(0);
    QTest::keyClicks(number, "12a-45678901");
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(bc479.fld_60491.value.toQString(), QStringLiteral("124567890"));
    for (const char *key : {"fld_RentMonth_1", "fld_RentMonth_2", "fld_RentMonth_3", "fld_60575"})
        EXPECT_EQ(child<DoubleLineEdit>(page3, key)->m_nDecimals, 0) << key;
    EXPECT_EQ(child<DoubleLineEdit>(page3, "fld_RentMonth_1")->text(), QStringLiteral("7"));
    EXPECT_EQ(child<DoubleLineEdit>(page3, "fld_RentAmt_1")->m_nDecimals, 2);
}

TEST(BritishColumbiaPages, texts_the_pages_were_given_read_as_the_forms_say)
{
    TaxData_BC_Tax bc428;
    TaxData_BC_Credit bc479;
    CTaxData_T1231 t1231;
    TaxForm_BC_Tax_tab2 tax2(2, &bc428, nullptr);
    TaxForm_BC_Credit_tab2 credit2(2, &bc479, nullptr);
    TaxForm_T1231_tab1 mining(1, &t1231, nullptr);
    QStringList texts;
    for (QWidget *page : {static_cast<QWidget *>(&tax2),
             static_cast<QWidget *>(&credit2),
             static_cast<QWidget *>(&mining)}) {
        for (const QLabel *label : page->findChildren<QLabel *>())
            texts << label->text();
        for (const QAbstractButton *button : page->findChildren<QAbstractButton *>())
            texts << button->text();
    }
    EXPECT_TRUE(texts.contains(QStringLiteral(
        "Enter the credit you are claiming for 2023 (cannot be more than line 8).")));
    EXPECT_TRUE(
        texts.contains(QStringLiteral("(Claim $8,986, or if you were under 18 years of age,")));
    EXPECT_TRUE(texts.contains(QStringLiteral("use worksheet BC428)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Add lines 17, 18 and 20. (maximum $120,000)")));
}

TEST(BritishColumbiaPages, a_typed_claim_the_calculation_sets_aside_is_said_with_the_amount_used)
{
    // T1014 line 9: the grant counts only in Part 3, whose box is off.
    PageHarness<TaxForm_BC_T1014_tab2, CTaxData_BC_T1014> t1014(2);
    typeAsPerson(t1014.amount("fld_grant"), QStringLiteral("1000"));
    t1014.recalculate([](CTaxData_BC_T1014 &form) { form.Calculate01(); });
    EXPECT_EQ(noteOf(t1014.page),
        "Line 9: 0.00 used, not 1,000.00 typed: line 9 counts only while the Part 3 box is "
        "ticked.");

    // T1014-1 line 20: the salary counts only for the enhanced credit, whose box is off.
    PageHarness<TaxForm_BC_T1014_1_tab1, CTaxData_BC_T1014_1> t1014_1;
    typeAsPerson(t1014_1.amount("fld_part4_salary_col2"),
        QStringLiteral("10000"),
        Entry::ClickEnd,
        Leave::Return);
    t1014_1.recalculate([](CTaxData_BC_T1014_1 &form) { form.Calculate01(); });
    EXPECT_EQ(noteOf(t1014_1.page),
        "Line 20: 0.00 used, not 10,000.00 typed: line 20 counts only while the enhanced tax "
        "credit box of Part 4 is ticked.");

    // T1231 line 9 takes typing over its overwrite box only, and then at most line 8: 20 % of
    // 10,000 is 2,000 on line 6, and a British Columbia tax of 1,500 makes line 8 1,500.
    PageHarness<TaxForm_T1231_tab1, CTaxData_T1231> t1231;
    EXPECT_FALSE(takesTyping(t1231.amount("fld_9")));
    t1231.check("fld_9_overwrite")->click();
    ASSERT_TRUE(takesTyping(t1231.amount("fld_9")));
    typeAsPerson(t1231.amount("fld_1"), QStringLiteral("10000"));
    typeAsPerson(t1231.amount("fld_9"), QStringLiteral("1800"), Entry::Tab);
    t1231.recalculate([](CTaxData_T1231 &form) {
        form.fld_7 = 1500.0; // BC428, as the manager sets it
        form.Calculate01();
    });
    EXPECT_DOUBLE_EQ(t1231.form.fld_8.value, 1500.0);
    EXPECT_EQ(noteOf(t1231.page),
        "Line 9: 1,500.00 used, not 1,800.00 typed: the claim is at most line 8 and not below "
        "zero.");
    t1231.check("fld_9_overwrite")->click();
    EXPECT_FALSE(takesTyping(t1231.amount("fld_9")));
}
