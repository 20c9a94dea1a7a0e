#include "PpgWizardPage.h"

#include "CDateTimeField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CWSBaseData.h"
#include "DoubleLineEdit.h"
#include "PageBindingCheck.h"
#include "PersonTyping.h"
#include "RecordingMessageHandler.h"
#include "SampleForm.h"
#include "StringLineEdit.h"
#include "StyledComboBox.h"
#include "StyledDateTimeEdit.h"
#include "WizardBase.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A wizard record with no form behind it, as the new-return wizard has.
class WizardRecord : public CWSBaseData
{
public:
    WizardRecord()
    {
        registerField(fld_amount, "fld_amount");
        registerField(fld_total, "fld_total");
        registerField(fld_name, "fld_name");
        registerField(fld_note, "fld_note");
        registerField(fld_when, "fld_when");
        registerField(fld_kind, "fld_kind");
    }

    CFloatField fld_amount;
    CFloatField fld_total;
    CStringField fld_name;
    CStringField fld_note;
    CDateTimeField fld_when;
    CIntField fld_kind {};
};

template <class Widget>
Widget *addNamed(QWidget *page, const char *name)
{
    auto *widget = new Widget(page);
    widget->setObjectName(name);
    page->layout()->addWidget(widget);
    return widget;
}

class RecordPage : public PpgWizardPage
{
public:
    RecordPage(WizardRecord *record, CTaxData_Form *form, QWidget *parent = nullptr)
        : PpgWizardPage(record, form, parent)
    {
        new QVBoxLayout(this);
        amount = addNamed<DoubleLineEdit>(this, "fld_amount");
        total = addNamed<DoubleLineEdit>(this, "fld_total");
        total->setEnabled(false);
        name = addNamed<StringLineEdit>(this, "fld_name");
        note = addNamed<QPlainTextEdit>(this, "fld_note");
        when = addNamed<StyledDateTimeEdit>(this, "fld_when");
        kind = addNamed<StyledComboBox>(this, "fld_kind");
        formLine = addNamed<DoubleLineEdit>(this, "fld_10100");
    }

    void AssociateFormData() override
    {
        ++associateCalls;
        kind->AddString("None");
        kind->AddString("Other");
        bindAmount(amount);
        bindAmountDisplay(total);
        bindString(name);
        bindPlainText(note);
        bindDateTime(when);
        bindComboBox(kind);
        // Not a field of the record: the form's field of that key.
        bindAmount(formLine);
    }

    DoubleLineEdit *amount;
    DoubleLineEdit *total;
    StringLineEdit *name;
    QPlainTextEdit *note;
    StyledDateTimeEdit *when;
    StyledComboBox *kind;
    DoubleLineEdit *formLine;
    int associateCalls = 0;
};

// The same widgets bound by object name.
class NamedRecordPage : public RecordPage
{
public:
    using RecordPage::RecordPage;

    void AssociateFormData() override
    {
        kind->AddString("None");
        kind->AddString("Other");
        PpgWizardPage::AssociateFormData();
    }
};

} // namespace

TEST(PpgWizardPage, binding_by_object_name_gives_the_bindings_of_the_hand_written_table)
{
    // Multi-line text, date-time and list included; fld_10100 is the form's, not the record's.
    SampleForm form;
    WizardRecord record;
    RecordPage byHand(&record, &form);
    NamedRecordPage byName(&record, &form);
    byHand.syncData();
    byName.syncData();

    EXPECT_EQ(bindingRows(byName), bindingRows(byHand));
    EXPECT_EQ(bindingRows(byName).size(), 7u);
}

TEST(PpgWizardPage, a_wizard_binds_the_page_once_and_shows_its_record_each_time)
{
    SampleForm form;
    form.fld_10100 = 12.0;
    WizardRecord record;
    record.fld_amount = 1500.0;
    record.fld_total = 1800.25;
    record.fld_note = "line one\nline two";
    record.fld_kind = 1;
    WizardBase wizard(nullptr, "New return");
    auto *page = new RecordPage(&record, &form);
    wizard.addPage(page);

    wizard.show();

    EXPECT_EQ(page->associateCalls, 1);
    EXPECT_EQ(page->amount->text(), "1500.00");
    EXPECT_EQ(page->total->text(), "1800.25");
    EXPECT_EQ(page->note->toPlainText(), "line one\nline two");
    EXPECT_EQ(page->kind->currentIndex(), 1);
    EXPECT_EQ(page->formLine->text(), "12.00");
    EXPECT_TRUE(page->when->text().trimmed().isEmpty());

    record.fld_amount = 99.0;
    wizard.restart();
    EXPECT_EQ(page->associateCalls, 1);
    EXPECT_EQ(page->amount->text(), "99.00");
}

