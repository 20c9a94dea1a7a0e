#include "BaseTaxPage.h"

#include "DoubleLineEdit.h"
#include "EventForwardEdit.h"
#include "MathUtils.h"
#include "PageBindingCheck.h"
#include "PersonTyping.h"
#include "RecordingMessageHandler.h"
#include "SampleForm.h"
#include "StringLineEdit.h"
#include "StyledComboBox.h"
#include "StyledDateEdit.h"
#include "ui_BaseTaxPage_test.h"

#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

// The sample form plus the two list fields the page needs.
class PageForm : public SampleForm
{
public:
    PageForm()
    {
        registerField(fld_province, "fld_province");
        registerField(fld_choice, "fld_choice");
    }

    CIntField fld_province {};
    CIntField fld_choice {};
};

void fillLists(Ui::SamplePage &ui)
{
    // Codes as item data: the province list of a non-resident return.
    ui.fld_province->addItem("--", 0);
    ui.fld_province->addItem("Ontario", 9);
    ui.fld_province->addItem("Quebec", 11);
    // No item data: the index is the value.
    ui.fld_choice->AddString("First");
    ui.fld_choice->AddString("Second");
    ui.fld_choice->AddString("Third");
}

// A page with a hand-written binding table.
class SamplePage : public BaseTaxPage
{
public:
    explicit SamplePage(CTaxData_Form *form, QWidget *owner = nullptr)
        : BaseTaxPage(1, form, owner)
    {
        ui.setupUi(this);
    }

    void AssociateFormData() override
    {
        ++associateCalls;
        fillLists(ui);

        m_mapForwardInfo.insert({10100, STRUCT_FORWARD_FORM_INFO_TYPE {0, 60, 1}});
        ui.fld_10100->setLineNumber(10100);
        ui.fld_10100->setToolTip(getTooltip(10100));
        ui.fld_rate->m_nDecimals = 4;

        bindAmount(ui.fld_10100);
        bindAmountDisplay(ui.fld_10100_1);
        bindAmount(ui.fld_rate);
        bindAmount(ui.fld_kept);
        bindString(ui.fld_name);
        bindStringDisplay(ui.fld_name_1);
        if (bindFlag)
            bindCheckBox(ui.fld_flag);
        bindRadioGroup(ui.fld_count);
        bindComboBox(ui.fld_province);
        bindComboBox(ui.fld_choice);
        bindDate(ui.fld_date);
        bindDateDisplay(ui.fld_date_1);
        bindAmount(ui.fld_ws_sample_fld_amount, strayAmount);
    }

    using BaseTaxPage::editableAmountFields;
    using BaseTaxPage::m_mapCalcFields;
    using BaseTaxPage::m_mapCalcStringFields;
    using BaseTaxPage::m_mapFloatEdits;
    using BaseTaxPage::m_mapFloatFields;

    Ui::SamplePage ui;
    int associateCalls = 0;
    bool bindFlag = true;
    CFloatField *strayAmount = nullptr;
};

// The same designer form bound by object name: lists filled, exceptions bound, then the rest.
class NamedPage : public SamplePage
{
public:
    using SamplePage::SamplePage;

    void AssociateFormData() override
    {
        fillLists(ui);
        if (strayAmount)
            bindAmount(ui.fld_ws_sample_fld_amount, strayAmount);
        BaseTaxPage::AssociateFormData();
    }

    using FieldBinder::setReadOnlyAmountsShown;
};

// Records every signalCalc of a page.
struct CalcRecorder
{
    explicit CalcRecorder(BaseTaxPage &page)
    {
        QObject::connect(&page,
            &BaseTaxPage::signalCalc,
            [this](CTaxData_Form *form, CField *field) { calls.emplace_back(form, field); });
    }
    std::vector<std::pair<CTaxData_Form *, CField *>> calls;
};

