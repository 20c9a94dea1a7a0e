#include "TaxForm_T2042New_tab3.h"
#include "TaxForm_T2125_New_tab1.h"
#include "TaxForm_T2125_New_tab2.h"
#include "TaxForm_T2125_New_tab3.h"

#include "TaxData_T2042New.h"
#include "TaxData_T2125_New.h"

#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "MyEvent.h"
#include "PageHarness.h"
#include "PageInput.h"
#include "PersonTyping.h"
#include "PpgWizardPage.h"
#include "ScrollTaxForm.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include "WST2125Busi_tab1.h"
#include "WheelNotch.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolTip>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <vector>

namespace {

// Stands in for the return window: copies a fixed address into the statement and reloads the
// page, as the window does on the copy event.
class AddressWindow : public QWidget
{
public:
    TaxData_T2125_New *statement = nullptr;
    BaseTaxPage *page = nullptr;
    const char *address = "";
    int copies = 0;

    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::Type(TaxForm_T2125_New_tab1::CopyT1AddressEvent))
            return QWidget::event(e);
        ++copies;
        statement->fld_businessaddr = address;
        statement->fld_town = address;
        statement->fld_postcode = address;
        statement->fld_iProv.value = Province::None;
        page->GetDataFromDoc();
        return true;
    }
};

} // namespace

TEST(TaxForm_T2125_New_tab1, copying_the_address_reaches_the_window_once_and_reloads_the_page)
{
    TaxData_T2125_New business(Form::T2125);
    business.fld_businessaddr = "1 Old Road";
    business.fld_iProv.value = Province::ON;
    AddressWindow window;
    TaxForm_T2125_New_tab1 page(1, &business, &window);
    page.syncData();
    window.statement = &business;
    window.page = &page;
    auto *copy = page.findChild<QPushButton *>("btnCopyT1Addr");
    ASSERT_NE(copy, nullptr);
    for (const char *address : {"12 King Street", ""}) {
        window.address = address;
        const int before = window.copies;
        copy->click();
        EXPECT_EQ(window.copies, before + 1);
        EXPECT_EQ(page.findChild<StringLineEdit *>("fld_businessaddr")->text(), address);
        EXPECT_EQ(page.findChild<StringLineEdit *>("fld_town")->text(), address);
    }
}

// The identification reads as rows of two boxes: a person who types it in page order, row by
// row with Tab between the boxes, has each answer land in its own box, the industry code too
// (not in the closed province list).
TEST(TaxForm_T2125_New_tab1, tab_follows_the_identification_rows_as_the_page_reads)
{
    TaxData_T2125_New business(Form::T2125);
    TaxForm_T2125_New_tab1 page(1, &business, nullptr);
    page.syncData();
    const auto box = [&page](const char *key) {
        return page.findChild<QWidget *>(QLatin1String(key));
    };
    const struct
    {
        const char *key, *typed, *shown;
    } rows[] = {
        {"fld_businessname", "Lee Bakery", "Lee Bakery"},
        {"fld_GSTNumber", "123456789RT0001", "123456789RT0001"},
        {"fld_mainprod", "Bread", "Bread"},
        {"fld_industrycode", "311811", "311811"},
        {"fld_businessaddr", "1 Main Street", "1 Main Street"},
        {"fld_town", "Regina", "Regina"},
    };
    enterBox(box(rows[0].key), Entry::ClickMiddle);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.key);
        ASSERT_EQ(QApplication::focusWidget(), box(row.key));
        typeKeys(QLatin1String(row.typed));
        leaveBox(Leave::Tab);
    }
    // The province list starts the next row, the postal code beside it.
    auto *province = page.findChild<CT1ComboBox *>(QStringLiteral("fld_iProv"));
    EXPECT_EQ(QApplication::focusWidget(), province);
    leaveBox(Leave::Tab);
    EXPECT_EQ(QApplication::focusWidget(), box("fld_postcode"));
    for (const auto &row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(shownText(box(row.key)), QLatin1String(row.shown));
    }
    EXPECT_EQ(business.fld_mainprod.value, CString("Bread"));
    EXPECT_EQ(business.fld_industrycode.value, CString("311811"));
    EXPECT_EQ(business.fld_businessaddr.value, CString("1 Main Street"));
}

