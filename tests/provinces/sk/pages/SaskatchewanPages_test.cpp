// The Saskatchewan form pages on their real data objects: what their own code adds to the binding
// by name (worksheets by line, the keyless spouse base amount, whole-number counts, lists filled
// before binding) and the chart of children that the sync button fills.

#include "CT1ComboBox.h"
#include "CTaxData_T1237.h"
#include "CTaxData_T1284.h"
#include "DependantInfoStruct.h"
#include "DoubleLineEdit.h"
#include "PageInput.h"
#include "PpgWizardPage.h"
#include "ProvincialPageChecks.h"
#include "StringLineEdit.h"
#include "TaxData_SK_Credit.h"
#include "TaxData_SK_RC360.h"
#include "TaxData_SK_Sch12.h"
#include "TaxData_SK_Tax.h"
#include "TaxData_T1279.h"
#include "TaxForm_SK_Credit_tab1.h"
#include "TaxForm_SK_RC360_tab1.h"
#include "TaxForm_SK_Sch12_tab1.h"
#include "TaxForm_SK_Tax_tab1.h"
#include "TaxForm_SK_Tax_tab2.h"
#include "TaxForm_SK_Tax_tab3.h"
#include "TaxForm_T1237_tab1.h"
#include "TaxForm_T1279_tab1.h"
#include "TaxForm_T1284_tab1.h"
#include "ValidationTexts.h"
#include "_OneDependantInfoStru.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <list>
#include <memory>

namespace {

// How many widgets a page binds, and how many of them edit their field.
struct Bound
{
    int widgets = 0;
    int editing = 0;
};

Bound boundOf(BaseTaxPage &page)
{
    page.syncData();
    Bound bound;
    for (const FieldBinder::Binding &binding : page.bindings()) {
        ++bound.widgets;
        if (!binding.display)
            ++bound.editing;
    }
    return bound;
}

void addChild(DependantInfoStruct &deps, const char *name, int relation, int birthYear)
{
    const int row = deps.GetSize();
    deps.AllocData(row + 1);
    _OneDependantInfoStru *child = deps.GetAt(row);
    child->setFirstName(CString(name));
    child->m_dob = QDate(birthYear, 4, 2);
    child->m_nRelationship = relation;
}

} // namespace

TEST(SaskatchewanPages, sk428_pages_open_each_worksheet_through_one_overload_only)
{
    TaxData_SK_Tax sk428;
    TaxForm_SK_Tax_tab1 page1(1, &sk428, nullptr);
    TaxForm_SK_Tax_tab2 page2(2, &sk428, nullptr);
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
        {&page1, 58160, false, 0},
        {&page2, 58440, true, 0},
        {&page2, 58400, false, 3},
        {&page2, 58480, false, 3},
        {&page2, 58360, false, 0}};
    for (const Case &c : cases) {
        const SheetAnswer answer = askFor(*c.page, c.line);
        EXPECT_EQ(answer.single, c.single) << c.line;
        EXPECT_EQ(answer.appended, c.appended) << c.line;
    }
}

TEST(SaskatchewanPages, each_page_binds_its_widgets_and_edits_only_its_entries)
{
    TaxData_SK_Tax sk428;
    TaxData_SK_RC360 rc360;
    TaxData_SK_Sch12 sch12;
    TaxData_T1279 t1279;
    TaxForm_SK_Tax_tab2 page2(2, &sk428, nullptr);
    TaxForm_SK_Tax_tab3 page3(3, &sk428, nullptr);
    TaxForm_SK_RC360_tab1 certificates(1, &rc360, nullptr);
    TaxForm_SK_Sch12_tab1 receipts(1, &sch12, nullptr);
    TaxForm_T1279_tab1 mineral(1, &t1279, nullptr);
    const struct
    {
        BaseTaxPage *page;
        Bound expected;
    } cases[] = {{&page2, {44, 41}},
        {&page3, {45, 43}},
        // RC360's maxima (column 2) follow from the program types chosen.
        {&certificates, {22, 7}},
        {&receipts, {128, 125}},
        {&mineral, {14, 13}}};
    for (const auto &c : cases) {
        const Bound bound = boundOf(*c.page);
        EXPECT_EQ(bound.widgets, c.expected.widgets) << c.page->objectName().toStdString();
        EXPECT_EQ(bound.editing, c.expected.editing) << c.page->objectName().toStdString();
    }
}

TEST(SaskatchewanPages, sk428_page_1_shows_the_spouse_base_amount_and_whole_children)
{
    TaxData_SK_Tax sk428;
    sk428.m_spouseAmountBase = 19428.0;
    sk428.fld_6370 = 2.0;
    TaxForm_SK_Tax_tab1 page(1, &sk428, nullptr);
    const Bound bound = boundOf(page);
    EXPECT_EQ(bound.widgets, 24);
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_6370")->m_nDecimals, 0);
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_rate")->m_nDecimals, 4);
    double shown = 0.0;
    ASSERT_TRUE(page.findChild<DoubleLineEdit *>("fld_spouseamt_a")->value(shown));
    EXPECT_DOUBLE_EQ(shown, 19428.0);
}

