#include "TaxForm_T1New_tab1.h"

#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "EventRecordingWindow.h"
#include "PersonTyping.h"
#include "RecordingMessageHandler.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include "T1SyncSpouseAddrEvent.h"
#include "TaxData_T1New.h"
#include "WorksheetOpenerCheck.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Tab1Page : public TaxForm_T1New_tab1
{
public:
    using TaxForm_T1New_tab1::TaxForm_T1New_tab1;

    template <class W>
    W *w(const char *name) const
    {
        return findChild<W *>(name);
    }
    DoubleLineEdit *amount(const char *key) const { return w<DoubleLineEdit>(key); }
    // Records the worksheets asked for instead of showing their dialog.
    void ShowWorksheetEditDlg(int id, long) override { opened.push_back(id); }
    std::vector<int> opened;
};

const char *const kSpouseAmounts[] = {"fld_SpouseF236",
    "fld_SpouseUUCB",
    "fld_SpouseUCCBRepayment",
    "fld_spouse_RDSP_income",
    "fld_spouse_RDSP_repayment"};

class TaxForm_T1New_tab1Test : public ::testing::Test
{
protected:
    TaxData_T1New t1;
    EventRecordingWindow owner;
    Tab1Page page {"Identification", &t1, &owner};
    std::vector<CField *> calcs;
    RecordingMessageHandler messages;

    void SetUp() override
    {
        QObject::connect(&page, &BaseTaxPage::signalCalc, [this](CTaxData_Form *, CField *field) {
            calcs.push_back(field);
        });
    }