TEST(TaxForm_T2125_New_tab1, the_industry_code_link_is_a_fixed_https_address)
{
    TaxData_T2125_New business(Form::T2125_COMMISSION);
    TaxForm_T2125_New_tab1 page(1, &business, nullptr);
    page.syncData();
    const QUrl address(TaxForm_T2125_New_tab1::industryCodeAddress(), QUrl::StrictMode);
    EXPECT_TRUE(address.isValid());
    EXPECT_EQ(address.scheme(), "https");
    auto *link = page.findChild<QLabel *>("labelIndustryCodeLink");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->textFormat(), Qt::RichText);
    EXPECT_TRUE(link->openExternalLinks());
    EXPECT_TRUE(link->text().contains("href=\"" + address.toString(QUrl::FullyEncoded) + "\""));
    EXPECT_EQ(page.findChild<StringLineEdit *>("fld_industrycode")->inputMask(), "999999");
    EXPECT_EQ(page.findChild<StringLineEdit *>("fld_partnerID")->inputMask(), "999999999");
}

TEST(TaxForm_T2125_New_tab1, both_kinds_of_statement_give_the_same_pages)
{
    for (ENUMTYPE_FORM id : {Form::T2125.id, Form::T2125_COMMISSION.id}) {
        TaxData_T2125_New business(id);
        std::list<BaseTaxPage *> pages;
        EXPECT_EQ(business.getUIPages(pages, nullptr), 1);
        std::list<std::unique_ptr<BaseTaxPage>> owned(pages.begin(), pages.end());
        ASSERT_EQ(owned.size(), 10u) << id;
        EXPECT_NE(dynamic_cast<TaxForm_T2125_New_tab1 *>(owned.front().get()), nullptr);
    }
}

TEST(TaxForm_T2125_New_tab1, lines_100_and_200_open_their_own_worksheets)
{
    TaxData_T2125_New business(Form::T2125);
    TaxForm_T2125_New_tab1 page(1, &business, nullptr);
    const struct
    {
        int id;
        CWSBaseData *worksheet;
        const char *title;
    } cases[] = {{100, &business.m_wsBusiSales, "Business Income Worksheet"},
        {200, &business.m_wsProfFee, "Professional Income Worksheet"}};
    for (const auto &c : cases) {
        QString title;
        std::unique_ptr<PpgWizardPage> opened(page.getWorksheetEditDlg(c.id, 0, title));
        ASSERT_NE(opened, nullptr) << c.id;
        EXPECT_NE(dynamic_cast<WST2125Busi_tab1 *>(opened.get()), nullptr);
        EXPECT_EQ(opened->getData(), c.worksheet);
        EXPECT_EQ(title, c.title);
    }
    QString title = "kept";
    EXPECT_EQ(page.getWorksheetEditDlg(300, 0, title), nullptr);
    EXPECT_EQ(title, "kept");
}

TEST(TaxForm_T2125_New_tab1, the_two_worksheets_keep_their_own_amounts)
{
    TaxData_T2125_New business(Form::T2125);
    WST2125Busi_tab1 sales(&business.m_wsBusiSales, &business, nullptr);
    WST2125Busi_tab1 fees(&business.m_wsProfFee, &business, nullptr);
    sales.syncData();
    fees.syncData();
    auto *typed = sales.findChild<DoubleLineEdit *>("fld_ws_a");
    ASSERT_NE(typed, nullptr);
    typeAndFinish(typed, "-250");
    EXPECT_DOUBLE_EQ(business.m_wsBusiSales.fld_ws_a.value, -250);
    EXPECT_DOUBLE_EQ(business.m_wsProfFee.fld_ws_a.value, 0);
    business.fld_IsBusiOrProf.value = 0;
    business.Calculate01();
    EXPECT_DOUBLE_EQ(business.fld_busi_sales.value, -250);
}

TEST(TaxForm_T2125_New_tab1, the_first_three_pages_bind_their_keys)
{
    TaxData_T2125_New business(Form::T2125);
    TaxForm_T2125_New_tab1 page1(1, &business, nullptr);
    TaxForm_T2125_New_tab2 page2(2, &business, nullptr);
    TaxForm_T2125_New_tab3 page3(3, &business, nullptr);
    const struct
    {
        BaseTaxPage *page;
        size_t keys;
    } cases[] = {{&page1, 51}, {&page2, 47}, {&page3, 62}};
    for (const auto &c : cases) {
        c.page->syncData();
        EXPECT_EQ(c.page->bindings().size(), c.keys) << c.page->metaObject()->className();
        EXPECT_TRUE(c.page->unboundKeys().empty());
    }
    // The override of the ownership share is shown, not used, on this page.
    EXPECT_FALSE(page1.findChild<QCheckBox *>("fld_bOverwritePercentIfShared")->isEnabled());
}

