// Adding a form from the return window: the quick buttons, the filtered list and the refusals.
#include "AddTaxFormDlg.h"

#include "BaseTaxPage.h"
#include "CFamilyTaxData.h"
#include "CMultiProvsTaxMgr.h"
#include "DialogShot.h"
#include "Form_Return.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "PersonTyping.h"
#include "RecordingMessageHandler.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "SampleReturns.h"
#include "formHasPages.h"

#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <vector>

namespace {

QList<int> listedForms(AddTaxFormDlg &dialog)
{
    QList<int> ids;
    auto *list = dialog.findChild<QComboBox *>(QStringLiteral("cmbTaxForms"));
    for (int i = 0; i < list->count(); ++i)
        ids << list->itemData(i).toInt();
    return ids;
}

template <class T>
T *child(QWidget &parent, const char *name)
{
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

class AddTaxForm : public ::testing::Test
{
protected:
    void SetUp() override { AddTaxFormDlg::s_strFilter.clear(); }
    void TearDown() override { AddTaxFormDlg::s_strFilter.clear(); }

    std::list<unsigned> provinces;
};

TEST_F(AddTaxForm, each_quick_button_chooses_its_form_and_closes)
{
    const struct
    {
        const char *button;
        ENUMTYPE_FORM form;
    } rows[] = {{"btnAddT2125", Form::T2125.id},
        {"btnAddT2042", Form::T2042.id},
        {"btnAddCommission", Form::T2125_COMMISSION.id},
        {"btnAddT776", Form::T776.id},
        {"btnAddT2209", Form::T2209.id},
        {"btnAddSch7", Form::SCH7},
        {"btnAddSch11", Form::SCH11},
        {"btnAddSch5", Form::SCH5},
        {"btnAddSch9", Form::SCH9}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.button);
        AddTaxFormDlg dialog(provinces, nullptr);
        // Hidden from the list by the filter, still chosen.
        child<QLineEdit>(dialog, "edtFilter")->setText(QStringLiteral("no such form"));
        child<QPushButton>(dialog, row.button)->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.getSelectedForm(), unsigned(row.form));
    }
}

