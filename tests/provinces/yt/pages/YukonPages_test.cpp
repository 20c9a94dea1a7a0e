// The Yukon form pages on their real data objects: what their own code adds to the binding by
// name (worksheets by line, forward links to Schedule 14, decimals of the rate and the rebate
// factors, the Part 1 answer) and the count of what each page binds.

#include "DoubleLineEdit.h"
#include "PpgWizardPage.h"
#include "ProvincialPageChecks.h"
#include "StringLineEdit.h"
#include "TaxData_YT_Credit.h"
#include "TaxData_YT_NewC1.h"
#include "TaxData_YT_Sch11.h"
#include "TaxData_YT_Sch14.h"
#include "TaxData_YT_Sch2.h"
#include "TaxData_YT_T1232.h"
#include "TaxData_YT_Tax.h"
#include "TaxForm_YT_Credit_tab1.h"
#include "TaxForm_YT_Sch11_tab1.h"
#include "TaxForm_YT_Sch14_tab1.h"
#include "TaxForm_YT_Sch14_tab2.h"
#include "TaxForm_YT_Tax_tab1.h"
#include "TaxForm_YT_Tax_tab2.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <list>
#include <memory>

namespace {

// The forward links are the page's own business; the test reads them.
class OpenCreditPage : public TaxForm_YT_Credit_tab1
{
public:
    using TaxForm_YT_Credit_tab1::m_mapForwardInfo;
    using TaxForm_YT_Credit_tab1::TaxForm_YT_Credit_tab1;
};

} // namespace