// Page 3 of the business and the farming statement, as of the fishing one: the claim takes typing
// only over its overwrite box, the personal-use part only while no percentage works it out, and
// the amount 2 and the partners' net income never.
TEST(TaxForm_T2125_New_tab1, page_3_amounts_take_typing_as_their_boxes_say)
{
    TaxData_T2125_New business(Form::T2125);
    TaxData_T2042New farm;
    TaxForm_T2125_New_tab3 businessPage(3, &business, nullptr);
    TaxForm_T2042New_tab3 farmPage(3, &farm, nullptr);
    const struct
    {
        BaseTaxPage *page;
        StatementHomeUse *home;
    } cases[] = {{&businessPage, &business}, {&farmPage, &farm}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page->metaObject()->className());
        c.page->syncData();
        const auto typed = [&c](const char *key) {
            auto *edit = c.page->findChild<DoubleLineEdit *>(key);
            return edit && edit->isEnabled() && !edit->isReadOnly();
        };
        EXPECT_FALSE(typed("fld_usehome_17"));
        EXPECT_TRUE(typed("fld_usehome_9"));
        EXPECT_FALSE(typed("fld_usehome_15"));
        EXPECT_FALSE(typed("fld_coowner_netincome_1"));
        c.home->fld_ws_overwrite_homeuse = 1;
        c.home->fld_usehome_usepersonalrate = 1;
        c.page->GetDataFromDoc();
        EXPECT_TRUE(typed("fld_usehome_17"));
        EXPECT_FALSE(typed("fld_usehome_9"));
        c.page->findChild<QCheckBox *>("fld_ws_overwrite_homeuse")->click();
        EXPECT_FALSE(typed("fld_usehome_17"));
    }
}

namespace {

// Records which worksheet the page is asked to open instead of showing the dialog.
class OpeningPage : public TaxForm_T2125_New_tab1
{
public:
    using TaxForm_T2125_New_tab1::TaxForm_T2125_New_tab1;
    void ShowWorksheetEditDlg(int id, long) override { opened.push_back(id); }
    std::vector<int> opened;
};

} // namespace

// Lines A and D are their income worksheets' totals: typed over, they would go back to the
// worksheet at the next calculation, so they take no typing and open their worksheets.
TEST(TaxForm_T2125_New_tab1, gross_income_lines_are_shown_only_and_open_their_worksheets)
{
    TaxData_T2125_New business(Form::T2125);
    business.m_wsBusiSales.fld_ws_a = 80000;
    business.fld_IsBusiOrProf.value = 0;
    business.Calculate01();
    OpeningPage page(1, &business, nullptr);
    page.syncData();
    page.show();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));

    auto *sales = page.findChild<DoubleLineEdit *>("fld_busi_sales");
    auto *fees = page.findChild<DoubleLineEdit *>("fld_prof_fee");
    ASSERT_TRUE(sales && fees);
    EXPECT_EQ(sales->text(), "80000.00");
    // Typed over and left by Return, then double-clicked: each opens the worksheet.
    for (DoubleLineEdit *line : {sales, fees}) {
        EXPECT_FALSE(takesTyping(line)) << line->objectName().toStdString();
        clickTypeAndReturn(line, "1500");
        QTest::mouseDClick(line, Qt::LeftButton, Qt::NoModifier, line->rect().center());
    }
    EXPECT_EQ(sales->text(), "80000.00");
    EXPECT_EQ(business.m_wsBusiSales.fld_ws_a.value, 80000);
    EXPECT_EQ(page.opened, (std::vector<int> {100, 100, 200, 200}));
}

