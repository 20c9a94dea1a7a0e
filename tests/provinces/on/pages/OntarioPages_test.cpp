// The fifteen Ontario form pages on their real data objects: what each binds, that shown values
// cannot be edited and stay quiet, that each kind of entry stores its value and asks for one
// calculation, and that a page that fails to build leaves the page list as it was.

#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_T1221.h"
#include "DialogShot.h"
#include "DoubleLineEdit.h"
#include "PpgWizardPage.h"
#include "ProvincialPages.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include "TaxData_ON428_A.h"
#include "TaxData_ON479_A.h"
#include "TaxData_ON_BEN.h"
#include "TaxData_ON_Credit.h"
#include "TaxData_ON_Sch11.h"
#include "TaxData_ON_Sch12.h"
#include "TaxData_ON_Sch2.h"
#include "TaxData_ON_Tax.h"
#include "TaxForm_ON428_A_tab1.h"
#include "TaxForm_ON428_A_tab2.h"
#include "TaxForm_ON479_A_tab1.h"
#include "TaxForm_ON_BEN_tab1.h"
#include "TaxForm_ON_BEN_tab2.h"
#include "TaxForm_ON_Credit_tab1.h"
#include "TaxForm_ON_Credit_tab2.h"
#include "TaxForm_ON_Sch11_tab1.h"
#include "TaxForm_ON_Sch12_tab1.h"
#include "TaxForm_ON_Sch2_tab1.h"
#include "TaxForm_ON_Tax_tab1.h"
#include "TaxForm_ON_Tax_tab2.h"
#include "TaxForm_ON_Tax_tab3.h"
#include "TaxForm_ON_Tax_tab4.h"
#include "TaxForm_T1221_tab1.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace {

// How many widgets of each kind a page binds. Display widgets are disabled and unconnected.
struct Kinds
{
    int entryAmounts = 0;
    int displayAmounts = 0;
    int texts = 0;
    int checks = 0;
    int radios = 0;
    int dates = 0;

    bool operator==(const Kinds &o) const
    {
        return entryAmounts == o.entryAmounts && displayAmounts == o.displayAmounts
            && texts == o.texts && checks == o.checks && radios == o.radios && dates == o.dates;
    }
};

std::ostream &operator<<(std::ostream &out, const Kinds &k)
{
    return out << "{entry " << k.entryAmounts << ", display " << k.displayAmounts << ", texts "
               << k.texts << ", checks " << k.checks << ", radios " << k.radios << ", dates "
               << k.dates << "}";
}

struct Built
{
    std::shared_ptr<CTaxData_Form> form;
    std::unique_ptr<BaseTaxPage> page;
};

template <class Page, class Form>
Built build(int number)
{
    auto form = std::make_shared<Form>();
    return {form, std::make_unique<Page>(number, form.get(), nullptr)};
}

struct PageFacts
{
    const char *name;
    std::function<Built()> make;
    Kinds kinds;
    // Display widgets that show the field of another key.
    std::set<std::string> mirrors;
    std::map<std::string, int> decimals;
};

