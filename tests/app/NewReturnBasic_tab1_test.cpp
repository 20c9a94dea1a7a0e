// The new-return wizard as the main window builds it: the taxpayer page, then the forms page.
#include "NewReturnBasic_tab1.h"

#include "CFamilyTaxData.h"
#include "CMultiProvsTaxMgr.h"
#include "DataNewReturnBasic.h"
#include "DialogShot.h"
#include "EnumTypes.h"
#include "IndividualTaxData.h"
#include "NewReturnBasic_FormOption.h"
#include "PersonTyping.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include "TaxData_T1New.h"
#include "WizardBase.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class NewReturnWizard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
        record.fld_dob = QDate(1980, 1, 1);
        record.fld_dobSpouse = QDate(1980, 1, 1);
        wizard.setPage(
            NewReturnBasic_tab1::TaxpayerPage, new NewReturnBasic_tab1(&record, &wizard));
        wizard.setPage(
            NewReturnBasic_tab1::FormsPage, new NewReturnBasic_FormOption(&record, &wizard));
        wizard.initUI(700, 470);
        wizard.show();
    }
    void TearDown() override { CMultiProvsTaxMgr::setLibraryFolder(QString()); }

    template <class T>
    T *widget(const char *name)
    {
        T *found = wizard.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void type(const char *name, const QString &text)
    {
        auto *edit = widget<StringLineEdit>(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        emit edit->editingFinished();
    }
    void chooseProvince(int code)
    {
        auto *combo = widget<QComboBox>("fld_TaxPronv");
        combo->setCurrentIndex(combo->findData(code));
    }
    void tick(const char *name) { widget<QCheckBox>(name)->click(); }
    // Finishes the wizard and builds the return from the record as the main window does.
    IndividualTaxData *finish()
    {
        wizard.accept();
        family.NewData(&record);
        return family.getCurIndvTaxData();
    }

    DataNewReturnBasic record;
    WizardBase wizard {nullptr, QStringLiteral("Create a new tax return")};
    CFamilyTaxData family {MultiProvsTaxMgrMode_Interview};
};

TEST_F(NewReturnWizard, next_needs_a_last_name_and_a_jurisdiction)
{
    const struct
    {
        const char *lastName;
        int province;
        bool moves;
    } rows[] = {
        {"", Province::ON, false},
        {"   ", Province::ON, false},
        {"Lee", Province::None, false},
        {"Lee", Province::NonResident, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.lastName);
        wizard.restart();
        type("fld_LastName", QString::fromLatin1(row.lastName));
        chooseProvince(row.province);
        wizard.next();
        EXPECT_EQ(wizard.currentId(),
            row.moves ? NewReturnBasic_tab1::FormsPage : NewReturnBasic_tab1::TaxpayerPage);
    }
    // Straight to the forms page, which is the last one.
    EXPECT_TRUE(wizard.currentPage()->isFinalPage());
}

TEST_F(NewReturnWizard, the_page_shows_the_record_defaults_and_the_marital_codes)
{
    saveDialogShot(wizard, QStringLiteral("NewReturnBasic_tab1"));
    EXPECT_EQ(widget<StyledDateEdit>("fld_dob")->text(), QStringLiteral("1980/01/01"));
    auto *group = widget<QButtonGroup>("fld_MaritalStatus");
    const char *texts[] = {"Married", "Common-law", "Widowed", "Divorced", "Separated", "Single"};
    for (int code = MaritalStatus::Married; code <= MaritalStatus::Single; ++code) {
        QAbstractButton *button = group->button(code);
        ASSERT_NE(button, nullptr) << code;
        EXPECT_EQ(button->text(), QString::fromLatin1(texts[code]));
        button->click();
        EXPECT_EQ(record.fld_nMaritalStatus.value, code);
    }
    // The edits take no more than the new T1 holds.
    type("fld_FirstName", QString(40, QLatin1Char('A')));
    EXPECT_EQ(record.fld_FirstName.value.toQString(), QString(30, QLatin1Char('A')));
}

// Reached by Tab, the closed list takes a jurisdiction's name as typed, blanks and brackets too,
// and chooses it as a click on it does; the list stays closed.
TEST_F(NewReturnWizard, typing_a_jurisdictions_name_into_the_closed_list_chooses_it)
{
    auto *list = widget<QComboBox>("fld_TaxPronv");
    const struct
    {
        const char *typed;
        int province;
    } rows[] = {
        {"Ontario", Province::ON},
        {"Prince Edward Island", Province::PE},
        {"Non-Resident (Section 217)", Province::Section217},
        {"Newfoundland and Labrador", Province::NL},
        {"British Columbia", Province::BC},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.typed);
        chooseProvince(Province::None);
        enterBox(list, Entry::Tab);
        ASSERT_TRUE(list->hasFocus());
        QTest::keyClicks(list, QString::fromLatin1(row.typed));
        EXPECT_FALSE(list->view()->isVisible());
        EXPECT_EQ(list->currentText(), QString::fromLatin1(row.typed));
        EXPECT_EQ(record.fld_iProv.value, row.province);
        // Waits out the typing pause, so that the next name starts a search of its own.
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
    }
    // A space typed after a pause opens the list, as it always has.
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_TRUE(list->view()->isVisible());
    list->hidePopup();
}