TEST(SaskatchewanPages, sk428_children_are_typed_only_over_their_overwrite_box)
{
    TaxData_SK_Tax sk428;
    TaxForm_SK_Tax_tab1 page(1, &sk428, nullptr);
    page.syncData();
    auto *count = page.findChild<DoubleLineEdit *>("fld_6370");
    auto *overwrite = page.findChild<QAbstractButton *>("fld_6370_overwrite");
    EXPECT_TRUE(count->isReadOnly());
    EXPECT_TRUE(page.findChild<DoubleLineEdit *>("fld_5822")->isReadOnly());

    overwrite->click();
    EXPECT_TRUE(sk428.fld_6370_overwrite.IsChecked());
    EXPECT_FALSE(count->isReadOnly());
    // The calculation clears the box for the spouse with the higher income: loading shows it so.
    sk428.fld_6370_overwrite.value = 0;
    page.GetDataFromDoc();
    EXPECT_TRUE(count->isReadOnly());
}

TEST(SaskatchewanPages, t1237_only_shows_what_the_calculation_writes)
{
    // The tax core sets lines 2, 3, 7, 8 and 17 too at every calculation: nothing is typed.
    CTaxData_T1237 t1237;
    TaxForm_T1237_tab1 page(1, &t1237, nullptr);
    const Bound bound = boundOf(page);
    EXPECT_EQ(bound.widgets, 28);
    EXPECT_EQ(bound.editing, 0);
    for (DoubleLineEdit *edit : page.findChildren<DoubleLineEdit *>())
        EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
}

TEST(SaskatchewanPages, lists_are_filled_before_binding_so_filling_writes_nothing)
{
    TaxData_SK_RC360 rc360;
    rc360.fld_5973 = 3;
    TaxForm_SK_RC360_tab1 certificates(1, &rc360, nullptr);
    certificates.syncData();
    EXPECT_EQ(rc360.fld_5970.value, 0);
    EXPECT_EQ(rc360.fld_5973.value, 3);
    EXPECT_EQ(certificates.findChild<CT1ComboBox *>("fld_5973")->currentIndex(), 3);
    EXPECT_EQ(certificates.findChild<CT1ComboBox *>("fld_5970")->count(), 5);

    DependantInfoStruct deps;
    addChild(deps, "Ava", 0, 2012);
    addChild(deps, "Ben", 1, 2015);
    TaxData_SK_Credit sk479;
    sk479.SetDepInfo(&deps);
    sk479.fld_children[1].index = 2;
    TaxForm_SK_Credit_tab1 page(1, &sk479, nullptr);
    page.syncData();
    auto *second = page.findChild<CT1ComboBox *>("fld_idx_child_2");
    EXPECT_EQ(second->count(), 3);
    EXPECT_EQ(second->currentIndex(), 2);
    EXPECT_EQ(sk479.fld_children[0].index.value, 0);
}

TEST(SaskatchewanPages, the_sync_button_fills_the_chart_from_the_children_and_keeps_sins)
{
    DependantInfoStruct deps;
    addChild(deps, "Ava", 0, 2012);
    addChild(deps, "Ben", 1, 2015);
    TaxData_SK_Tax sk428;
    sk428.SetDepInfo(&deps);
    sk428.fld_children[0].sin = CString("046454286");
    TaxForm_SK_Tax_tab3 page(3, &sk428, nullptr);
    page.syncData();
    QSignalSpy edited(&page, &BaseTaxPage::signalCalc);
    QTest::mouseClick(page.findChild<QPushButton *>("btnCOPY_DEP_INFO"), Qt::LeftButton);
    EXPECT_EQ(edited.count(), 1);
    EXPECT_EQ(sk428.fld_children[0].name.value.toQString(), QStringLiteral("Ava"));
    EXPECT_EQ(sk428.fld_children[1].birthDate.value, QDate(2015, 4, 2));
    EXPECT_EQ(sk428.fld_children[0].sin.value.toQString(), QStringLiteral("046454286"));
    EXPECT_EQ(page.findChild<StringLineEdit *>("fld_childname_2")->text(), QStringLiteral("Ben"));
}

TEST(SaskatchewanPages, sk428_builds_its_three_pages_in_order)
{
    TaxData_SK_Tax sk428;
    std::list<BaseTaxPage *> pages;
    ASSERT_EQ(sk428.getUIPages(pages, nullptr), 1);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(dynamic_cast<TaxForm_SK_Tax_tab1 *>(pages.front()), nullptr);
    EXPECT_NE(dynamic_cast<TaxForm_SK_Tax_tab3 *>(pages.back()), nullptr);
    for (BaseTaxPage *page : pages)
        delete page;
}