// Reached by a click or by Tab, before anything is typed, lines A and D say on the status line
// that their worksheets fill them and how to open them; Return opens them. A box the user types
// into says nothing and keeps Return for its typing.
TEST(TaxForm_T2125_New_tab1, lines_a_and_d_say_so_when_reached_and_open_on_a_click_or_return)
{
    TaxData_T2125_New business(Form::T2125);
    QMainWindow window;
    auto *page = new OpeningPage(1, &business, nullptr);
    window.setCentralWidget(page);
    page->syncData();
    window.resize(900, 700);
    QStatusBar *status = window.statusBar();
    const struct
    {
        const char *key;
        int worksheet;
    } lines[] = {{"fld_busi_sales", 100}, {"fld_prof_fee", 200}};
    for (const auto &line : lines) {
        auto *box = page->findChild<DoubleLineEdit *>(line.key);
        ASSERT_NE(box, nullptr) << line.key;
        EXPECT_TRUE(box->toolTip().contains("Return")) << box->toolTip().toStdString();
        for (Entry entry : {Entry::ClickMiddle, Entry::Tab}) {
            SCOPED_TRACE(testing::Message() << line.key << " " << entryName(entry));
            page->opened.clear();
            status->clearMessage();
            enterBox(box, entry);
            ASSERT_TRUE(box->hasFocus());
            EXPECT_EQ(status->currentMessage(), box->toolTip());
            // A click opens the worksheet, and so does Return.
            std::vector<int> opened;
            if (entry == Entry::ClickMiddle)
                opened.push_back(line.worksheet);
            EXPECT_EQ(page->opened, opened);
            QTest::keyClick(box, Qt::Key_Return);
            opened.push_back(line.worksheet);
            EXPECT_EQ(page->opened, opened);
            // Left, the box takes its words from the status line.
            QTest::keyClick(box, Qt::Key_Tab);
            EXPECT_FALSE(box->hasFocus());
            EXPECT_TRUE(status->currentMessage().isEmpty())
                << status->currentMessage().toStdString();
        }
    }
    page->findChild<QRadioButton *>("fld_IsBusiOrProf_0")->click();
    auto *typed = page->findChild<DoubleLineEdit *>("fld_busi_gst");
    page->opened.clear();
    status->clearMessage();
    enterBox(typed, Entry::Tab);
    EXPECT_TRUE(status->currentMessage().isEmpty());
    QTest::keyClicks(typed, "250");
    QTest::keyClick(typed, Qt::Key_Return);
    EXPECT_TRUE(page->opened.empty());
    EXPECT_DOUBLE_EQ(business.fld_busi_gst.value, 250);
}

TEST(TaxForm_T2125_New_tab1, line_i_of_the_part_not_chosen_takes_no_typing)
{
    TaxData_T2125_New business(Form::T2125);
    TaxForm_T2125_New_tab1 page(1, &business, nullptr);
    page.syncData();
    auto *sales = page.findChild<DoubleLineEdit *>("fld_busi_gst");
    auto *fees = page.findChild<DoubleLineEdit *>("fld_prof_gst");
    // Neither part chosen yet: the first amount typed chooses it.
    EXPECT_TRUE(takesTyping(sales));
    EXPECT_TRUE(takesTyping(fees));
    page.findChild<QRadioButton *>("fld_IsBusiOrProf_1")->click();
    EXPECT_FALSE(takesTyping(sales));
    EXPECT_TRUE(takesTyping(fees));
    page.findChild<QRadioButton *>("fld_IsBusiOrProf_0")->click();
    EXPECT_TRUE(takesTyping(sales));
    EXPECT_FALSE(takesTyping(fees));
    // A statement stored as professional opens with Part 1 closed.
    business.fld_IsBusiOrProf = 1;
    page.GetDataFromDoc();
    EXPECT_FALSE(takesTyping(sales));
    EXPECT_TRUE(takesTyping(fees));
}

// The page in its scroll area, short enough to scroll: a wheel turned over the province list or
// the fiscal period scrolls the page and leaves them, even when the page scrolls one of them
// under the pointer while it has the focus; after a click into one, the wheel changes it.
TEST(TaxForm_T2125_New_tab1, the_wheel_scrolls_the_page_until_a_click_into_a_list_or_date)
{
    TaxData_T2125_New business(Form::T2125);
    business.fld_iProv.value = Province::ON;
    business.fld_beginperiod.value = QDate(2023, 6, 15);
    auto *page = new TaxForm_T2125_New_tab1(1, &business, nullptr);
    page->syncData();
    ScrollTaxForm scroll(QStringLiteral("white"), nullptr, page);
    scroll.resize(700, 260);
    showForTyping(&scroll);
    QScrollBar *bar = scroll.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    auto *province = page->findChild<CT1ComboBox *>("fld_iProv");
    auto *begin = page->findChild<StyledDateEdit *>("fld_beginperiod");
    ASSERT_NE(province, nullptr);
    ASSERT_NE(begin, nullptr);
    const int ontario = province->currentIndex();
    ASSERT_EQ(province->valueAt(ontario), Province::ON);

    struct Box
    {
        QWidget *widget;
        std::function<bool()> unchanged;
    };
    const Box boxes[] = {
        {province,
            [&] {
                return business.fld_iProv.value == Province::ON;
            }},
        {begin,
            [&] {
                return business.fld_beginperiod.value == QDate(2023, 6, 15);
            }},
    };
    for (const Box &box : boxes) {
        const std::string name = box.widget->objectName().toStdString();
        const QPoint middle(box.widget->width() / 2, box.widget->height() / 2);
        // Not focused, then focused by Tab, as when the page scrolls it under the pointer.
        for (bool focused : {false, true}) {
            if (focused)
                enterBox(box.widget, Entry::Tab);
            bar->setValue(0);
            // The page's scroll area takes the notch.
            EXPECT_EQ(turnWheelOver(box.widget, middle), scroll.viewport()) << name;
            EXPECT_GT(bar->value(), 0) << name << " focused " << focused;
            EXPECT_TRUE(box.unchanged()) << name << " focused " << focused;
        }
        // A click into it: now the wheel is the box's.
        QPoint at = middle;
        QWidget *target = clickTarget(box.widget, at);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
        if (box.widget == province)
            province->hidePopup();
        // The list's popup window took the activation: the page's window is active again.
        showForTyping(box.widget);
        ASSERT_TRUE(box.widget->hasFocus()) << name;
        bar->setValue(0);
        EXPECT_EQ(turnWheelOver(box.widget, middle), box.widget) << name;
        EXPECT_EQ(bar->value(), 0) << name;
        EXPECT_FALSE(box.unchanged()) << name;
        // Leaving it gives the wheel back to the page.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_FALSE(box.widget->hasFocus()) << name;
        EXPECT_FALSE(sendWheelNotch(box.widget, middle)) << name;
    }
}

