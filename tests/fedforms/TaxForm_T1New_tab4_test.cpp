#include "TaxForm_T1New_tab4.h"

#include "ClosedChoice.h"
#include "DoubleLineEdit.h"
#include "MyEvent.h"
#include "StringLineEdit.h"
#include "T1SyncPreparerEvent.h"
#include "TaxData_T1New.h"
#include "WorksheetOpenerCheck.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The page with its forward links in view.
class Tab4Page : public TaxForm_T1New_tab4
{
public:
    using TaxForm_T1New_tab4::m_mapForwardInfo;
    using TaxForm_T1New_tab4::TaxForm_T1New_tab4;

    DoubleLineEdit *amount(const char *key) const { return findChild<DoubleLineEdit *>(key); }
    StringLineEdit *text(const char *key) const { return findChild<StringLineEdit *>(key); }
    QRadioButton *radio(const char *name) const { return findChild<QRadioButton *>(name); }
};

// Stands in for the return window: records the custom events it is sent, and what the page's
// fields held when each arrived.
class OwnerWindow : public QWidget
{
public:
    struct Received
    {
        int type;
        int value;
    };
    std::vector<Received> events;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() >= QEvent::User) {
            auto *mine = dynamic_cast<MyEvent *>(e);
            events.push_back({static_cast<int>(e->type()), mine ? mine->value() : -999});
            return true;
        }
        return QWidget::event(e);
    }
};

class TaxForm_T1New_tab4Test : public ::testing::Test
{
protected:
    TaxData_T1New t1;
    OwnerWindow owner;
    std::unique_ptr<Tab4Page> page;
    std::vector<CField *> calcs;

    void SetUp() override { makePage(9); }

    void makePage(ENUMTYPE_PROVINCE province)
    {
        page.reset();
        t1.setMainTaxProvince(province);
        page = std::make_unique<Tab4Page>("Result", &t1, &owner);
        QObject::connect(page.get(),
            &BaseTaxPage::signalCalc,
            [this](CTaxData_Form *, CField *field) { calcs.push_back(field); });
    }
};