const PageFacts kOntarioPages[] = {
    {"ON428 page 1",
        [] { return build<TaxForm_ON_Tax_tab1, TaxData_ON_Tax>(1); },
        {25, 3, 0, 0, 0, 0},
        {"fld_5812_1", "fld_5816_1", "fld_after_5833_1"},
        {{"fld_tax_rate", 4}}},
    {"ON428 page 2",
        [] { return build<TaxForm_ON_Tax_tab2, TaxData_ON_Tax>(2); },
        {39, 2, 0, 1, 0, 0},
        {"fld_5876_1", "fld_5896_1"},
        {{"fld_rate_5880", 4}}},
    {"ON428 page 3",
        [] { return build<TaxForm_ON_Tax_tab3, TaxData_ON_Tax>(3); },
        {24, 5, 0, 2, 0, 0},
        {"fld_ForSutax_1",
            "fld_ForSutax_2",
            "fld_SurTax_Total_1",
            "fld_Temp64_1",
            "fld_reduction_claimed_1"},
        {{"fld_NumOfDepChildren", 0}, {"fld_NumOfDisabledDep", 0}}},
    {"ON428 page 4",
        [] { return build<TaxForm_ON_Tax_tab4, TaxData_ON_Tax>(4); },
        {28, 0, 0, 1, 0, 0},
        {},
        {}},
    {"ON479 page 1",
        [] { return build<TaxForm_ON_Credit_tab1, TaxData_ON_Credit>(1); },
        {12, 2, 0, 0, 0, 0},
        {"fld_b4_63095_1", "fld_63095_1"},
        {}},
    {"ON479 page 2",
        [] { return build<TaxForm_ON_Credit_tab2, TaxData_ON_Credit>(2); },
        {8, 0, 1, 0, 1, 0},
        {},
        {}},
    {"ON(S2)",
        [] { return build<TaxForm_ON_Sch2_tab1, TaxData_ON_Sch2>(1); },
        {5, 9, 0, 1, 0, 0},
        {"fld_b4F59120_1", "fld_59120_1"},
        {}},
    {"ON(S11)",
        [] { return build<TaxForm_ON_Sch11_tab1, TaxData_ON_Sch11>(1); },
        {1, 8, 0, 0, 0, 0},
        {"fld_10_1"},
        {}},
    {"ON428-A page 1",
        [] { return build<TaxForm_ON428_A_tab1, TaxData_ON428_A>(1); },
        // Only line 8 is typed: lines 10 and 11 come from the return at every calculation.
        {1, 19, 0, 0, 1, 0},
        {"fld_after_Line23200_1", "fld_Line12_1", "fld_Line19_1"},
        {}},
    {"ON428-A page 2",
        [] { return build<TaxForm_ON428_A_tab2, TaxData_ON428_A>(2); },
        // The spouse's amounts come from the returns at every calculation.
        {0, 21, 0, 0, 0, 0},
        {"fld_Line24_1", "fld_Line27_1", "fld_Line40_1"},
        {}},
    {"ON479-A",
        [] { return build<TaxForm_ON479_A_tab1, TaxData_ON479_A>(1); },
        {12, 0, 0, 1, 0, 0},
        {},
        {}},
    {"ON-BEN page 1",
        [] { return build<TaxForm_ON_BEN_tab1, TaxData_ON_BEN>(1); },
        {0, 0, 0, 5, 0, 0},
        {},
        {}},
    {"ON-BEN page 2",
        [] { return build<TaxForm_ON_BEN_tab2, TaxData_ON_BEN>(2); },
        // Lines 61100 and 61120 total the residences listed.
        {10, 2, 13, 10, 0, 0},
        {},
        {}},
    {"ON(S12)",
        [] { return build<TaxForm_ON_Sch12_tab1, TaxData_ON_Sch12>(1); },
        {15, 0, 32, 2, 0, 10},
        {},
        {}},
    {"T1221",
        [] { return build<TaxForm_T1221_tab1, CTaxData_T1221>(1); },
        {10, 1, 14, 0, 0, 0},
        {},
        {}},
};

Kinds kindsOf(const BaseTaxPage &page)
{
    Kinds k;
    for (const FieldBinder::Binding &b : page.bindings()) {
        if (qobject_cast<DoubleLineEdit *>(b.widget))
            ++(b.display ? k.displayAmounts : k.entryAmounts);
        else if (qobject_cast<StringLineEdit *>(b.widget))
            ++k.texts;
        else if (qobject_cast<QCheckBox *>(b.widget))
            ++k.checks;
        else if (qobject_cast<QButtonGroup *>(b.widget))
            ++k.radios;
        else if (qobject_cast<StyledDateEdit *>(b.widget))
            ++k.dates;
    }
    return k;
}

// As the user does it: only a typed change is stored.
void typeAndFinish(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

class OntarioPages : public ::testing::Test
{
protected:
    int calcs = 0;

    void watch(BaseTaxPage &page)
    {
        QObject::connect(&page, &BaseTaxPage::signalCalc, [this] { ++calcs; });
    }
};

} // namespace

TEST_F(OntarioPages, each_page_binds_its_kinds_mirrors_and_decimals_as_the_form_has_them)
{
    for (const PageFacts &facts : kOntarioPages) {
        SCOPED_TRACE(facts.name);
        Built built = facts.make();
        built.page->syncData();
        EXPECT_EQ(kindsOf(*built.page), facts.kinds);
        std::set<std::string> mirrors;
        for (const FieldBinder::Binding &b : built.page->bindings()) {
            if (b.display && !built.form->FindField(b.key.toStdString()))
                mirrors.insert(b.key.toStdString());
        }
        EXPECT_EQ(mirrors, facts.mirrors);
        for (const auto &[key, places] : facts.decimals) {
            auto *edit = built.page->findChild<DoubleLineEdit *>(QString::fromStdString(key));
            ASSERT_NE(edit, nullptr) << key;
            EXPECT_EQ(edit->m_nDecimals, places) << key;
        }
    }
}