// Lines A and D are worksheet totals: they take no typing and name the worksheet a double-click
// opens, and typed digits bring that word up at the box.
TEST(TaxForm_T2125_New_tab1, lines_a_and_d_name_the_worksheet_they_come_from)
{
    TaxData_T2125_New business(Form::T2125);
    business.fld_busi_sales = 1200.0;
    TaxForm_T2125_New_tab1 page(1, &business, nullptr);
    page.syncData();
    for (const char *key : {"fld_busi_sales", "fld_prof_fee"}) {
        auto *box = page.findChild<DoubleLineEdit *>(key);
        ASSERT_NE(box, nullptr) << key;
        EXPECT_FALSE(takesTyping(box)) << key;
        QString title;
        std::unique_ptr<PpgWizardPage> sheet(page.getWorksheetEditDlg(box->lineNumber(), 0, title));
        ASSERT_NE(sheet, nullptr) << key;
        EXPECT_TRUE(box->toolTip().contains(title)) << key << ": " << box->toolTip().toStdString();
    }
    // Reached by Tab (a click would open the worksheet), the box refuses typing and says why.
    auto *sales = page.findChild<DoubleLineEdit *>("fld_busi_sales");
    QToolTip::hideText();
    typeAsPerson(sales, "5000", Entry::Tab);
    EXPECT_EQ(QToolTip::text(), sales->toolTip());
    EXPECT_EQ(business.fld_busi_sales.value, 1200.0);
    QToolTip::hideText();
}

// Lines (ii) and (iii) of each part and line (v) of Part 2 count only in the part chosen: typed
// as a person types, they take nothing while the other part is chosen.
TEST(TaxForm_T2125_New_tab1, quick_method_and_wip_lines_of_the_part_not_chosen_take_no_typing)
{
    TaxData_T2125_New business(Form::T2125);
    TaxForm_T2125_New_tab1 page(1, &business, nullptr);
    page.syncData();
    const struct
    {
        const char *key;
        CFloatField &field;
        int part;
    } lines[] = {{"fld_busi_ii", business.fld_busi_ii, 0},
        {"fld_busi_iii", business.fld_busi_iii, 0},
        {"fld_prof_ii", business.fld_prof_ii, 1},
        {"fld_prof_iii", business.fld_prof_iii, 1},
        {"fld_prof_wip2", business.fld_prof_wip2, 1}};
    const struct
    {
        const char *radio;
        int part;
    } choices[] = {{"fld_IsBusiOrProf_0", 0}, {"fld_IsBusiOrProf_1", 1}};
    for (const auto &[chosen, part] : choices) {
        page.findChild<QRadioButton *>(chosen)->click();
        for (const auto &line : lines) {
            line.field.value = 0;
            page.GetDataFromDoc();
            auto *edit = page.findChild<DoubleLineEdit *>(line.key);
            typeAsPerson(edit, "250");
            const double kept = line.part == part ? 250 : 0;
            EXPECT_DOUBLE_EQ(line.field.value, kept) << line.key << " with " << chosen;
            EXPECT_DOUBLE_EQ(shownAmount(edit), kept) << line.key << " with " << chosen;
        }
    }
}
