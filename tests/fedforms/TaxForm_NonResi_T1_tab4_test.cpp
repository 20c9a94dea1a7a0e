#include "TaxForm_NonResi_T1_tab4.h"

#include "ClosedChoice.h"
#include "DoubleLineEdit.h"
#include "MyEvent.h"
#include "PageHarness.h"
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

class ResultPage : public TaxForm_NonResi_T1_tab4
{
public:
    using TaxForm_NonResi_T1_tab4::m_mapForwardInfo;
    using TaxForm_NonResi_T1_tab4::TaxForm_NonResi_T1_tab4;

    DoubleLineEdit *amount(const char *key) const { return findChild<DoubleLineEdit *>(key); }
    StringLineEdit *text(const char *key) const { return findChild<StringLineEdit *>(key); }
    QRadioButton *radio(const char *name) const { return findChild<QRadioButton *>(name); }
};

// Stands in for the return window: records the custom events it is sent.
class OwnerWindow : public QWidget
{
public:
    std::vector<int> events;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() >= QEvent::User) {
            events.push_back(static_cast<int>(e->type()));
            return true;
        }
        return QWidget::event(e);
    }
};

const char *const calculatedKeys[] = {"fld_435",
    "fld_After438",
    "fld_After438_1",
    "fld_451",
    "fld_451_1",
    "fld_469",
    "fld_482",
    "fld_482_1",
    "fld_483",
    "fld_484",
    "fld_485"};

class TaxForm_NonResi_T1_tab4Test : public ::testing::Test
{
protected:
    TaxData_T1New t1;
    OwnerWindow owner;
    std::unique_ptr<ResultPage> page;
    std::vector<CField *> calcs;