    void setSpouseAmounts(double v)
    {
        t1.fld_ws_spouseinc.fld_SpouseIncomeLine236 = v;
        t1.fld_ws_spouseinc.fld_SpouseIncomeLine260 = v;
        t1.fld_SpouseUUCB = v;
        t1.fld_SpouseUCCBRepayment = v;
        t1.fld_spouse_RDSP_income = v;
        t1.fld_spouse_RDSP_repayment = v;
    }
    std::vector<double> spouseAmounts() const
    {
        return {t1.fld_ws_spouseinc.fld_SpouseIncomeLine236.value,
            t1.fld_ws_spouseinc.fld_SpouseIncomeLine260.value,
            t1.fld_SpouseUUCB.value,
            t1.fld_SpouseUCCBRepayment.value,
            t1.fld_spouse_RDSP_income.value,
            t1.fld_spouse_RDSP_repayment.value};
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

TEST_F(TaxForm_T1New_tab1Test, binds_every_widget_to_the_t1_field_of_its_name)
{
    page.syncData();

    EXPECT_EQ(page.bindings().size(), 62u);
    EXPECT_FALSE(page.w<CT1ComboBox>("fld_iTaxProv")->isEnabled());
    const std::pair<const char *, int> limits[] = {{"fld_FirstName", 30},
        {"fld_MiddleName", 30},
        {"fld_LastName", 30},
        {"fld_nac", 10},
        {"fld_CountryCode3", 3},
        {"fld_USAStateCode2", 2}};
    for (const auto &[key, max] : limits)
        EXPECT_EQ(page.w<StringLineEdit>(key)->maxLength(), max) << key;
    EXPECT_EQ(page.w<StringLineEdit>("fld_Phone")->inputMask(), "(000)-0000000");
}

TEST_F(TaxForm_T1New_tab1Test, loading_shows_the_return_without_a_calculation)
{
    t1.fld_FirstName = "Marie";
    t1.fld_iTaxProv = 10;
    t1.fld_nMaritalStatus = 3;
    t1.fld_PostBankruptNetIncome = 1234.5;

    page.syncData();

    EXPECT_EQ(page.w<StringLineEdit>("fld_FirstName")->text(), "Marie");
    EXPECT_EQ(page.w<CT1ComboBox>("fld_iTaxProv")->currentIndex(), 10);
    EXPECT_TRUE(page.w<QRadioButton>("fld_nMaritalStatus_3")->isChecked());
    EXPECT_EQ(page.amount("fld_PostBankruptNetIncome")->text(), "1234.50");
    EXPECT_TRUE(calcs.empty());
    EXPECT_EQ(t1.fld_iTaxProv.value, 10);
}

TEST_F(TaxForm_T1New_tab1Test, one_edit_asks_for_one_calculation)
{
    page.syncData();

    typeAndFinish(page.amount("fld_PostBankruptNetIncome"), "2500");

    ASSERT_EQ(calcs.size(), 1u);
    EXPECT_EQ(calcs.front(), &t1.fld_PostBankruptNetIncome);
    EXPECT_DOUBLE_EQ(t1.fld_PostBankruptNetIncome.value, 2500);
}

TEST_F(
    TaxForm_T1New_tab1Test, spouse_amounts_follow_the_spouse_situation_and_clear_only_while_closed)
{
    struct Row
    {
        int status;
        bool changed;
        bool separatedUnder90Days;
        bool enabled;
        bool cleared;
    };
    const Row rows[] = {
        {0, false, false, true, false},
        {1, false, false, true, false},
        {-1, false, false, false, true},
        {-1, false, true, true, false},
        {2, true, false, true, false},
        {2, false, false, false, true},
        {3, false, false, false, true},
        {4, false, true, true, false},
        {5, true, false, false, true},
        {5, false, false, false, true},
    };
    page.syncData();
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << "status " << row.status << " changed " << row.changed
                                        << " sep90 " << row.separatedUnder90Days);
        t1.fld_nMaritalStatus = row.status;
        t1.fld_m_bMarritalChange = row.changed;
        t1.fld_m_bSepLess90Days = row.separatedUnder90Days;
        setSpouseAmounts(700);
        page.GetDataFromDoc();
        for (const char *key : kSpouseAmounts)
            EXPECT_EQ(page.amount(key)->isEnabled(), row.enabled) << key;
        // The spouse's facts, which the calculation clears along with the amounts.
        for (const char *key : {"fld_SinNumOfSpouse",
                 "fld_FirstNameOfSpouse",
                 "fld_DOBSpouse",
                 "fld_SpouseDOEntry",
                 "fld_bSpouseSelfEmp",
                 "fld_bSpouseNonResident"})
            EXPECT_EQ(page.w<QWidget>(key)->isEnabled(), row.enabled) << key;
        // The date of the change is kept only with the change checked.
        EXPECT_EQ(page.w<StyledDateEdit>("fld_ws_maritalchg_date")->isEnabled(), row.changed);

        page.PutDataToDoc();
        for (double v : spouseAmounts())
            EXPECT_DOUBLE_EQ(v, row.cleared ? 0 : 700);
        // Line 23600 follows its worksheet at the next calculation, not here.
        EXPECT_DOUBLE_EQ(t1.fld_SpouseF236.value, 0);
    }
}

TEST_F(TaxForm_T1New_tab1Test, copy_address_button_delivers_one_5001_event_to_the_owner)
{
    page.syncData();

    QTest::mouseClick(page.w<QPushButton>("btnCOPY_ADDR_TO_SPOUSE_RETURN"), Qt::LeftButton);

    ASSERT_EQ(owner.events.size(), 1u);
    EXPECT_EQ(owner.events.front(), T1SyncSpouseAddrEvent::Type);
    EXPECT_EQ(T1SyncSpouseAddrEvent::Type, 5001);
    EXPECT_TRUE(messages.calls.isEmpty());
}

TEST_F(TaxForm_T1New_tab1Test, foreign_address_reminder_shows_only_when_switched_on)
{
    page.syncData();
    QCheckBox *box = page.w<QCheckBox>("fld_bUseForeignAddr");

    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].title, "Use Foreign Address");
    EXPECT_EQ(messages.calls[0].text,
        "Please make sure to select the correct Residency Type for the tax payer in form T1248 "
        "Schedule D.");
    EXPECT_TRUE(t1.fld_bUseForeignAddr.value);

    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(messages.calls.size(), 1);
    EXPECT_FALSE(t1.fld_bUseForeignAddr.value);
}