// Stands in for the return window: keeps the forward links it receives.
class OwnerWindow : public QWidget
{
public:
    bool event(QEvent *event) override
    {
        if (event->type() == EventForwardEdit::Type) {
            forwardedForms.push_back(static_cast<EventForwardEdit *>(event)->formId());
            return true;
        }
        return QWidget::event(event);
    }
    std::vector<ENUMTYPE_FORM> forwardedForms;
};

// A page with a rule of its own on a finished amount, as the T2203 and medical expense pages
// have; it notes when it starts to go.
class RulePage : public SamplePage
{
public:
    RulePage(CTaxData_Form *form, bool &going, bool &ranWhileGoing)
        : SamplePage(form)
        , m_going(going)
    {
        connect(ui.fld_rate, &DoubleLineEdit::editingFinished, this, [&going, &ranWhileGoing] {
            ranWhileGoing = ranWhileGoing || going;
        });
    }
    ~RulePage() override { m_going = true; }

private:
    bool &m_going;
};

// The fields of the form and its worksheet that hold the person's mark.
std::vector<CField *> markedFields(CTaxData_Form &form)
{
    std::vector<CField *> marked;
    for (CField *field : form.fields()) {
        if (field->typedByPerson())
            marked.push_back(field);
    }
    for (CWSBaseData *ws : form.worksheets()) {
        for (CField *field : ws->registry().fields()) {
            if (field->typedByPerson())
                marked.push_back(field);
        }
    }
    return marked;
}