TEST_F(OntarioPages, shown_values_are_disabled_and_never_ask_for_a_calculation)
{
    for (const PageFacts &facts : kOntarioPages) {
        SCOPED_TRACE(facts.name);
        Built built = facts.make();
        built.page->syncData();
        watch(*built.page);
        for (const FieldBinder::Binding &b : built.page->bindings()) {
            if (!b.display)
                continue;
            auto *edit = qobject_cast<StringLineEdit *>(b.widget);
            ASSERT_NE(edit, nullptr) << b.key.toStdString();
            EXPECT_FALSE(edit->isEnabledTo(built.page.get())) << b.key.toStdString();
            edit->setText(QStringLiteral("999"));
            emit edit->editingFinished();
        }
        EXPECT_EQ(calcs, 0);
        calcs = 0;
    }
}

TEST_F(OntarioPages, each_kind_of_entry_stores_its_value_and_asks_once_and_a_reload_is_quiet)
{
    // One page per kind of entry: amount and radio group, text, check box and date.
    TaxData_ON428_A lowIncome;
    TaxForm_ON428_A_tab1 prison(1, &lowIncome, nullptr);
    TaxData_ON_Sch12 renovation;
    TaxForm_ON_Sch12_tab1 receipts(1, &renovation, nullptr);
    for (BaseTaxPage *page : std::initializer_list<BaseTaxPage *> {&prison, &receipts}) {
        page->syncData();
        watch(*page);
    }

    typeAndFinish(prison.findChild<DoubleLineEdit *>("fld_Line23200"), "1250.50");
    EXPECT_DOUBLE_EQ(lowIncome.fld_Line23200.value, 1250.50);
    EXPECT_EQ(calcs, 1);

    prison.findChild<QAbstractButton *>("fld_beInPrison_1")->click();
    EXPECT_EQ(lowIncome.fld_beInPrison.value, 1);
    EXPECT_EQ(calcs, 2);

    typeAndFinish(receipts.findChild<StringLineEdit *>("fld_SupplierName_1"), "Lakeside Roofing");
    EXPECT_EQ(QString(renovation.FindField("fld_SupplierName_1")->toString()),
        QStringLiteral("Lakeside Roofing"));
    EXPECT_EQ(calcs, 3);

    receipts.findChild<QCheckBox *>("fld_6089")->setChecked(true);
    EXPECT_TRUE(renovation.fld_6089.IsChecked());
    EXPECT_EQ(calcs, 4);

    receipts.findChild<StyledDateEdit *>("fld_date_1")->setDateValue(QDate(2023, 6, 15));
    EXPECT_EQ(calcs, 5);

    prison.GetDataFromDoc();
    receipts.GetDataFromDoc();
    EXPECT_EQ(calcs, 5);
    EXPECT_EQ(receipts.findChild<StyledDateEdit *>("fld_date_1")->dateValue(), QDate(2023, 6, 15));
}

TEST_F(OntarioPages, a_page_that_takes_the_field_length_cuts_long_text_and_keeps_its_own)
{
    TaxData_ON_Sch12 renovation;
    TaxForm_ON_Sch12_tab1 page(1, &renovation, nullptr);
    page.syncData();
    // Description 80, spouse address 200 and property address 128 come from their fields; the
    // supplier keeps the form's own 40.
    const std::pair<const char *, int> limits[] = {
        {"fld_Desc_1", 80}, {"fld_AddrF6089", 200}, {"fld_addr", 128}, {"fld_SupplierName_1", 40}};
    for (const auto &[key, length] : limits)
        EXPECT_EQ(page.findChild<StringLineEdit *>(key)->maxLength(), length) << key;
}

TEST_F(OntarioPages, the_spouse_address_hint_is_never_stored)
{
    TaxData_ON_BEN benefits;
    TaxForm_ON_BEN_tab2 page(2, &benefits, nullptr);
    page.syncData();
    auto *address = page.findChild<StringLineEdit *>("fld_AddrF6108");
    EXPECT_EQ(address->placeholderText(), QStringLiteral("enter spouse's address"));
    emit address->editingFinished();
    EXPECT_TRUE(QString(benefits.fld_AddrF6108.toString()).isEmpty());
}