TEST(PpgWizardPage, one_finished_edit_writes_its_field_and_emits_once)
{
    WizardRecord record;
    RecordPage page(&record, nullptr);
    page.syncData();
    std::vector<CField *> edits;
    QObject::connect(&page, &PpgWizardPage::signalCalc, [&](CTaxData_Form *form, CField *field) {
        EXPECT_EQ(form, nullptr);
        edits.push_back(field);
    });

    page.amount->selectAll();
    QTest::keyClicks(page.amount, "75.5");
    QTest::keyClick(page.amount, Qt::Key_Return);
    emit page.amount->editingFinished();
    emit page.name->editingFinished();

    EXPECT_EQ(edits, (std::vector<CField *> {&record.fld_amount}));
    EXPECT_EQ(record.fld_amount.value, 75.5);
}

TEST(PpgWizardPage, validating_the_page_stores_its_entries_but_never_a_display)
{
    WizardRecord record;
    record.fld_total = 10.0;
    RecordPage page(&record, nullptr);
    page.syncData();
    const QDateTime when(QDate(2024, 3, 1), QTime(9, 30));

    page.name->setText("Tremblay");
    page.name->setModified(true);
    QTest::keyClicks(page.note, "Moved in March");
    page.when->setDateTimeValue(when);
    page.total->setText("5");
    page.total->setModified(true);

    EXPECT_TRUE(page.validatePage());
    EXPECT_EQ(record.fld_name.value, "Tremblay");
    EXPECT_EQ(record.fld_note.value, "Moved in March");
    EXPECT_EQ(record.fld_when.value, when);
    EXPECT_EQ(record.fld_total.value, 10.0);
}

TEST(PpgWizardPage, a_removed_form_leaves_its_worksheet_page_inert)
{
    auto form = std::make_unique<SampleForm>();
    // In a return the worksheet is a member of the form and goes with it.
    WizardRecord record;
    RecordPage page(&record, form.get());
    page.syncData();
    int edits = 0;
    QObject::connect(
        &page, &PpgWizardPage::signalCalc, [&](CTaxData_Form *, CField *) { ++edits; });
    form.reset();

    page.formLine->setText("5");
    page.formLine->setModified(true);
    emit page.formLine->editingFinished();
    page.amount->setText("6");
    page.amount->setModified(true);
    page.GetDataFromDoc();
    EXPECT_TRUE(page.validatePage());

    EXPECT_EQ(edits, 0);
    EXPECT_EQ(record.fld_amount.value, 0.0);
}

// A form that keys a count of a wizard record's as its own, with its range.
class MonthsForm : public SampleForm
{
public:
    explicit MonthsForm(WizardRecord &record)
    {
        registerField(record.fld_amount, "fld_months", TypedHold::monthsOfTheYear());
    }
};

TEST(PpgWizardPage, a_count_its_form_holds_is_held_on_the_worksheet_page_with_a_word)
{
    WizardRecord record;
    // The form holds its worksheet's count of months.
    MonthsForm form(record);
    RecordPage page(&record, &form);
    page.syncData();
    std::vector<CField *> edits;
    QObject::connect(&page, &PpgWizardPage::signalCalc, [&](CTaxData_Form *, CField *field) {
        edits.push_back(field);
    });

    RecordingMessageHandler messages;
    typeAsPerson(page.amount, QStringLiteral("15"), Entry::Tab, Leave::Tab);
    EXPECT_EQ(record.fld_amount.value, 12.0);
    EXPECT_EQ(page.amount->text(), QStringLiteral("12.00"));
    EXPECT_EQ(edits, (std::vector<CField *> {&record.fld_amount}));
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_TRUE(messages.calls.first().text.startsWith(
        QStringLiteral("\"15\" is not a number of months the box \"fld_amount\" of ")));
    EXPECT_TRUE(messages.calls.first().text.endsWith(
        QStringLiteral("it takes 0 to 12. The box holds 12.00.")));

    // Within the range: stored as typed, without a word.
    typeAsPerson(page.amount, QStringLiteral("7"), Entry::Tab, Leave::Tab);
    EXPECT_EQ(record.fld_amount.value, 7.0);
    EXPECT_EQ(messages.calls.size(), 1);
}