TEST_F(AddTaxForm, the_list_is_sorted_the_filter_matches_the_text_shown_and_is_kept_for_the_run)
{
    AddTaxFormDlg first(provinces, nullptr);
    first.show();
    saveDialogShot(first, QStringLiteral("AddTaxFormDlg"));
    auto *list = child<QComboBox>(first, "cmbTaxForms");
    const QList<int> all = listedForms(first);
    ASSERT_TRUE(all.contains(Form::T776.id));
    // T626 is a stored record without a page: adding it would open an empty page.
    EXPECT_FALSE(all.contains(Form::T626));
    // No listed form opens on an empty page; shared forms with pages stay.
    EXPECT_TRUE(all.contains(Form::T1135));
    EXPECT_FALSE(all.contains(Form::T2039));
    EXPECT_FALSE(all.contains(Form::T1ADJ));
    for (int id : all) {
        std::unique_ptr<CTaxData_Form> form(IndividualTaxData::AllocFedFormData(ENUMTYPE_FORM(id)));
        ASSERT_NE(form, nullptr) << id;
        std::vector<CTaxData_Form::PageMaker> makers;
        std::list<BaseTaxPage *> pages;
        if (form->getUIPageMakers(makers) == 0)
            form->getUIPages(pages, nullptr);
        EXPECT_FALSE(makers.empty() && pages.empty()) << getFormInfo(id)->name;
        qDeleteAll(pages);
    }
    for (int id : all)
        EXPECT_EQ(getFormInfo(id)->province, unsigned(Province::None)) << id;
    // In reading order, numbers by value.
    for (int i = 1; i < list->count(); ++i) {
        QCollator order;
        order.setNumericMode(true);
        order.setCaseSensitivity(Qt::CaseInsensitive);
        EXPECT_LE(order.compare(list->itemText(i - 1), list->itemText(i)), 0)
            << qPrintable(list->itemText(i - 1)) << " / " << qPrintable(list->itemText(i));
    }
    child<QLineEdit>(first, "edtFilter")->setText(QStringLiteral("t776"));
    EXPECT_EQ(listedForms(first), QList<int>({Form::T776.id}));
    EXPECT_EQ(first.getSelectedForm(), unsigned(Form::T776.id));
    // The text as the list shows it.
    const QString shown = list->itemText(0);
    ASSERT_TRUE(shown.contains(QLatin1String(" - "))) << qPrintable(shown);
    child<QLineEdit>(first, "edtFilter")
        ->setText(shown.left(shown.indexOf(QLatin1String(" - ")) + 6));
    EXPECT_TRUE(listedForms(first).contains(Form::T776.id));

    // Opened again in the run, the last filter shows in its box and the list is filtered by it;
    // Clear shows the whole list.
    AddTaxFormDlg again(provinces, nullptr);
    EXPECT_EQ(child<QLineEdit>(again, "edtFilter")->text(),
        shown.left(shown.indexOf(QLatin1String(" - ")) + 6));
    EXPECT_TRUE(listedForms(again).contains(Form::T776.id));
    EXPECT_LT(listedForms(again).size(), all.size());
    child<QPushButton>(again, "btnClear")->click();
    EXPECT_TRUE(child<QLineEdit>(again, "edtFilter")->text().isEmpty());
    EXPECT_EQ(listedForms(again), all);

    // Nothing matches: the list says so and OK chooses no form.
    child<QLineEdit>(again, "edtFilter")->setText(QStringLiteral("no such form"));
    auto *ok = child<QDialogButtonBox>(again, "buttonBox")->button(QDialogButtonBox::Ok);
    EXPECT_EQ(listedForms(again), QList<int>({0}));
    EXPECT_EQ(child<QComboBox>(again, "cmbTaxForms")->itemText(0),
        QStringLiteral("No form matches \"no such form\""));
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(again.getSelectedForm(), 0u);
    // A filter that matched nothing is kept too, and its list still says so.
    {
        AddTaxFormDlg third(provinces, nullptr);
        EXPECT_EQ(child<QLineEdit>(third, "edtFilter")->text(), QStringLiteral("no such form"));
        EXPECT_EQ(listedForms(third), QList<int>({0}));
        EXPECT_EQ(child<QComboBox>(third, "cmbTaxForms")->itemText(0),
            QStringLiteral("No form matches \"no such form\""));
        EXPECT_FALSE(
            child<QDialogButtonBox>(third, "buttonBox")->button(QDialogButtonBox::Ok)->isEnabled());
    }
    child<QLineEdit>(again, "edtFilter")->setText(QStringLiteral("T2125 - Statement"));
    EXPECT_TRUE(listedForms(again).contains(Form::T2125.id));
    EXPECT_TRUE(ok->isEnabled());
}

// The filter kept from the last opening is most often replaced: what the person types after
// coming into the box, by a click or by Tab, stands alone. A second click in the box places the
// cursor, so that the filter can be mended.
TEST_F(AddTaxForm, typing_into_the_box_replaces_the_kept_filter_and_a_second_click_mends_it)
{
    for (Entry entry : everyEntry) {
        SCOPED_TRACE(entryName(entry));
        AddTaxFormDlg::s_strFilter = QStringLiteral("Schedule 6");
        AddTaxFormDlg dialog(provinces, nullptr);
        auto *filter = child<QLineEdit>(dialog, "edtFilter");
        enterBox(filter, entry);
        ASSERT_TRUE(filter->hasFocus());
        typeKeys(QStringLiteral("T77"));
        EXPECT_EQ(filter->text().toStdString(), "T77");

        enterBox(filter, Entry::ClickEnd);
        typeKeys(QStringLiteral("6"));
        EXPECT_EQ(filter->text().toStdString(), "T776");
        EXPECT_EQ(listedForms(dialog), QList<int>({Form::T776.id}));
        EXPECT_EQ(AddTaxFormDlg::s_strFilter.toStdString(), "T776");
    }
}