void typeAndFinish(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

TEST_F(TaxForm_T1New_tab4Test, binds_every_widget_to_the_t1_field_of_its_name)
{
    page->syncData();

    EXPECT_EQ(page->getTitle(), "Result");
    EXPECT_EQ(page->objectName(), "TaxForm_T1New_tab4");
    for (const char *key : {"fld_435",
             "fld_437",
             "fld_450",
             "fld_469",
             "fld_482",
             "fld_483",
             "fld_484",
             "fld_485",
             "fld_466",
             "fld_420",
             "fld_440"})
        EXPECT_TRUE(page->amount(key)->isReadOnly()) << key;
    for (const char *key : {"fld_468", "fld_465", "fld_476"})
        EXPECT_FALSE(page->amount(key)->isReadOnly()) << key;
    EXPECT_FALSE(page->amount("fld_482_1")->isEnabled());
    EXPECT_FALSE(page->amount("fld_484_1")->isEnabled());
    EXPECT_EQ(page->text("fld_EfilerID")->maxLength(), 10);
    EXPECT_EQ(page->text("fld_profphone")->inputMask(), "(000)-0000000");
    EXPECT_EQ(t1.fld_profphone.value.toQString(), "(000)-0000000");
    EXPECT_EQ(t1.fld_490.value, -1);
    EXPECT_EQ(t1.fld_FileStatus.value, -1);
}

// Lines 43200 and 44100 are fed by form YT432 on a Yukon return only; elsewhere they are closed.
TEST_F(TaxForm_T1New_tab4Test, links_the_fed_lines_and_opens_the_yukon_lines_only_for_yukon)
{
    struct Link
    {
        const char *key;
        int line;
        ENUMTYPE_FORM form;
        unsigned char trailing;
        bool yukonOnly;
    };
    const Link links[] = {
        {"fld_421", 42100, 150, 0, false},
        {"fld_42120", 42120, 139, 1, false},
        {"fld_432", 43200, 85, 1, true},
        {"fld_441", 44100, 85, 1, true},
        {"fld_448", 44800, 150, 0, false},
        {"fld_450", 45000, 23, 1, false},
        {"fld_453", 45300, 119, 1, false},
        {"fld_454", 45400, 20, 1, false},
        {"fld_457", 45700, 28, 1, false},
    };
    for (ENUMTYPE_PROVINCE province : {9, 13, 2}) {
        SCOPED_TRACE(testing::Message() << "province " << province);
        makePage(province);
        page->syncData();
        const bool yukon = province == 13;
        EXPECT_EQ(page->m_mapForwardInfo.size(), yukon ? 9u : 7u);
        for (const Link &link : links) {
            SCOPED_TRACE(link.key);
            DoubleLineEdit *edit = page->amount(link.key);
            if (link.yukonOnly && !yukon) {
                EXPECT_EQ(page->m_mapForwardInfo.count(link.line), 0u);
                EXPECT_TRUE(edit->toolTip().isEmpty());
                EXPECT_FALSE(edit->isEnabled());
                continue;
            }
            ASSERT_EQ(page->m_mapForwardInfo.count(link.line), 1u);
            const STRUCT_FORWARD_FORM_INFO_TYPE &info = page->m_mapForwardInfo.at(link.line);
            EXPECT_EQ(info.m_nFlag1, 0);
            EXPECT_EQ(info.m_nFormId, link.form);
            EXPECT_EQ(info.m_nFlag2, link.trailing);
            EXPECT_EQ(edit->getLineNumber(), link.line);
            EXPECT_EQ(edit->toolTip(), page->getTooltip(link.line));
            EXPECT_TRUE(edit->isEnabled());
        }
        // Line 44000 has no province rule.
        EXPECT_TRUE(page->amount("fld_440")->isEnabled());
    }

    EXPECT_EQ(page->amount("fld_437")->getLineNumber(), 43700);
    EXPECT_EQ(page->amount("fld_452")->getLineNumber(), 45200);
    EXPECT_EQ(
        page->amount("fld_422")->toolTip(), "Line 42200 comes from line 23500 on page 3 of T1.");
    EXPECT_EQ(
        page->amount("fld_428")->toolTip(), "Line 42800 is calculated by provincial tax form.");
    EXPECT_EQ(page->amount("fld_437")->toolTip(),
        "Line 43700 comes from tax slips, like box 22 of T4 and T4A.");

    expectOpensWorksheets(*page,
        t1,
        {{43700, "WST1F43700_tab1", &t1.fld_ws_43700, "Line 43700 - Income Tax Deducted Worksheet"},
            {45200,
                "WST1F45200_tab1",
                &t1.fld_ws45200,
                "Line 45200 - Refundable Medical Expense Supplement",
                100,
                100}},
        {0, 43800, 45300, 99999});
}

TEST_F(TaxForm_T1New_tab4Test, shows_the_ontario_fund_editors_only_on_an_ontario_return)
{
    for (ENUMTYPE_PROVINCE province : {9, 13, 2}) {
        SCOPED_TRACE(testing::Message() << "province " << province);
        makePage(province);
        page->syncData();
        for (const char *key : {"fld_484_1", "fld_465", "fld_466"})
            EXPECT_EQ(page->amount(key)->isHidden(), province != 9) << key;
    }
}

TEST_F(TaxForm_T1New_tab4Test, loading_shows_the_fields_and_their_copies_without_a_calculation)
{
    t1.fld_420 = 12000;
    t1.fld_437 = 15000.25;
    t1.fld_482 = 15500.25;
    t1.fld_483 = -3500.25;
    t1.fld_484 = 3500.25;
    t1.fld_profname = "Maple Tax Services";
    t1.fld_EfilerID = "A1B2C";
    t1.fld_490 = 1;
    t1.fld_FileStatus = 3;
    t1.fld_ConfirmCode = "ABC123";

    page->syncData();

    EXPECT_EQ(page->amount("fld_420")->text(), "12000.00");
    EXPECT_EQ(page->amount("fld_437")->text(), "15000.25");
    EXPECT_EQ(page->amount("fld_482")->text(), "15500.25");
    EXPECT_EQ(page->amount("fld_482_1")->text(), "15500.25");
    EXPECT_EQ(page->amount("fld_483")->text(), "-3500.25");
    EXPECT_EQ(page->amount("fld_484_1")->text(), "3500.25");
    EXPECT_EQ(page->text("fld_profname")->text(), "Maple Tax Services");
    EXPECT_EQ(page->text("fld_EfilerID")->text(), "A1B2C");
    EXPECT_EQ(page->text("fld_ConfirmCode")->text(), "ABC123");
    EXPECT_TRUE(page->radio("fld_490_1")->isChecked());
    EXPECT_TRUE(page->radio("fld_FileStatus_3")->isChecked());
    EXPECT_TRUE(calcs.empty());
    EXPECT_DOUBLE_EQ(t1.fld_482.value, 15500.25);
}

TEST_F(TaxForm_T1New_tab4Test, one_edit_asks_for_one_calculation_and_the_reload_shows_it)
{
    page->syncData();

    typeAndFinish(page->amount("fld_476"), "1200");

    ASSERT_EQ(calcs.size(), 1u);
    EXPECT_EQ(calcs.front(), &t1.fld_476);
    EXPECT_DOUBLE_EQ(t1.fld_476.value, 1200);

    // What the return window does next: line 48200 = 1200 instalments, shown twice.
    t1.fld_482 = 1200;
    page->GetDataFromDoc();
    EXPECT_EQ(page->amount("fld_482")->text(), "1200.00");
    EXPECT_EQ(page->amount("fld_482_1")->text(), "1200.00");
    EXPECT_EQ(calcs.size(), 1u);
}

// Line 49000 is the calculation's (it answers "not answered" on every calculation): its buttons
// take no click and no Tab stop.
TEST_F(TaxForm_T1New_tab4Test, radio_buttons_store_their_ids_and_line_49000_takes_no_click)
{
    t1.fld_bSetStatus = 1;
    page->syncData();

    const std::pair<const char *, int> clicks[]
        = {{"fld_FileStatus_0", 0}, {"fld_FileStatus_3", 3}};
    for (const auto &[name, id] : clicks) {
        SCOPED_TRACE(name);
        calcs.clear();
        page->radio(name)->click();
        EXPECT_EQ(t1.fld_FileStatus.value, id);
        ASSERT_EQ(calcs.size(), 1u);
        EXPECT_EQ(calcs.front(), &t1.fld_FileStatus);
    }
    ASSERT_EQ(t1.fld_490.value, -1);
    expectClosedChoice(*page, {"fld_490_0", "fld_490_1"}, t1.fld_490, calcs);
}

// The filing status can be edited only where the configuration lets the model set the flag.
TEST_F(TaxForm_T1New_tab4Test, filing_status_follows_the_set_status_flag_on_every_reload)
{
    const char *statusWidgets[] = {"fld_FileStatus_0",
        "fld_FileStatus_1",
        "fld_FileStatus_2",
        "fld_FileStatus_3",
        "fld_ConfirmCode",
        "fld_FileDate"};
    const char *alwaysOpen[] = {"fld_profname", "fld_profphone", "btnCOPY_TAXPREPARER_INFO"};

    page->syncData();
    for (bool flag : {false, true, false}) {
        SCOPED_TRACE(flag);
        t1.fld_bSetStatus = flag ? 1 : 0;
        page->GetDataFromDoc();
        for (const char *name : statusWidgets)
            EXPECT_EQ(page->findChild<QWidget *>(name)->isEnabled(), flag) << name;
        for (const char *name : alwaysOpen)
            EXPECT_TRUE(page->findChild<QWidget *>(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(calcs.empty());
}

TEST_F(TaxForm_T1New_tab4Test, copy_button_sends_the_preparer_event_to_the_return_window)
{
    t1.fld_profname = "Typed by hand";
    page->syncData();

    page->findChild<QPushButton *>("btnCOPY_TAXPREPARER_INFO")->click();
    page->findChild<QPushButton *>("btnCOPY_TAXPREPARER_INFO")->click();

    ASSERT_EQ(owner.events.size(), 2u);
    for (const OwnerWindow::Received &event : owner.events) {
        EXPECT_EQ(event.type, 5000);
        EXPECT_EQ(event.type, T1SyncPreparerEvent::Type);
        EXPECT_EQ(event.value, 0);
    }
    // The page itself writes nothing and asks for no calculation.
    EXPECT_EQ(t1.fld_profname.value.toQString(), "Typed by hand");
    EXPECT_TRUE(calcs.empty());
}

TEST_F(TaxForm_T1New_tab4Test, copy_button_without_a_return_window_does_nothing)
{
    TaxForm_T1New_tab4 orphan("Result", &t1, nullptr);
    orphan.syncData();
    orphan.OnCopyTaxPreparerAddr();
    SUCCEED();
}