namespace {

// A page whose building fails, as when memory runs out halfway through a form.
class FailingPage : public TaxForm_ON_Sch11_tab1
{
public:
    FailingPage(int number, CTaxData_Form *form, QWidget *owner)
        : TaxForm_ON_Sch11_tab1(number, form, owner)
    {
        throw std::runtime_error("page could not be built");
    }
};

// Schedule 11 with a second page that cannot be built.
class BrokenSchedule11 : public TaxData_ON_Sch11
{
public:
    int getUIPageMakers(std::vector<PageMaker> &makers) override
    {
        return appendProvincialPageMakers<TaxForm_ON_Sch11_tab1, FailingPage>(makers, this);
    }
};

} // namespace

TEST_F(OntarioPages, a_page_that_fails_to_build_takes_the_pages_of_its_call_with_it)
{
    TaxData_ON_Sch11 schedule;
    std::list<BaseTaxPage *> pages;
    ASSERT_EQ(schedule.getUIPages(pages, nullptr), 1);
    BaseTaxPage *earlier = pages.front();

    BrokenSchedule11 broken;
    std::vector<CTaxData_Form::PageMaker> makers;
    ASSERT_EQ(broken.getUIPageMakers(makers), 2);
    EXPECT_EQ(makers[1].make(nullptr), nullptr);
    EXPECT_EQ(broken.getUIPages(pages, nullptr), 0);
    EXPECT_EQ(pages, std::list<BaseTaxPage *> {earlier});
    delete earlier;
}

TEST_F(OntarioPages, the_page_makers_build_the_pages_of_the_form_in_order_under_their_titles)
{
    TaxData_ON_Tax on428;
    TaxData_ON428_A on428a;
    TaxData_ON_Credit credits;
    TaxData_ON_BEN benefit;
    TaxData_ON_Sch11 schedule11;
    for (CTaxData_Form *form :
        std::initializer_list<CTaxData_Form *> {&on428, &on428a, &credits, &benefit, &schedule11}) {
        SCOPED_TRACE(form->metaObject()->className());
        std::list<BaseTaxPage *> pages;
        ASSERT_EQ(form->getUIPages(pages, nullptr), 1);
        std::vector<CTaxData_Form::PageMaker> makers;
        ASSERT_EQ(form->getUIPageMakers(makers), int(pages.size()));
        auto page = pages.begin();
        for (const CTaxData_Form::PageMaker &maker : makers) {
            std::unique_ptr<BaseTaxPage> made(maker.make(nullptr));
            ASSERT_NE(made, nullptr);
            const BaseTaxPage &fromMaker = *made;
            const BaseTaxPage &listed = **page;
            EXPECT_EQ(typeid(fromMaker), typeid(listed));
            EXPECT_EQ(made->getPageNumber(), (*page)->getPageNumber());
            EXPECT_EQ(maker.title, (*page)->getTitle());
            EXPECT_EQ(made->getFormData(), form);
            delete *page++;
        }
    }

    // A page that fails to build is made as none, and nothing throws out.
    std::vector<CTaxData_Form::PageMaker> makers;
    ASSERT_EQ(
        (appendProvincialPageMakers<TaxForm_ON_Sch11_tab1, FailingPage>(makers, &schedule11)), 2);
    EXPECT_EQ(makers[1].title, QStringLiteral("Page 2"));
    EXPECT_EQ(makers[1].make(nullptr), nullptr);
}

TEST_F(OntarioPages, a_page_on_a_form_of_another_class_binds_nothing)
{
    TaxData_ON_Sch2 other;
    TaxForm_ON_Sch11_tab1 page(1, &other, nullptr);
    page.syncData();
    EXPECT_TRUE(page.bindings().empty());
}

TEST_F(OntarioPages, on428_page_1_opens_its_worksheets_by_line)
{
    TaxData_ON_Tax on428;
    TaxForm_ON_Tax_tab1 page(1, &on428, nullptr);
    QString title;
    std::unique_ptr<PpgWizardPage> age(page.getWorksheetEditDlg(58080, 0, title));
    std::unique_ptr<PpgWizardPage> adoption(page.getWorksheetEditDlg(58330, 0, title));
    EXPECT_NE(age, nullptr);
    EXPECT_NE(adoption, nullptr);
    EXPECT_EQ(page.getWorksheetEditDlg(58185, 0, title), nullptr);

    // The caregiver worksheet is four pages, appended after what the list holds.
    std::list<PpgWizardPage *> sheets {nullptr, nullptr};
    EXPECT_EQ(page.getWorksheetEditDlg(58185, 0, title, sheets), 6);
    EXPECT_EQ(page.getWorksheetEditDlg(58080, 0, title, sheets), 6);
    sheets.remove(nullptr);
    for (PpgWizardPage *sheet : sheets)
        delete sheet;
}