// The list opens with the focus in its filter box: what the person types at once replaces the
// filter kept from the last opening.
TEST_F(AddTaxForm, the_list_opens_with_the_focus_in_its_filter_box)
{
    AddTaxFormDlg::s_strFilter = QStringLiteral("Schedule 6");
    AddTaxFormDlg dialog(provinces, nullptr);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto *filter = child<QLineEdit>(dialog, "edtFilter");
    EXPECT_EQ(QApplication::focusWidget(), filter);
    typeKeys(QStringLiteral("T776"));
    EXPECT_EQ(filter->text().toStdString(), "T776");
    EXPECT_EQ(listedForms(dialog), QList<int>({Form::T776.id}));
}

// Each Ontario form the list offers is one the real Ontario library gives a page; T1219-ON, which
// it keeps without one, is not offered.
TEST_F(AddTaxForm, an_ontario_list_offers_only_the_provincial_forms_with_a_page)
{
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    CFamilyTaxData family(MultiProvsTaxMgrMode_File);
    IndividualTaxData *person = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*person, Province::ON);
    CMultiProvsTaxMgr *managers = &person->getMultiProvsTaxMgr();
    ASSERT_NE(managers->getMainProvMgr(), nullptr);
    EXPECT_FALSE(formHasPages(Form::T1219_ON, nullptr, managers));

    provinces = {Province::ON};
    AddTaxFormDlg dialog(provinces, nullptr);
    const QList<int> all = listedForms(dialog);
    EXPECT_TRUE(all.contains(Form::ON428));
    EXPECT_FALSE(all.contains(Form::T1219_ON));
    for (int id : all) {
        if (getFormInfo(id)->province == unsigned(Province::ON)) {
            EXPECT_TRUE(formHasPages(ENUMTYPE_FORM(id), nullptr, managers))
                << getFormInfo(id)->name;
        }
    }
}

// Presses a quick button of the dialog, or OK with the list as it stands.
struct PickForm : RecordingMessageHandler
{
    int execDialog(QDialog &dialog, const std::function<int()> &) override
    {
        if (filter)
            child<QLineEdit>(dialog, "edtFilter")->setText(QString::fromLatin1(filter));
        if (button)
            child<QPushButton>(dialog, button)->click();
        else
            child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        return dialog.result();
    }
    const char *button = nullptr;
    const char *filter = nullptr;
};

TEST_F(AddTaxForm, the_return_window_adds_once_and_refuses_a_second_single_form)
{
    CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
    auto *family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
    startSingleReturn(*family->_getIndvTaxData(CFamilyTaxData::FilerIndex), Province::ON);
    auto window = std::make_unique<Form_Return>(nullptr, family, nullptr, nullptr, 1, 0, 10);
    IndividualTaxData *person = family->getCurIndvTaxData();
    ASSERT_FALSE(person->HasForm(Form::SCH7));

    PickForm user;
    user.button = "btnAddSch7";
    window->addTaxForm();
    EXPECT_TRUE(person->HasForm(Form::SCH7));
    EXPECT_TRUE(user.calls.isEmpty());
    // The form added is the one shown.
    EXPECT_EQ(window->getCurForm(), person->GetFormData(Form::SCH7, false));
    const size_t forms = person->getFormList().size();
    window->addTaxForm();
    ASSERT_EQ(user.calls.size(), 1);
    EXPECT_EQ(
        user.calls.front().text, QStringLiteral("This tax form already exists in the tax return."));
    EXPECT_EQ(person->getFormList().size(), forms);

    window.reset();
    CMultiProvsTaxMgr::setLibraryFolder(QString());
}