void typeAndFinish(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

TEST(BaseTaxPage, binds_each_widget_to_the_field_of_its_object_name)
{
    PageForm form;
    SamplePage page(&form);
    page.syncData();
    page.syncData();

    EXPECT_EQ(page.associateCalls, 1);
    EXPECT_EQ(page.m_mapFloatEdits.at("fld_10100"), page.ui.fld_10100);
    EXPECT_EQ(page.m_mapFloatFields.at(page.ui.fld_10100), &form.fld_10100);
    EXPECT_EQ(page.m_mapFloatFields.at(page.ui.fld_rate), &form.fld_rate);
    // A second view "<key>_1" shows the field of <key>.
    EXPECT_EQ(page.m_mapCalcFields.at(page.ui.fld_10100_1), &form.fld_10100);
    EXPECT_EQ(page.m_mapCalcStringFields.at(page.ui.fld_name_1), &form.fld_name);
    // A worksheet field under "<worksheet>_<key>".
    EXPECT_EQ(page.m_mapFloatFields.at(page.ui.fld_ws_sample_fld_amount), &form.ws.fld_amount);
    EXPECT_EQ(&page.editableAmountFields, &page.m_mapFloatFields);

    // Radio ids follow the name suffixes, not the designer order.
    EXPECT_EQ(page.ui.fld_count->id(page.ui.fld_count_0), 0);
    EXPECT_EQ(page.ui.fld_count->id(page.ui.fld_count_1), 1);
    EXPECT_EQ(page.ui.fld_count->id(page.ui.fld_count_2), 2);
    EXPECT_EQ(page.ui.fld_flag->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(page.ui.fld_province->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(page.ui.fld_date->calendarPopup());

    expectBindsEveryKey(page, [&form](const std::string &key) { return form.FindField(key); });
}

TEST(BaseTaxPage, binding_by_object_name_gives_the_bindings_of_the_hand_written_table)
{
    PageForm form;
    SamplePage byHand(&form);
    NamedPage byName(&form);
    byHand.syncData();
    byName.syncData();

    // Disabled in the designer form: fld_10100_1, fld_name_1 and fld_date_1 show their field.
    EXPECT_EQ(bindingRows(byName), bindingRows(byHand));
    EXPECT_TRUE(byName.unboundKeys().empty());
    EXPECT_EQ(byName.ui.fld_count->id(byName.ui.fld_count_2), 2);
    EXPECT_EQ(byName.ui.fld_flag->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(byName.ui.fld_date->calendarPopup());
}

TEST(BaseTaxPage, binding_by_object_name_follows_the_designer_form_not_the_window)
{
    // A page first shown while its window is disabled (a modal dialog above it) still edits.
    PageForm form;
    QWidget window;
    window.setEnabled(false);
    NamedPage page(&form, &window);
    page.syncData();

    const std::set<BindingRow> rows = bindingRows(page);
    EXPECT_EQ(rows.count({"fld_10100", &form.fld_10100, false}), 1u);
    EXPECT_EQ(rows.count({"fld_10100_1", &form.fld_10100, true}), 1u);
}

TEST(BaseTaxPage, explicit_bindings_stay_and_read_only_amounts_can_be_shown_only)
{
    PageForm form;
    CFloatField own;
    NamedPage page(&form);
    page.strayAmount = &own;
    page.setReadOnlyAmountsShown(true);
    page.syncData();

    const std::set<BindingRow> rows = bindingRows(page);
    EXPECT_EQ(rows.count({"fld_ws_sample_fld_amount", &own, false}), 1u);
    EXPECT_EQ(rows.count({"fld_kept", &form.fld_kept, true}), 1u);
    EXPECT_EQ(rows.count({"fld_rate", &form.fld_rate, false}), 1u);
}

TEST(BaseTaxPage, loading_shows_every_field_and_neither_writes_nor_recalculates)
{
    PageForm form;
    // More than the cents shown, as an imported amount may hold (a set amount is held in cents).
    form.fld_10100.value = 1234.567;
    form.fld_rate = 0.0505;
    form.fld_kept = -12.5;
    form.fld_name = "<b>Smith</b>";
    form.fld_flag = 1;
    form.fld_count = 2;
    form.fld_province = 11;
    form.fld_choice = 1;
    form.fld_date = QDate(2023, 5, 6);
    form.ws.fld_amount = 7.0;
    SamplePage page(&form);
    CalcRecorder recorder(page);

    page.syncData();

    EXPECT_EQ(page.ui.fld_10100->text(), "1234.57");
    EXPECT_EQ(page.ui.fld_10100_1->text(), "1234.57");
    EXPECT_EQ(page.ui.fld_rate->text(), "0.0505");
    EXPECT_EQ(page.ui.fld_kept->text(), "-12.50");
    EXPECT_EQ(page.ui.fld_ws_sample_fld_amount->text(), "7.00");
    EXPECT_EQ(page.ui.fld_name->text(), "<b>Smith</b>");
    EXPECT_EQ(page.ui.fld_name_1->text(), "<b>Smith</b>");
    EXPECT_TRUE(page.ui.fld_flag->isChecked());
    EXPECT_TRUE(page.ui.fld_count_2->isChecked());
    EXPECT_EQ(page.ui.fld_province->currentText(), "Quebec");
    EXPECT_EQ(page.ui.fld_choice->currentIndex(), 1);
    EXPECT_EQ(page.ui.fld_date->dateValue(), QDate(2023, 5, 6));
    EXPECT_EQ(page.ui.fld_date_1->dateValue(), QDate(2023, 5, 6));

    // Storing right after a load changes nothing either: no rounding to the shown decimals.
    page.PutDataToDoc();
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(form.fld_10100.value, 1234.567);
    EXPECT_EQ(form.fld_rate.value, 0.0505);
    EXPECT_EQ(form.fld_count.value, 2);
    EXPECT_EQ(form.fld_province.value, 11);
}

TEST(BaseTaxPage, one_finished_edit_writes_its_field_and_recalculates_once)
{
    struct Edit
    {
        const char *what;
        std::function<void(SamplePage &)> act;
        std::function<CField *(PageForm &)> field;
        std::function<bool(PageForm &)> stored;
    };
    const std::vector<Edit> edits = {
        {"amount with grouping",
            [](SamplePage &p) { typeAndFinish(p.ui.fld_10100, "1,234.5"); },
            [](PageForm &f) { return &f.fld_10100; },
            [](PageForm &f) {
                return f.fld_10100.value == 1234.5;
            }},
        {"rate with four decimals",
            [](SamplePage &p) { typeAndFinish(p.ui.fld_rate, "0.0625"); },
            [](PageForm &f) { return &f.fld_rate; },
            [](PageForm &f) {
                return f.fld_rate.value == 0.0625;
            }},
        {"emptied amount is zero",
            [](SamplePage &p) { typeAndFinish(p.ui.fld_ws_sample_fld_amount, ""); },
            [](PageForm &f) { return &f.ws.fld_amount; },
            [](PageForm &f) {
                return f.ws.fld_amount.value == 0.0;
            }},
        {"text",
            [](SamplePage &p) { typeAndFinish(p.ui.fld_name, "Tremblay"); },
            [](PageForm &f) { return &f.fld_name; },
            [](PageForm &f) {
                return f.fld_name.value == "Tremblay";
            }},
        {"check box",
            [](SamplePage &p) { QTest::keyClick(p.ui.fld_flag, Qt::Key_Space); },
            [](PageForm &f) { return &f.fld_flag; },
            [](PageForm &f) {
                return f.fld_flag.value == 1;
            }},
        {"radio button",
            [](SamplePage &p) { p.ui.fld_count_1->click(); },
            [](PageForm &f) { return &f.fld_count; },
            [](PageForm &f) {
                return f.fld_count.value == 1;
            }},
        {"combo item with data",
            [](SamplePage &p) { p.ui.fld_province->setCurrentIndex(1); },
            [](PageForm &f) { return &f.fld_province; },
            [](PageForm &f) {
                return f.fld_province.value == 9;
            }},
        {"combo item without data",
            [](SamplePage &p) { p.ui.fld_choice->setCurrentIndex(2); },
            [](PageForm &f) { return &f.fld_choice; },
            [](PageForm &f) {
                return f.fld_choice.value == 2;
            }},
        {"date",
            [](SamplePage &p) { p.ui.fld_date->setDate(QDate(2024, 1, 2)); },
            [](PageForm &f) { return &f.fld_date; },
            [](PageForm &f) {
                return f.fld_date.value == QDate(2024, 1, 2);
            }},
    };
    for (const Edit &edit : edits) {
        SCOPED_TRACE(edit.what);
        PageForm form;
        form.ws.fld_amount = 40.0;
        SamplePage page(&form);
        page.syncData();
        CalcRecorder recorder(page);

        edit.act(page);

        ASSERT_EQ(recorder.calls.size(), 1u);
        EXPECT_EQ(recorder.calls[0].first, &form);
        EXPECT_EQ(recorder.calls[0].second, edit.field(form));
        EXPECT_TRUE(edit.stored(form));
        // The edit marks the value as the person's, and that field alone.
        EXPECT_EQ(markedFields(form), std::vector<CField *> {edit.field(form)});
    }
}

TEST(BaseTaxPage, leaving_editors_without_typing_neither_writes_nor_recalculates)
{
    PageForm form;
    // More than the cents shown, as an imported amount may hold (a set amount is held in cents).
    form.fld_10100.value = 1234.567;
    form.fld_rate = 0.05055;
    form.fld_name = "Smith";
    SamplePage page(&form);
    page.syncData();
    CalcRecorder recorder(page);

    // Qt reports a finished edit on every focus-out: tab through the page...
    page.show();
    QApplication::setActiveWindow(&page);
    page.ui.fld_10100->setFocus();
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(
            QApplication::focusWidget() ? QApplication::focusWidget() : &page, Qt::Key_Tab);
    // ...and finish every editor whether or not focus moved.
    for (QLineEdit *edit : page.findChildren<QLineEdit *>())
        emit edit->editingFinished();

    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(form.fld_10100.value, 1234.567);
    EXPECT_EQ(form.fld_rate.value, 0.05055);
    EXPECT_TRUE(markedFields(form).empty());
}

// The amount shown typed again is the person's (so the calculation no longer replaces it), and
// the stored value stays unrounded.
TEST(BaseTaxPage, retyping_the_shown_amount_keeps_the_stored_value_as_the_persons)
{
    PageForm form;
    // More than the cents shown, as an imported amount may hold (a set amount is held in cents).
    form.fld_10100.value = 1234.567;
    SamplePage page(&form);
    page.syncData();

    typeAndFinish(page.ui.fld_10100, "1,234.57");

    EXPECT_EQ(form.fld_10100.value, 1234.567);
    EXPECT_EQ(page.ui.fld_10100->text(), "1234.57");
    EXPECT_TRUE(form.fld_10100.typedByPerson());
}

TEST(BaseTaxPage, text_that_is_not_an_amount_restores_the_field_and_says_what_was_refused)
{
    PageForm form;
    form.fld_10100 = 250.0;
    SamplePage page(&form);
    page.syncData();
    CalcRecorder recorder(page);
    RecordingMessageHandler user;

    typeAndFinish(page.ui.fld_10100, "12a");

    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(form.fld_10100.value, 250.0);
    EXPECT_EQ(page.ui.fld_10100->text(), "250.00");
    ASSERT_EQ(user.calls.size(), 1);
    EXPECT_TRUE(user.calls[0].text.contains("\"12a\" is not an amount"))
        << qPrintable(user.calls[0].text);
    EXPECT_TRUE(user.calls[0].text.contains("keeps 250.00")) << qPrintable(user.calls[0].text);

    // Storing the page afterwards neither asks again nor writes.
    page.PutDataToDoc();
    EXPECT_EQ(user.calls.size(), 1);
}

TEST(BaseTaxPage, an_amount_written_with_a_dollar_sign_is_taken)
{
    PageForm form;
    SamplePage page(&form);
    page.syncData();
    RecordingMessageHandler user;

    typeAndFinish(page.ui.fld_10100, "$62,000");

    EXPECT_EQ(form.fld_10100.value, 62000.0);
    EXPECT_EQ(page.ui.fld_10100->text(), "62000.00");
    EXPECT_TRUE(user.calls.isEmpty());
}

TEST(BaseTaxPage, typing_into_a_read_only_box_says_why_it_is_refused)
{
    PageForm form;
    form.fld_kept = 5.0;
    SamplePage page(&form);
    page.syncData();
    page.show();
    ASSERT_TRUE(page.ui.fld_kept->isReadOnly());

    QTest::keyClicks(page.ui.fld_kept, QStringLiteral("9"));

    EXPECT_EQ(page.ui.fld_kept->text(), "5.00");
    EXPECT_TRUE(QToolTip::text().contains("cannot be typed over")) << qPrintable(QToolTip::text());
    // A box with a worksheet behind it says how to get there.
    page.ui.fld_kept->setLineNumber(1);
    QTest::keyClicks(page.ui.fld_kept, QStringLiteral("9"));
    EXPECT_TRUE(QToolTip::text().contains("click it or press Return to open the worksheet"))
        << qPrintable(QToolTip::text());
    // One that a form fills says how to go to the form.
    page.ui.fld_kept->setLineNumber(10100);
    QTest::keyClicks(page.ui.fld_kept, QStringLiteral("9"));
    EXPECT_TRUE(QToolTip::text().contains("double-click it or press F3 or Return to go there"))
        << qPrintable(QToolTip::text());
    // A box that names where its amount comes from says so.
    page.ui.fld_kept->setToolTip(QStringLiteral("Line 1 is the total of its worksheet."));
    QTest::keyClicks(page.ui.fld_kept, QStringLiteral("9"));
    EXPECT_EQ(QToolTip::text(), "Line 1 is the total of its worksheet.");
    EXPECT_EQ(page.ui.fld_kept->text(), "5.00");
    QToolTip::hideText();
}

// A page that records the worksheets it is asked to open.
class WorksheetRecordingPage : public SamplePage
{
public:
    using SamplePage::SamplePage;

    PpgWizardPage *getWorksheetEditDlg(int id, long, QString &) override
    {
        opened.push_back(id);
        return nullptr;
    }

    std::vector<int> opened;
};

// A box its worksheet fills takes no typing: a click opens the worksheet, as Return does, and a
// double-click opens it once; a drag that selects its text to copy opens nothing. A box a form
// fills follows its link on a double-click only, and an editable box opens nothing on a click.
TEST(BaseTaxPage, a_click_opens_the_worksheet_of_a_box_that_takes_no_typing)
{
    PageForm form;
    OwnerWindow owner;
    WorksheetRecordingPage page(&form, &owner);
    page.syncData();
    page.show();
    DoubleLineEdit *kept = page.ui.fld_kept;
    ASSERT_TRUE(kept->isReadOnly());
    kept->setLineNumber(7);

    QTest::mouseClick(kept, Qt::LeftButton, Qt::NoModifier, kept->rect().center());
    EXPECT_EQ(page.opened, std::vector<int> {7});
    QTest::keyClick(kept, Qt::Key_Return);
    EXPECT_EQ(page.opened, (std::vector<int> {7, 7}));
    // A double-click as the mouse gives it: a click, then a second press that comes as the
    // double-click, and its release.
    page.opened.clear();
    const QPoint middle = kept->rect().center();
    QTest::mouseClick(kept, Qt::LeftButton, Qt::NoModifier, middle);
    QTest::mouseDClick(kept, Qt::LeftButton, Qt::NoModifier, middle);
    QTest::mouseRelease(kept, Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_EQ(page.opened, std::vector<int> {7});
    // The end of a drag that selected the amount to copy it.
    page.opened.clear();
    kept->selectAll();
    QTest::mouseRelease(kept, Qt::LeftButton, Qt::NoModifier, kept->rect().center());
    EXPECT_TRUE(page.opened.empty());

    // The forward link of line 10100, a box the user types in: a click is a click.
    page.ui.fld_10100->setReadOnly(true);
    QTest::mouseClick(page.ui.fld_10100, Qt::LeftButton);
    page.ui.fld_10100->setReadOnly(false);
    page.ui.fld_rate->setLineNumber(7);
    QTest::mouseClick(page.ui.fld_rate, Qt::LeftButton);
    EXPECT_TRUE(page.opened.empty());
    QCoreApplication::sendPostedEvents(&owner);
    EXPECT_TRUE(owner.forwardedForms.empty());
}

TEST(BaseTaxPage, an_amount_out_of_range_is_refused_with_a_message_and_restores_the_field)
{
    for (const char *typed : {"12345678901234567890", "1000000000000", "-999999999999.999"}) {
        SCOPED_TRACE(typed);
        RecordingMessageHandler messages;
        PageForm form;
        form.fld_10100 = 250.0;
        SamplePage page(&form);
        page.syncData();
        CalcRecorder recorder(page);

        typeAndFinish(page.ui.fld_10100, typed);

        EXPECT_TRUE(recorder.calls.empty());
        EXPECT_EQ(form.fld_10100.value, 250.0);
        EXPECT_EQ(page.ui.fld_10100->text(), "250.00");
        ASSERT_EQ(messages.calls.size(), 1);
        EXPECT_EQ(messages.calls[0].text, QString::fromLatin1(kAmountRangeText));
    }
    // The largest amount in range is taken.
    PageForm form;
    SamplePage page(&form);
    page.syncData();
    typeAndFinish(page.ui.fld_10100, "999999999999.99");
    EXPECT_EQ(form.fld_10100.value, 999999999999.99);
}

TEST(BaseTaxPage, a_text_editor_keeps_no_more_than_its_field_and_never_splits_a_character)
{
    PageForm form; // fld_name keeps 18 characters
    SamplePage page(&form);
    page.syncData();
    EXPECT_EQ(page.ui.fld_name->maxLength(), form.fld_name.GetMaxLength());

    // Text set by code passes the editor's limit; the field still keeps only its maximum.
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    for (const auto &c : {std::make_pair(QString(20, 'a'), QString(18, 'a')),
             std::make_pair(QString(17, 'b') + clef, QString(17, 'b')),
             std::make_pair(QString(16, 'c') + clef, QString(16, 'c') + clef)}) {
        page.ui.fld_name->setMaxLength(40);
        page.ui.fld_name->setText(c.first);
        page.ui.fld_name->setModified(true);
        page.PutDataToDoc();
        EXPECT_EQ(form.fld_name.value.toQString(), c.second) << c.first.toStdString();
    }
}

TEST(BaseTaxPage, read_only_disabled_and_display_editors_never_write)
{
    PageForm form;
    form.fld_10100 = 100.0;
    form.fld_kept = 5.0;
    form.fld_name = "Smith";
    form.fld_date = QDate(2023, 1, 1);
    SamplePage page(&form);
    page.syncData();
    CalcRecorder recorder(page);

    auto force = [](QLineEdit *edit, const QString &text) {
        edit->setText(text);
        edit->setModified(true);
    };
    // A computed line the designer made read-only, bound and connected like any amount.
    force(page.ui.fld_kept, "99");
    emit page.ui.fld_kept->editingFinished();
    // An entry line a page rule disabled.
    page.ui.fld_rate->setEnabled(false);
    force(page.ui.fld_rate, "0.5");
    emit page.ui.fld_rate->editingFinished();
    // Display copies.
    force(page.ui.fld_10100_1, "7");
    force(page.ui.fld_name_1, "Jones");
    page.ui.fld_date_1->setDate(QDate(2020, 2, 2));
    // An entry typed but not yet finished: storing the page takes it.
    force(page.ui.fld_ws_sample_fld_amount, "12");
    page.PutDataToDoc();

    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(form.fld_kept.value, 5.0);
    EXPECT_EQ(form.fld_rate.value, 0.0);
    EXPECT_EQ(form.fld_10100.value, 100.0);
    EXPECT_EQ(form.fld_name.value, "Smith");
    EXPECT_EQ(form.fld_date.value, QDate(2023, 1, 1));
    EXPECT_EQ(form.ws.fld_amount.value, 12.0);
}

TEST(BaseTaxPage, radio_value_minus_one_checks_no_button)
{
    PageForm form;
    form.fld_count = 1;
    SamplePage page(&form);
    page.syncData();
    ASSERT_TRUE(page.ui.fld_count_1->isChecked());

    form.fld_count = -1;
    page.GetDataFromDoc();

    EXPECT_EQ(page.ui.fld_count->checkedButton(), nullptr);
    EXPECT_TRUE(page.ui.fld_count->exclusive());
    page.PutDataToDoc();
    EXPECT_EQ(form.fld_count.value, -1);
}

TEST(BaseTaxPage, an_empty_date_shows_blank_and_delete_empties_a_date)
{
    PageForm form;
    SamplePage page(&form);
    page.syncData();

    EXPECT_TRUE(page.ui.fld_date->text().trimmed().isEmpty());
    EXPECT_TRUE(page.ui.fld_date_1->text().trimmed().isEmpty());
    page.PutDataToDoc();
    EXPECT_FALSE(form.fld_date.value.isValid());

    form.fld_date = QDate(2023, 7, 1);
    page.GetDataFromDoc();
    ASSERT_EQ(page.ui.fld_date->text(), "2023/07/01");
    CalcRecorder recorder(page);
    QTest::keyClick(page.ui.fld_date, Qt::Key_Delete);

    EXPECT_FALSE(form.fld_date.value.isValid());
    EXPECT_EQ(recorder.calls.size(), 1u);
    EXPECT_TRUE(page.ui.fld_date->text().trimmed().isEmpty());
}

TEST(BaseTaxPage, a_forward_link_is_posted_to_the_owner_and_survives_the_page)
{
    PageForm form;
    OwnerWindow owner;
    auto *page = new SamplePage(&form, &owner);
    page->syncData();

    QTest::mouseDClick(page->ui.fld_10100, Qt::LeftButton);
    QTest::keyClick(page->ui.fld_10100, Qt::Key_F3);
    // Posted, not sent: the window's answer destroys the page.
    EXPECT_TRUE(owner.forwardedForms.empty());
    delete page;
    QCoreApplication::sendPostedEvents(&owner);

    EXPECT_EQ(owner.forwardedForms, (std::vector<ENUMTYPE_FORM> {60, 60}));
}

TEST(BaseTaxPage, the_context_menu_of_a_linked_line_offers_its_form)
{
    PageForm form;
    OwnerWindow owner;
    SamplePage page(&form, &owner);
    page.syncData();
    QStringList offered;
    QTimer::singleShot(0, &page, [&offered] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction *last = menu->actions().constLast();
        offered << last->text();
        menu->setActiveAction(last);
        QTest::keyClick(menu, Qt::Key_Return);
    });

    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(2, 2));
    QApplication::sendEvent(page.ui.fld_10100, &request);
    QCoreApplication::sendPostedEvents(&owner);

    EXPECT_EQ(offered, QStringList {"Go to Form\tF3"});
    EXPECT_EQ(owner.forwardedForms, (std::vector<ENUMTYPE_FORM> {60}));
}

TEST(BaseTaxPage, a_removed_form_leaves_the_page_inert)
{
    auto form = std::make_unique<PageForm>();
    SamplePage page(form.get());
    page.syncData();
    CalcRecorder recorder(page);
    form.reset();

    page.ui.fld_10100->setText("5");
    page.ui.fld_10100->setModified(true);
    emit page.ui.fld_10100->editingFinished();
    page.GetDataFromDoc();
    page.PutDataToDoc();
    page.CalcFormData(nullptr);

    EXPECT_TRUE(recorder.calls.empty());
}

// Closing the return with the focus still in a box finishes the box's edit while the page is
// taken down: neither the page's rule nor its binding may run on the half-destroyed page.
TEST(BaseTaxPage, a_page_destroyed_with_the_focus_in_an_editor_runs_no_handler_as_it_goes)
{
    PageForm form;
    form.fld_rate = 0.05;
    bool going = false;
    bool ranWhileGoing = false;
    auto *page = new RulePage(&form, going, ranWhileGoing);
    page->syncData();
    CalcRecorder recorder(*page);
    enterBox(page->ui.fld_rate, Entry::ClickEnd);
    typeKeys("7");
    ASSERT_TRUE(page->ui.fld_rate->hasFocus());

    delete page;

    EXPECT_TRUE(going);
    EXPECT_FALSE(ranWhileGoing);
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(form.fld_rate.value, 0.05);
}

TEST(BaseTaxPage, a_numbered_page_is_titled_page_n)
{
    PageForm form;
    EXPECT_EQ(BaseTaxPage(3, &form, nullptr).getTitle(), "Page 3");
    EXPECT_EQ(BaseTaxPage("Total Income", &form, nullptr).getTitle(), "Total Income");
}

TEST(PageBindingCheck, reports_unbound_widgets_and_fields_foreign_to_the_form)
{
    PageForm form;
    CFloatField stray;
    SamplePage page(&form);
    page.bindFlag = false;
    page.strayAmount = &stray;
    page.syncData();

    const std::vector<std::string> problems = findBindingProblems(
        page, page, [&form](const std::string &key) { return form.FindField(key); });

    EXPECT_EQ(problems,
        (std::vector<std::string> {"fld_ws_sample_fld_amount: bound to another field than the "
                                   "form's fld_ws_sample_fld_amount",
            "fld_flag: widget not bound"}));
}