// A deemed resident finds an entry by typing "Deemed": it makes the non-resident return and says
// where the T1 asks the person's residency status.
TEST_F(NewReturnWizard, typing_deemed_finds_the_deemed_residents_entry)
{
    auto *list = widget<QComboBox>("fld_TaxPronv");
    enterBox(list, Entry::Tab);
    ASSERT_TRUE(list->hasFocus());
    QTest::keyClicks(list, QStringLiteral("Deemed"));
    EXPECT_TRUE(list->currentText().startsWith(QLatin1String("Deemed Resident")));
    EXPECT_TRUE(list->currentText().contains(QLatin1String("line 17700 on T1 page 1")));
    EXPECT_EQ(record.fld_iProv.value, Province::NonResident);
    saveDialogShot(wizard, QStringLiteral("NewReturnBasic_tab1_deemed"));

    type("fld_LastName", QStringLiteral("Lee"));
    wizard.next();
    EXPECT_EQ(wizard.currentId(), NewReturnBasic_tab1::FormsPage);
    IndividualTaxData *person = finish();
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->getProvince(), Province::NonResident);
}

TEST_F(NewReturnWizard, a_return_needs_no_first_name_sin_or_marital_status)
{
    type("fld_LastName", QStringLiteral("Lee"));
    chooseProvince(Province::NonResident);
    wizard.next();
    IndividualTaxData *person = finish();
    auto *t1 = dynamic_cast<TaxData_T1New *>(person->GetFormData(Form::T1, false));
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ(t1->fld_LastName.value, CString("Lee"));
    EXPECT_TRUE(t1->fld_FirstName.value.IsEmpty());
    EXPECT_EQ(t1->fld_DOB.value, QDate(1980, 1, 1));
    EXPECT_FALSE(person->HasForm(Form::SCH2));
}

TEST_F(NewReturnWizard, a_sin_typed_or_pasted_in_groups_keeps_its_nine_digits)
{
    auto *sin = widget<StringLineEdit>("fld_sin");
    const struct
    {
        const char *text;
        bool pasted;
    } cases[] = {
        {"130 692 544", false},
        {"130-692-544", false},
        // A tenth digit is refused, as a box of nine refuses it.
        {"1306925441", false},
        {"130 692 544", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << (c.pasted ? " pasted" : " typed"));
        record.fld_SinNum = "";
        sin->clear();
        sin->setModified(false);
        if (c.pasted) {
            QApplication::clipboard()->setText(QString::fromLatin1(c.text));
            enterBox(sin, Entry::ClickMiddle);
            QTest::keyClick(sin, Qt::Key_V, Qt::ControlModifier);
            leaveBox(Leave::Tab);
        } else {
            typeAsPerson(sin, QString::fromLatin1(c.text), Entry::ClickMiddle, Leave::Tab);
        }
        EXPECT_EQ(sin->text(), QStringLiteral("130692544"));
        EXPECT_EQ(record.fld_SinNum.value, CString("130692544"));
    }
    type("fld_LastName", QStringLiteral("Lee"));
    chooseProvince(Province::NonResident);
    wizard.next();
    auto *t1 = dynamic_cast<TaxData_T1New *>(finish()->GetFormData(Form::T1, false));
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ(t1->fld_SinNum.value, CString("130692544"));
}

TEST_F(NewReturnWizard, ticked_forms_are_added_in_the_table_order_with_both_schedule_11)
{
    type("fld_LastName", QStringLiteral("Lee"));
    chooseProvince(Province::ON);
    widget<QRadioButton>("fld_MaritalStatus_0")->click();
    wizard.next();
    saveDialogShot(wizard, QStringLiteral("NewReturnBasic_FormOption"));
    // Ticked last to first.
    for (const char *name : {"fld_bT1DD", "fld_bT776", "fld_bSch11", "fld_bSch9", "fld_bSch3"})
        tick(name);
    IndividualTaxData *person = finish();
    std::vector<ENUMTYPE_FORM> chosen;
    const std::vector<ENUMTYPE_FORM> order {
        Form::SCH3, Form::SCH9, Form::SCH11, Form::T776.id, Form::T1DD};
    for (const STRUCT_FORMDATA_ITEM_2004 *entry : person->getFormList()) {
        if (std::find(order.begin(), order.end(), entry->type) != order.end())
            chosen.push_back(entry->type);
    }
    EXPECT_EQ(chosen, order);
    EXPECT_TRUE(person->HasForm(Form::ON_S11));
    // Married: Schedule 2 and the spouse lines as the record left them.
    EXPECT_TRUE(person->HasForm(Form::SCH2));
    auto *t1 = dynamic_cast<TaxData_T1New *>(person->GetFormData(Form::T1, false));
    EXPECT_TRUE(t1->fld_FirstNameOfSpouse.value.IsEmpty());
    EXPECT_EQ(t1->fld_DOBSpouse.value, QDate(1980, 1, 1));
}

} // namespace