TEST_F(TaxForm_T1New_tab1Test, coupled_return_locks_the_statuses_without_a_spouse)
{
    t1.setCoupledReturn(true);
    page.syncData();

    for (int value = 0; value < 6; ++value) {
        const QString name = QString("fld_nMaritalStatus_%1").arg(value);
        EXPECT_EQ(page.findChild<QRadioButton *>(name)->isEnabled(), value < 3) << value;
    }
    // The spouse's own return gives these, over anything typed here.
    for (const char *key : {"fld_SinNumOfSpouse",
             "fld_FirstNameOfSpouse",
             "fld_DOBSpouse",
             "fld_SpouseDOEntry",
             "fld_bSpouseSelfEmp"})
        EXPECT_FALSE(page.w<QWidget>(key)->isEnabled()) << key;
    EXPECT_EQ(page.amount("fld_SpouseF236")->toolTip(),
        "For a coupled return this is copied from the spouse's own return: click it or press "
        "Return to see the spouse income worksheet.");
    EXPECT_TRUE(page.amount("fld_SpouseF236")->isReadOnly());
}

TEST_F(TaxForm_T1New_tab1Test, uncoupled_page_shows_link_tooltips_refile_notice_and_worksheet_ids)
{
    t1.fld_nMaritalStatus = MaritalStatus::Married;
    page.syncData();

    EXPECT_TRUE(page.w<QRadioButton>("fld_nMaritalStatus_5")->isEnabled());
    EXPECT_TRUE(page.w<QCheckBox>("fld_bSpouseSelfEmp")->isEnabled());
    EXPECT_EQ(page.amount("fld_SpouseUUCB")->toolTip(),
        "For coupled return, it is copied from line 117 of spouse's tax return.");
    EXPECT_EQ(page.amount("fld_SpouseF236")->toolTip(),
        "Line 23600 of the spouse's return: type it here. Double-click the box or press F3 to "
        "open the spouse income worksheet, which also takes the spouse's taxable income.");
    EXPECT_EQ(page.amount("fld_SpouseF236")->getLineNumber(), 236);
    EXPECT_EQ(page.w<StringLineEdit>("fld_TPEmail")->getLineNumber(), 1001);

    QLabel *caption = page.w<QLabel>("Label_CountryCode3");
    EXPECT_TRUE(caption->text().contains(">3-Letter Country Code</a>"));
    EXPECT_TRUE(caption->openExternalLinks());

    QLabel *refile = page.w<QLabel>("REFILE_DESCRIPTION");
    EXPECT_TRUE(refile->isHidden());
    t1.fld_ReFile = 1;
    page.GetDataFromDoc();
    EXPECT_FALSE(refile->isHidden());
    EXPECT_EQ(refile->styleSheet(), "QLabel{color:red;}");

    expectOpensWorksheets(page,
        t1,
        {{236, "WST1SpouseInc_tab1", &t1.fld_ws_spouseinc, "Spouse Income Worksheet", 130, 20},
            {1001, "WSTpEmail_tab1", &t1.fld_ws_TPEmail, "Email notifications from CRA", 50, 100}},
        {0, 237, 1000});
}