// Schedule 6 the calculation added for a worker of 20,000 (box 22 1,500) is the person's once
// they pick it from the list: it stays after a T4 of 60,000 takes the net income past 35,095
// (24,975 + 1,518 / 15 %), where the calculation alone would take it back.
TEST_F(AddTaxForm, picking_a_form_the_calculation_added_makes_it_the_persons)
{
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    auto *family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
    IndividualTaxData *person = family->_getIndvTaxData(CFamilyTaxData::FilerIndex);
    startSingleReturn(*person, Province::ON);
    CTaxData_Form *t4 = addT4(*person, 20000.0, 981.75, 326.0, Province::ON);
    setAmount(t4, "box_22", 1500.0);
    family->Calculate(-1, nullptr);
    auto window = std::make_unique<Form_Return>(nullptr, family, nullptr, nullptr, 1, 0, 10);
    STRUCT_FORMDATA_ITEM_2004 *sch6 = person->GetFormDataItem(Form::SCH6, false);
    ASSERT_NE(sch6, nullptr);
    ASSERT_TRUE(sch6->addedByCalculation);

    PickForm user;
    user.filter = "Schedule 6";
    window->addTaxForm();
    ASSERT_EQ(user.calls.size(), 1);
    EXPECT_EQ(
        user.calls.front().text, QStringLiteral("This tax form already exists in the tax return."));
    EXPECT_FALSE(sch6->addedByCalculation);
    setAmount(t4, "box_14", 60000.0);
    window->onSignalCalc(nullptr, nullptr);
    EXPECT_TRUE(person->HasForm(Form::SCH6));
    window.reset();
}

// T1284 comes with the real Saskatchewan library beside the program: offered on a Saskatchewan
// return, it opens on its own page where its checks are answered.
TEST_F(AddTaxForm, a_saskatchewan_return_offers_t1284_and_adding_it_opens_its_page)
{
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    auto *family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
    startSingleReturn(*family->_getIndvTaxData(CFamilyTaxData::FilerIndex), Province::SK);
    // The first calculation loads the jurisdiction's library, as opening the return does.
    family->Calculate(-1, nullptr);
    auto window = std::make_unique<Form_Return>(nullptr, family, nullptr, nullptr, 1, 0, 10);
    IndividualTaxData *person = family->getCurIndvTaxData();

    std::list<unsigned> active;
    family->GetActiveProvinces(active);
    EXPECT_EQ(active, std::list<unsigned>({unsigned(Province::SK)}));
    {
        AddTaxFormDlg offered(active, nullptr);
        EXPECT_TRUE(listedForms(offered).contains(Form::T1284));
        child<QLineEdit>(offered, "edtFilter")->setText(QStringLiteral("T1284"));
        EXPECT_EQ(listedForms(offered), QList<int>({Form::T1284}));
    }

    PickForm user;
    user.filter = "T1284";
    window->addTaxForm();
    EXPECT_TRUE(user.calls.isEmpty());
    CTaxData_Form *t1284 = person->GetFormData(Form::T1284, false);
    ASSERT_NE(t1284, nullptr);
    EXPECT_EQ(window->getCurForm(), t1284);
    EXPECT_TRUE(formHasPages(t1284));
    ASSERT_EQ(window->getPages().size(), 1u);
    BaseTaxPage *page = window->getPages().front();
    EXPECT_NE(page->findChild<QWidget *>(QStringLiteral("fld_iGroupChoice_0")), nullptr);
    EXPECT_NE(page->findChild<QWidget *>(QStringLiteral("fld_EmployerName")), nullptr);

    // Going on to another Saskatchewan form leaves T1284's tab to the event loop; closing the
    // window then frees the library the pages' code lives in, and must take them down first.
    user.filter = "T1237";
    window->addTaxForm();
    EXPECT_EQ(window->getCurForm(), person->GetFormData(Form::T1237, false));
    window.reset();
    CMultiProvsTaxMgr::setLibraryFolder(QString());
}

} // namespace