TEST(YukonPages, every_form_builds_its_pages_and_binds_every_widget)
{
    TaxData_YT_Tax yt428;
    TaxData_YT_Credit yt479;
    TaxData_YT_NewC1 nations;
    TaxData_YT_Sch2 s2;
    TaxData_YT_Sch11 s11;
    TaxData_YT_Sch14 s14;
    TaxData_YT_T1232 t1232;
    struct Case
    {
        CTaxData_Form *form;
        std::vector<std::size_t> bound;
        std::vector<std::size_t> shownOnly;
    };
    // Shown only: the greyed copies, and on Schedules 2 and 11 and T1232 every calculated line.
    const Case cases[] = {{&yt428, {30, 37, 20}, {1, 3, 0}},
        {&yt479, {6}, {0}},
        {&nations, {7}, {2}},
        {&s2, {17}, {10}},
        {&s11, {22}, {20}},
        {&s14, {29, 28}, {0, 0}},
        {&t1232, {15}, {7}}};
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

TEST(YukonPages, yt428_pages_open_their_worksheets)
{
    TaxData_YT_Tax yt428;
    TaxForm_YT_Tax_tab1 page1(1, &yt428, nullptr);
    TaxForm_YT_Tax_tab2 page2(2, &yt428, nullptr);
    struct Case
    {
        BaseTaxPage *page;
        int line;
        bool single;
        int appended;
    };
    // The disability transfer answers a list request with the first two dependants' sheets.
    const Case cases[] = {{&page1, 58080, true, 0},
        {&page1, 58330, true, 0},
        {&page1, 58480, false, 2},
        {&page1, 58040, false, 0},
        {&page2, 58600, true, 0},
        {&page2, 58560, false, 0},
        {&page2, 58640, false, 0}};
    for (const Case &c : cases) {
        const SheetAnswer answer = askFor(*c.page, c.line);
        EXPECT_EQ(answer.single, c.single) << c.line;
        EXPECT_EQ(answer.appended, c.appended) << c.line;
        EXPECT_EQ(answer.title, QStringLiteral("kept")) << c.line;
        EXPECT_EQ(answer.listTitle, QStringLiteral("kept")) << c.line;
    }
}

TEST(YukonPages, yt428_page_1_shows_the_rate_to_four_decimals_and_points_to_line_31300)
{
    TaxData_YT_Tax yt428;
    TaxForm_YT_Tax_tab1 page(1, &yt428, nullptr);
    page.syncData();
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_rate")->m_nDecimals, 4);
    EXPECT_EQ(page.findChild<DoubleLineEdit *>("fld_Adoption_Exp")->toolTip(),
        QStringLiteral("Please enter adoption expenses from line 31300 of the return."));
}

TEST(YukonPages, yt428_line_27_is_typed_only_over_its_overwrite_box)
{
    TaxData_YT_Tax yt428;
    yt428.fld_5848_overwrite.value = 1;
    TaxForm_YT_Tax_tab1 page(1, &yt428, nullptr);
    page.syncData();
    auto *transfer = page.findChild<DoubleLineEdit *>("fld_5848");
    EXPECT_FALSE(transfer->isReadOnly());
    EXPECT_TRUE(page.findChild<DoubleLineEdit *>("fld_base_amount")->isReadOnly());

    page.findChild<QAbstractButton *>("fld_5848_overwrite")->click();
    EXPECT_FALSE(yt428.fld_5848_overwrite.IsChecked());
    EXPECT_TRUE(transfer->isReadOnly());
    yt428.fld_5848_overwrite.value = 1;
    page.GetDataFromDoc();
    EXPECT_FALSE(transfer->isReadOnly());
}

TEST(YukonPages, yt479_rebates_link_forward_to_schedule_14)
{
    TaxData_YT_Credit yt479;
    OpenCreditPage page(1, &yt479, nullptr);
    page.syncData();
    for (const auto &[line, key] :
        {std::pair<int, const char *> {63855, "fld_63855"}, {63856, "fld_63856"}}) {
        const auto link = page.m_mapForwardInfo.find(line);
        ASSERT_NE(link, page.m_mapForwardInfo.end()) << line;
        EXPECT_EQ(link->second.m_nFormId, Form::YT_S14);
        EXPECT_EQ(page.findChild<DoubleLineEdit *>(key)->toolTip(), page.getTooltip(line));
        // The schedule's amount at every calculation: never typed, still opening the schedule.
        EXPECT_TRUE(page.findChild<DoubleLineEdit *>(key)->isReadOnly()) << key;
        EXPECT_TRUE(page.findChild<DoubleLineEdit *>(key)->isEnabled()) << key;
    }
    EXPECT_EQ(page.m_mapForwardInfo.size(), 2u);
    EXPECT_TRUE(page.findChild<DoubleLineEdit *>("fld_63840")->isReadOnly());
}

TEST(YukonPages, schedule_14_factors_show_five_decimals_and_the_answer_stores_its_id)
{
    TaxData_YT_Sch14 s14;
    TaxForm_YT_Sch14_tab1 page1(1, &s14, nullptr);
    TaxForm_YT_Sch14_tab2 page2(2, &s14, nullptr);
    page1.syncData();
    page2.syncData();
    EXPECT_EQ(page1.findChild<DoubleLineEdit *>("fld_mining_rebatefactor")->m_nDecimals, 5);
    EXPECT_EQ(page2.findChild<DoubleLineEdit *>("fld_asset_rebatefactor")->m_nDecimals, 5);
    EXPECT_NE(page1.findChild<DoubleLineEdit *>("fld_mining_adjfactor")->m_nDecimals, 5);
    EXPECT_EQ(page1.findChild<StringLineEdit *>("fld_ming_c1_2")->maxLength(), 6);
    EXPECT_EQ(page2.findChild<StringLineEdit *>("fld_asset_c1_3")->maxLength(), 6);

    EXPECT_EQ(s14.fld_b63790.value, -1);
    QTest::mouseClick(page1.findChild<QRadioButton *>("fld_b63790_1"), Qt::LeftButton);
    EXPECT_EQ(s14.fld_b63790.value, 1);
    QTest::mouseClick(page1.findChild<QRadioButton *>("fld_b63790_0"), Qt::LeftButton);
    EXPECT_EQ(s14.fld_b63790.value, 0);
}

TEST(YukonPages, schedule_11_speaks_of_2023)
{
    TaxData_YT_Sch11 s11;
    TaxForm_YT_Sch11_tab1 page(1, &s11, nullptr);
    QStringList texts;
    for (const QLabel *label : page.findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(
        QStringLiteral("Yukon tuition and education amounts claimed by the student for 2023")));
    EXPECT_TRUE(
        texts.contains(QStringLiteral("Unused Yukon tuition and education amounts claimed for "
                                      "2023:")));
    EXPECT_TRUE(texts.contains(QStringLiteral(
        "If it is more than $53,359, enter the result of the following calculation:")));
}