    void SetUp() override
    {
        page = std::make_unique<ResultPage>("Result", &t1, &owner);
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

TEST_F(TaxForm_NonResi_T1_tab4Test, binds_every_widget_and_keeps_calculated_lines_closed)
{
    page->syncData();

    EXPECT_EQ(page->getTitle(), "Result");
    EXPECT_EQ(page->objectName(), "TaxForm_NonResi_T1_tab4");
    for (const char *key : calculatedKeys)
        EXPECT_FALSE(page->amount(key)->isEnabled()) << key;
    for (const char *key : {"fld_420",
             "fld_437",
             "fld_438",
             "fld_450_after",
             "fld_452",
             "fld_468",
             "fld_47556",
             "fld_47557",
             "fld_479"})
        EXPECT_TRUE(page->amount(key)->isEnabled()) << key;
    EXPECT_EQ(page->text("fld_EfilerID")->maxLength(), 10);
    EXPECT_EQ(page->text("fld_profphone")->maxLength(), 20);
    EXPECT_TRUE(page->text("fld_profphone")->inputMask().isEmpty());
    // Lines 45350 and 45355 are Schedules 11 and 12's, for a deemed resident: they take no
    // typing here.
    for (const char *key : {"fld_45350", "fld_45355"}) {
        ASSERT_NE(page->amount(key), nullptr) << key;
        EXPECT_FALSE(takesTyping(page->amount(key))) << key;
    }
    // Widgets the resident page has and this one must not.
    for (const char *key :
        {"fld_432", "fld_441", "fld_465", "fld_466", "fld_484_1", "fld_profaddr1", "fld_profaddr2"})
        EXPECT_EQ(page->findChild<QWidget *>(key), nullptr) << key;
}

// Only line 45200 asks for a worksheet; nothing links to other forms or carries a tooltip.
TEST_F(TaxForm_NonResi_T1_tab4Test, only_line_45200_has_a_line_number_and_nothing_links_out)
{
    page->syncData();

    EXPECT_TRUE(page->m_mapForwardInfo.empty());
    for (DoubleLineEdit *edit : page->findChildren<DoubleLineEdit *>()) {
        SCOPED_TRACE(edit->objectName().toStdString());
        EXPECT_EQ(edit->getLineNumber(), edit->objectName() == "fld_452" ? 45200 : 0);
        EXPECT_TRUE(edit->toolTip().isEmpty());
    }
    // Only the supplement has a worksheet here: a non-resident's tax deducted has none.
    expectOpensWorksheets(*page,
        t1,
        {{45200,
            "WST1F45200_tab1",
            &t1.fld_ws45200,
            "Line 45200 - Refundable Medical Expense Supplement",
            100,
            100}},
        {0, 43700, 45300});
}

TEST_F(TaxForm_NonResi_T1_tab4Test, loading_shows_fields_and_their_copies_without_a_calculation)
{
    t1.fld_420 = 5000;
    t1.fld_437 = 7000;
    t1.fld_438 = 1000.5;
    t1.fld_After438 = 5999.5;
    t1.fld_451 = 120.25;
    t1.fld_482 = 6119.75;
    t1.fld_483 = -1119.75;
    t1.fld_484 = 1119.75;
    t1.fld_profname = "Maple Tax Services";
    t1.fld_EfilerID = "A1B2C";
    t1.fld_490 = 0;
    t1.fld_FileStatus = 2;

    page->syncData();

    const std::pair<const char *, const char *> shown[] = {{"fld_420", "5000.00"},
        {"fld_438", "1000.50"},
        {"fld_After438", "5999.50"},
        {"fld_After438_1", "5999.50"},
        {"fld_451", "120.25"},
        {"fld_451_1", "120.25"},
        {"fld_482", "6119.75"},
        {"fld_482_1", "6119.75"},
        {"fld_483", "-1119.75"},
        {"fld_484", "1119.75"}};
    for (const auto &[key, text] : shown)
        EXPECT_EQ(page->amount(key)->text(), text) << key;
    EXPECT_EQ(page->text("fld_profname")->text(), "Maple Tax Services");
    EXPECT_EQ(page->text("fld_EfilerID")->text(), "A1B2C");
    EXPECT_TRUE(page->radio("fld_490_0")->isChecked());
    EXPECT_TRUE(page->radio("fld_FileStatus_2")->isChecked());
    EXPECT_TRUE(calcs.empty());
    EXPECT_DOUBLE_EQ(t1.fld_After438.value, 5999.5);
}

TEST_F(TaxForm_NonResi_T1_tab4Test, one_edit_asks_for_one_calculation)
{
    page->syncData();

    typeAndFinish(page->amount("fld_438"), "250");

    ASSERT_EQ(calcs.size(), 1u);
    EXPECT_EQ(calcs.front(), &t1.fld_438);
    EXPECT_DOUBLE_EQ(t1.fld_438.value, 250);

    // The return window's reload after the calculation: 43900 = 1000 - 250, shown twice.
    t1.fld_After438 = 750;
    page->GetDataFromDoc();
    EXPECT_EQ(page->amount("fld_After438")->text(), "750.00");
    EXPECT_EQ(page->amount("fld_After438_1")->text(), "750.00");
    EXPECT_EQ(calcs.size(), 1u);
}

// The filing status is always open here, whatever the set-status flag says.
TEST_F(TaxForm_NonResi_T1_tab4Test, radio_buttons_store_their_ids_and_status_stays_open)
{
    EXPECT_EQ(t1.fld_490.value, -1);
    EXPECT_EQ(t1.fld_FileStatus.value, -1);
    t1.fld_bSetStatus = 0;
    page->syncData();
    for (const char *name :
        {"fld_FileStatus_0", "fld_FileStatus_3", "fld_ConfirmCode", "fld_FileDate"})
        EXPECT_TRUE(page->findChild<QWidget *>(name)->isEnabled()) << name;

    const std::pair<const char *, int> clicks[] = {{"fld_FileStatus_0", 0},
        {"fld_FileStatus_1", 1},
        {"fld_FileStatus_2", 2},
        {"fld_FileStatus_3", 3}};
    for (const auto &[name, id] : clicks) {
        SCOPED_TRACE(name);
        calcs.clear();
        page->radio(name)->click();
        EXPECT_EQ(t1.fld_FileStatus.value, id);
        ASSERT_EQ(calcs.size(), 1u);
        EXPECT_EQ(calcs.front(), &t1.fld_FileStatus);
    }
    // Line 49000 is the calculation's: its buttons take no click and no Tab stop.
    ASSERT_EQ(t1.fld_490.value, -1);
    expectClosedChoice(*page, {"fld_490_0", "fld_490_1"}, t1.fld_490, calcs);
}

TEST_F(TaxForm_NonResi_T1_tab4Test, copy_button_sends_the_preparer_event_and_writes_nothing)
{
    t1.fld_profname = "Typed by hand";
    page->syncData();

    page->findChild<QPushButton *>("btnCOPY_TAXPREPARER_INFO")->click();

    ASSERT_EQ(owner.events.size(), 1u);
    EXPECT_EQ(owner.events.front(), 5000);
    EXPECT_EQ(owner.events.front(), T1SyncPreparerEvent::Type);
    EXPECT_EQ(t1.fld_profname.value.toQString(), "Typed by hand");
    EXPECT_TRUE(calcs.empty());

    TaxForm_NonResi_T1_tab4 orphan("Result", &t1, nullptr);
    orphan.syncData();
    orphan.OnCopyTaxPreparerAddr();
}