// Line 23600 of the spouse's return, which a return filed alone needs: typed into its box it is
// the spouse income worksheet's line, and the calculation takes it from there.
TEST_F(TaxForm_T1New_tab1Test, the_spouse_net_income_typed_in_its_box_is_the_worksheet_line)
{
    t1.fld_nMaritalStatus = MaritalStatus::Married;
    page.syncData();
    DoubleLineEdit *box = page.amount("fld_SpouseF236");
    ASSERT_TRUE(box->isEnabled());
    ASSERT_FALSE(box->isReadOnly());
    // The whole page, as in the return's window, so that a click lands in the box.
    page.resize(page.sizeHint());

    double typed = 37000.0;
    for (Entry entry : everyEntry) {
        for (Leave leave : everyLeave) {
            SCOPED_TRACE(std::string(entryName(entry)) + ", " + leaveName(leave));
            typed += 100.0;
            const QString text = QString::number(typed, 'f', 0);
            page.opened.clear();
            calcs.clear();
            typeAsPerson(box, text, entry, leave);
            EXPECT_DOUBLE_EQ(t1.fld_ws_spouseinc.fld_SpouseIncomeLine236.value, typed);
            EXPECT_EQ(calcs.size(), 1u);
            // The calculation shows it again from the worksheet.
            t1.CalculateTotalIncome(false);
            page.GetDataFromDoc();
            EXPECT_EQ(box->text(), text + QStringLiteral(".00"));
            // Typing opens nothing; the worksheet is a double-click away.
            EXPECT_TRUE(page.opened.empty());
            box->clearFocus();
        }
    }
    QTest::mouseDClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    EXPECT_EQ(page.opened, std::vector<int> {236});

    // A coupled return copies it from the spouse's return: typing is refused and a click
    // opens the worksheet.
    TaxData_T1New coupled;
    coupled.fld_nMaritalStatus = MaritalStatus::Married;
    coupled.setCoupledReturn(true);
    coupled.fld_ws_spouseinc.fld_SpouseIncomeLine236 = 5000;
    coupled.CalculateTotalIncome(false);
    Tab1Page shown {"Identification", &coupled, &owner};
    shown.syncData();
    shown.resize(shown.sizeHint());
    shown.show();
    DoubleLineEdit *copy = shown.amount("fld_SpouseF236");
    ASSERT_TRUE(copy->isReadOnly());
    QToolTip::hideText();
    EXPECT_EQ(typeAsPerson(copy, "37655", Entry::Tab, Leave::Tab), "5000.00");
    EXPECT_EQ(QToolTip::text(), copy->toolTip());
    EXPECT_DOUBLE_EQ(coupled.fld_ws_spouseinc.fld_SpouseIncomeLine236.value, 5000);
    QTest::mouseClick(copy, Qt::LeftButton, Qt::NoModifier, copy->rect().center());
    EXPECT_EQ(shown.opened, std::vector<int> {236});
    QToolTip::hideText();
}

TEST_F(TaxForm_T1New_tab1Test, a_sin_typed_in_groups_keeps_its_nine_digits)
{
    t1.fld_nMaritalStatus = MaritalStatus::Married;
    page.syncData();
    const struct
    {
        const char *typed;
        const char *kept;
    } cases[] = {
        {"130 692 544", "130692544"},
        {"130-692-544", "130692544"},
        {"130 - 692 - 544", "130692544"},
        // A separator typed last still leaves a number to store.
        {"130 692 544 ", "130692544"},
        // A tenth character is refused, as a box of nine refuses it.
        {"1306925441", "130692544"},
    };
    for (const auto &c : cases) {
        for (const char *key : {"fld_SinNum", "fld_SinNumOfSpouse"}) {
            SCOPED_TRACE(testing::Message() << key << " " << c.typed);
            auto *box = page.w<StringLineEdit>(key);
            ASSERT_TRUE(box && box->isEnabled());
            t1.fld_SinNum = "";
            t1.fld_SinNumOfSpouse = "";
            page.GetDataFromDoc();
            EXPECT_EQ(typeAsPerson(box, c.typed, Entry::Tab, Leave::Tab), c.kept);
            EXPECT_EQ(dynamic_cast<CStringField *>(t1.FindField(key))->value, CString(c.kept));
        }
    }
    // A number of ten digits that a file brought shows as it is and can be shortened.
    t1.fld_SinNum = "1306925441";
    page.GetDataFromDoc();
    auto *box = page.w<StringLineEdit>("fld_SinNum");
    EXPECT_EQ(box->text(), "1306925441");
    enterBox(box, Entry::Tab);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    leaveBox(Leave::Tab);
    EXPECT_EQ(t1.fld_SinNum.value, CString("130692544"));
}