TEST_F(OntarioPages, on428_page_1_points_a_single_filer_to_the_federal_adoption_line)
{
    TaxData_ON_Tax single;
    TaxForm_ON_Tax_tab1 page(1, &single, nullptr);
    page.syncData();
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_5833")->toolTip(),
        QStringLiteral("Please enter adoption expenses from federal field 31300."));

    TaxData_ON_Tax couple;
    couple.m_fromT1.hasSpouse = true;
    TaxForm_ON_Tax_tab1 spousePage(1, &couple, nullptr);
    spousePage.syncData();
    EXPECT_TRUE(spousePage.findChild<DoubleLineEdit *>("fld_5833")->toolTip().isEmpty());
}

TEST_F(OntarioPages, a_single_filers_adoption_worksheet_shows_the_federal_amounts_only)
{
    // The calculation copies the worksheet of line 31300 into a single filer's; a couple may share
    // the provincial claim otherwise, and types it.
    for (const bool spouse : {false, true}) {
        TaxData_ON_Tax on428;
        on428.m_fromT1.hasSpouse = spouse;
        TaxForm_ON_Tax_tab1 page(1, &on428, nullptr);
        QString title;
        std::unique_ptr<PpgWizardPage> adoption(page.getWorksheetEditDlg(58330, 0, title));
        ASSERT_NE(adoption, nullptr);
        adoption->syncData();
        const QList<DoubleLineEdit *> amounts = adoption->findChildren<DoubleLineEdit *>();
        ASSERT_EQ(amounts.size(), 6);
        for (const DoubleLineEdit *amount : amounts) {
            EXPECT_EQ(amount->isEnabled(), spouse) << amount->objectName().toStdString();
            EXPECT_EQ(amount->toolTip().contains(QLatin1String("line 31300")), !spouse);
        }
        if (!spouse)
            saveDialogShot(*adoption, QStringLiteral("ON_adoption_single"));
    }
}

TEST_F(OntarioPages, on428_page_2_appends_five_dependant_disability_worksheets)
{
    TaxData_ON_Tax on428;
    TaxForm_ON_Tax_tab2 page(2, &on428, nullptr);
    QString title;
    std::list<PpgWizardPage *> sheets {nullptr, nullptr};
    EXPECT_EQ(page.getWorksheetEditDlg(58480, 0, title, sheets), 7);
    EXPECT_EQ(page.getWorksheetEditDlg(58480, 0, title), nullptr);
    std::unique_ptr<PpgWizardPage> self(page.getWorksheetEditDlg(58440, 0, title));
    EXPECT_NE(self, nullptr);
    sheets.remove(nullptr);
    for (PpgWizardPage *sheet : sheets)
        delete sheet;
}

TEST_F(OntarioPages, on479_page_1_forwards_line_63050_to_on479_a)
{
    TaxData_ON_Credit on479;
    TaxForm_ON_Credit_tab1 page(1, &on479, nullptr);
    page.syncData();
    auto *care = page.findChild<DoubleLineEdit *>("fld_63050");
    EXPECT_EQ(care->lineNumber(), 63050);
    EXPECT_FALSE(care->toolTip().isEmpty());
}

// Ontario Schedule 12 is kept as the person enters it, but no 2023 form gives its credit: the
// page says so rather than ask for a claim.
TEST_F(OntarioPages, schedule_12_says_it_gives_no_credit_for_2023)
{
    TaxData_ON_Sch12 schedule;
    TaxForm_ON_Sch12_tab1 page(1, &schedule, nullptr);
    QStringList texts;
    for (const QLabel *label : page.findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("This schedule gives no credit for 2023.")));
    // Said once.
    EXPECT_EQ(texts.join(' ').count(QLatin1String("no credit")), 1);
    EXPECT_FALSE(texts.join(' ').contains(QLatin1String("claiming")));
}