TEST(SaskatchewanPages, a_page_on_a_form_of_another_class_binds_nothing)
{
    TaxData_SK_Sch12 other;
    TaxForm_SK_Tax_tab1 page1(1, &other, nullptr);
    TaxForm_SK_Tax_tab3 page3(3, &other, nullptr);
    TaxForm_SK_Credit_tab1 credit(1, &other, nullptr);
    TaxForm_SK_RC360_tab1 certificates(1, &other, nullptr);
    for (BaseTaxPage *page :
        std::initializer_list<BaseTaxPage *> {&page1, &page3, &credit, &certificates}) {
        page->syncData();
        EXPECT_TRUE(page->bindings().empty()) << page->objectName().toStdString();
    }
    EXPECT_FALSE(askFor(page1, 58080).single);
    EXPECT_EQ(askFor(page1, 58200).appended, 0);
}

// T1284's checks ask for the group and the answers: the page is where they are given.
TEST(SaskatchewanPages, t1284_answers_given_on_its_page_reach_the_form_and_clear_its_checks)
{
    CTaxData_T1284 t1284;
    // A file from before the choice was stored keeps the mark of group 1 only.
    t1284.fld_group1 = 1;
    std::list<BaseTaxPage *> pages;
    ASSERT_EQ(t1284.getUIPages(pages, nullptr), 1);
    ASSERT_EQ(pages.size(), 1u);
    std::unique_ptr<BaseTaxPage> page(pages.front());
    ASSERT_NE(dynamic_cast<TaxForm_T1284_tab1 *>(page.get()), nullptr);
    page->syncData();

    // Every field but the four marks is edited on the page; nothing is shown only.
    QStringList bound;
    for (const FieldBinder::Binding &binding : page->bindings()) {
        EXPECT_FALSE(binding.display) << binding.key.toStdString();
        bound << binding.key;
    }
    for (const CField *field : t1284.fields()) {
        const QString key = QString::fromStdString(field->GetKey());
        EXPECT_EQ(bound.contains(key), !key.startsWith(QLatin1String("fld_group")))
            << key.toStdString();
    }
    // Unanswered questions show no answer.
    EXPECT_EQ(page->findChild<QButtonGroup *>("fld_OneTime_A")->checkedButton(), nullptr);

    const auto click = [&page](const char *button) {
        QAbstractButton *found = page->findChild<QAbstractButton *>(button);
        ASSERT_NE(found, nullptr) << button;
        found->click();
    };
    click("fld_iGroupChoice_1");
    EXPECT_EQ(t1284.fld_iGroupChoice.value, 1);
    EXPECT_EQ(std::vector<int>({t1284.fld_group1.value,
                  t1284.fld_group2.value,
                  t1284.fld_group3.value,
                  t1284.fld_group4.value}),
        std::vector<int>({0, 1, 0, 0}));
    EXPECT_EQ(validationTexts(t1284),
        QStringList({QStringLiteral("Please answer all the questions in part 3 on page 1.")}));

    // Yes to every part 3 question: part 4 is not asked for.
    for (const char *yes :
        {"fld_OneTime_A_0", "fld_OneTime_B_0", "fld_OneTime_C_0", "fld_OneTime_D_0"})
        click(yes);
    EXPECT_TRUE(validationTexts(t1284).isEmpty());
    EXPECT_EQ(t1284.fld_OneTime_D.value, 0);
    // No to one of them asks for part 4, until both its questions are answered.
    click("fld_OneTime_C_1");
    EXPECT_EQ(t1284.fld_OneTime_C.value, 1);
    EXPECT_EQ(validationTexts(t1284),
        QStringList({QStringLiteral("Please answer all the questions in part 4 on page 2.")}));
    click("fld_AnnualCredit_A_0");
    EXPECT_FALSE(validationTexts(t1284).isEmpty());
    click("fld_AnnualCredit_B_1");
    EXPECT_EQ(t1284.fld_AnnualCredit_B.value, 1);
    EXPECT_TRUE(validationTexts(t1284).isEmpty());

    // Typed text and amounts: the credits are typed as the claim states them.
    typeAndFinish(page->findChild<StringLineEdit *>("fld_EmployerName"), "Prairie Welding Ltd.");
    EXPECT_EQ(t1284.fld_EmployerName.value.toQString(), QStringLiteral("Prairie Welding Ltd."));
    auto *annual = page->findChild<DoubleLineEdit *>("fld_AnnualCredit");
    EXPECT_FALSE(annual->isReadOnly());
    typeAndFinish(annual, "250");
    EXPECT_DOUBLE_EQ(t1284.fld_AnnualCredit.value, 250.0);

    // Another choice moves the mark with it.
    click("fld_iGroupChoice_3");
    EXPECT_EQ(std::vector<int>({t1284.fld_group1.value,
                  t1284.fld_group2.value,
                  t1284.fld_group3.value,
                  t1284.fld_group4.value}),
        std::vector<int>({0, 0, 0, 1}));
}

// Saskatchewan Schedule 12 is kept as the person enters it, but no 2023 form gives its credit:
// the page says so.
TEST(SaskatchewanPages, schedule_12_says_it_gives_no_credit_for_2023)
{
    TaxData_SK_Sch12 schedule;
    TaxForm_SK_Sch12_tab1 page(1, &schedule, nullptr);
    QStringList texts;
    for (const QLabel *label : page.findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("This schedule gives no credit for 2023.")));
    // Said once.
    EXPECT_EQ(texts.join(' ').count(QLatin1String("no credit")), 1);
}
