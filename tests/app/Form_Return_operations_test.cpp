// The return window's form, slip and note operations on a coupled sample return.
#include "Form_Return.h"

#include "CFamilyTaxData.h"
#include "CMultiProvsTaxMgr.h"
#include "CT1AppConfig.h"
#include "FileAccess.h"
#include "FolderView.h"
#include "IndividualTaxData.h"
#include "RecordingMessageHandler.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "STRUCT_NOTEDATA_ITEM_2004.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "SampleReturns.h"
#include "TaxData_T1032_New.h"
#include "TreeItemForm.h"
#include "_STRUCT_FORM_VALIDATE_INFO.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

// GoogleTest finds this by argument-dependent lookup, so it must stay in QString's own namespace,
// the global one. Failed comparisons then print the text in quotes.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// Builds a coupled return with the filer shown and one extra statement, t776, then drives the
// window as its menus would. Tests compare three things afterwards: the person's lists, the tree,
// and the messages recorded in place of message boxes.
class FormReturnOperations : public ::testing::Test
{
protected:
    // The stand-in provincial libraries; empty for the real ones beside the test program.
    virtual QString libraryFolder() const { return QStringLiteral(TEST_PROVLIB_DIR); }

    void SetUp() override
    {
        // The folder is chosen before the return is built. The virtual call reaches a derived
        // fixture's choice because SetUp runs after construction is complete.
        CMultiProvsTaxMgr::setLibraryFolder(libraryFolder());
        family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
        buildCoupledReturn(*family, 9);
        // Set before the window opens so that it starts on the filer; the assertion below confirms
        // it.
        family->getSettings().m_nCurrentSide = 0;
        // Added before the window exists, so the tree lists it from the start. Forms that tests
        // add later need syncFolderView.
        t776 = filer()->NewFormDataItem(12, 0, true, 0, true);
        ASSERT_NE(t776, nullptr);
        window = std::make_unique<Form_Return>(nullptr, family, nullptr, nullptr, 1, 0, 10);
        ASSERT_EQ(family->getCurIndvTaxData(), filer());
        // Drops whatever was recorded during the set-up, so each test counts messages from zero.
        messages.calls.clear();
    }
    void TearDown() override
    {
        window.reset();
        CMultiProvsTaxMgr::setLibraryFolder(QString());
    }

    IndividualTaxData *filer() { return family->_getIndvTaxData(CFamilyTaxData::FilerIndex); }
    IndividualTaxData *spouse() { return family->_getIndvTaxData(CFamilyTaxData::SpouseIndex); }
    FolderView *tree() { return window->getFolderView(); }

    // Selects the tree item that shows the entry.
    void selectEntry(QTreeWidgetItem &branch, void *entry)
    {
        // Entries are matched by address, since several forms of one kind can stand in the same
        // branch.
        for (int i = 0; i < branch.childCount(); ++i) {
            auto *item = static_cast<TreeItem *>(branch.child(i));
            if (item->getItemData() == entry) {
                tree()->setCurrentItem(item);
                return;
            }
        }
        // FAIL() leaves only this helper. The calling test carries on with the old selection, so
        // later failures in it may just follow from this one.
        FAIL() << "entry not in the tree";
    }
    // Compares addresses and never reads entry, so it can be asked about an entry that has already
    // been removed.
    static bool listed(IndividualTaxData *person, STRUCT_FORMDATA_ITEM_2004 *entry)
    {
        for (STRUCT_FORMDATA_ITEM_2004 *e : person->getFormList())
            if (e == entry)
                return true;
        return false;
    }
    // Remove with nothing selected asks of the page-less form alone: No keeps it, Yes removes it.
    void expectRemoveOffers(STRUCT_FORMDATA_ITEM_2004 *pageless, const QString &name)
    {
        const QString asked
            = name + " has no page of its own. Do you want to remove it from the tax return?";
        // Selecting the branch heading, which stands for no form, is what counts as nothing
        // selected.
        tree()->setCurrentItem(&tree()->formsItem());
        messages.questionAnswer = QMessageBox::No;
        window->removeSelected();
        EXPECT_EQ(messageTexts(), QStringList({asked}));
        EXPECT_TRUE(listed(filer(), pageless));

        // Cleared so that the second comparison sees just the question asked in the Yes round.
        // Callers check afterwards that the form is gone.
        messages.calls.clear();
        messages.questionAnswer = QMessageBox::Yes;
        window->removeSelected();
        EXPECT_EQ(messageTexts(), QStringList({asked}));
    }
    // Comparing the whole list checks the wording, the number and the order of messages in one
    // step.
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const auto &call : messages.calls)
            texts << call.text;
        return texts;
    }

    // Declared before the window, so the recorder outlives it and can still take messages while
    // the window closes.
    RecordingMessageHandler messages;
    CFamilyTaxData *family = nullptr;
    // Belongs to the filer's return. After a test removes it, only its address may be used.
    STRUCT_FORMDATA_ITEM_2004 *t776 = nullptr;
    std::unique_ptr<Form_Return> window;
};

TEST_F(FormReturnOperations, a_needed_or_non_removable_form_is_never_removed)
{
    const QString refusal = "This tax form can NOT be removed, because it's mandatory or "
                            "necessary for other tax slips/forms.";
    STRUCT_FORMDATA_ITEM_2004 *t1 = filer()->GetFormDataItem(1, false);
    STRUCT_FORMDATA_ITEM_2004 *kept = filer()->NewFormDataItem(12, 0, true, 0, true);
    // The flag is the only difference from t776, which is of the same kind 12. One is refused and
    // the other removed, so the flag decides and not the kind.
    kept->data->setKeepFlag(true);
    // The form went straight into the return's data, so the window has to be told before the tree
    // can show it.
    window->syncFolderView(true, false);

    for (STRUCT_FORMDATA_ITEM_2004 *entry : {t1, kept}) {
        const int shown = tree()->formsItem().childCount();
        messages.calls.clear();
        selectEntry(tree()->formsItem(), entry);
        window->removeSelected();
        // An exact match also proves that no question came before the refusal.
        EXPECT_EQ(messageTexts(), QStringList({refusal}));
        EXPECT_TRUE(listed(filer(), entry));
        EXPECT_EQ(tree()->formsItem().childCount(), shown);
    }

    // The same kind of form without the flag goes, from the tree and the return.
    const int shown = tree()->formsItem().childCount();
    selectEntry(tree()->formsItem(), t776);
    // The address is saved while the entry still exists, because t776 itself cannot be read after
    // the removal.
    CTaxData_Form *removed = t776->data;
    window->removeSelected();
    // Two forms of kind 12 were held; the one left is the kept one.
    EXPECT_EQ(filer()->GetCountOfForm(12), 1);
    // The window holds no pointer to the released form.
    EXPECT_NE(window->getCurForm(), removed);
    EXPECT_EQ(tree()->formsItem().childCount(), shown - 1);
}

// T2039 is kept for its checks and barcode lines and has no page: the tree does not show it,
// a link does not add it, and Remove with nothing selected offers it.
TEST_F(FormReturnOperations, a_form_without_a_page_is_not_shown_but_remove_still_offers_it)
{
    // With no T2039 in the return, a link would normally create the form, as it does for kind 4
    // further down. Here it must do nothing.
    window->forwardTaxFormThere(Form::T2039);
    EXPECT_FALSE(filer()->HasForm(Form::T2039));

    // Adding to the data directly bypasses the window, which is how the return can hold a form
    // that a link refuses to add.
    STRUCT_FORMDATA_ITEM_2004 *pageless = filer()->NewFormDataItem(Form::T2039, 0, true, 0, true);
    ASSERT_NE(pageless, nullptr);
    window->syncFolderView(true, false);
    TreeItem &forms = tree()->formsItem();
    // With an empty branch the loop below would check nothing and still pass.
    ASSERT_GT(forms.childCount(), 0);
    for (int i = 0; i < forms.childCount(); ++i)
        EXPECT_NE(static_cast<TreeItem *>(forms.child(i))->getItemData(), pageless);

    expectRemoveOffers(pageless, "T2039");
    EXPECT_FALSE(filer()->HasForm(Form::T2039));
    // The forms with pages are all still there.
    EXPECT_TRUE(listed(filer(), t776));
}

class FormReturnOperationsOntario : public FormReturnOperations
{
protected:
    QString libraryFolder() const override { return QString(); }

    // Returns the addresses in tree order as a snapshot, so it has to be called again after the
    // tree changes.
    QList<void *> shownForms()
    {
        QList<void *> shown;
        TreeItem &forms = tree()->formsItem();
        for (int i = 0; i < forms.childCount(); ++i)
            shown << static_cast<TreeItem *>(forms.child(i))->getItemData();
        return shown;
    }
};

// The real Ontario library's T1219-ON is kept for the minimum tax carry-over and has no page of
// its own; its ON428 and ON479 have pages.
TEST_F(FormReturnOperationsOntario,
    a_stored_provincial_form_without_a_page_is_not_shown_but_remove_offers_it)
{
    // Passing false creates nothing, so both forms must already be in the return that SetUp built.
    // They are the counterexample: provincial forms that do have pages and must stay in the tree.
    STRUCT_FORMDATA_ITEM_2004 *on428 = filer()->GetFormDataItem(Form::ON428, false);
    STRUCT_FORMDATA_ITEM_2004 *on479 = filer()->GetFormDataItem(Form::ON479, false);
    ASSERT_NE(on428, nullptr);
    ASSERT_NE(on479, nullptr);
    STRUCT_FORMDATA_ITEM_2004 *pageless
        = filer()->NewFormDataItem(Form::T1219_ON, 0, true, 0, true);
    ASSERT_NE(pageless, nullptr);
    window->syncFolderView(true, false);
    QList<void *> shown = shownForms();
    EXPECT_TRUE(shown.contains(on428));
    EXPECT_TRUE(shown.contains(on479));
    EXPECT_FALSE(shown.contains(pageless));

    expectRemoveOffers(pageless, "T1219-ON");
    EXPECT_FALSE(filer()->HasForm(Form::T1219_ON));
    EXPECT_TRUE(listed(filer(), on428));
    // Taken afresh, since the earlier list would still name the forms shown before the removal.
    shown = shownForms();
    EXPECT_TRUE(shown.contains(on428));
    EXPECT_TRUE(shown.contains(on479));

    // A link to it adds nothing out of sight.
    window->forwardTaxFormThere(Form::T1219_ON);
    EXPECT_FALSE(filer()->HasForm(Form::T1219_ON));
}

// A form that holds no amount goes at once; one that holds amounts only after a question. Either
// way the window then shows the form beside it, never an empty page area. The form is picked in
// the tree with the mouse.
TEST_F(FormReturnOperations, removing_a_form_asks_when_it_holds_amounts_and_then_shows_a_page)
{
    // Real mouse clicks and item positions need a window that is shown and active; the other
    // removal tests select through the tree's own call and do without.
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto *tabs = window->findChild<QTabWidget *>("tabWidget");
    ASSERT_NE(tabs, nullptr);
    const QString asked = "holds amounts. Do you want to remove it from the tax return?";
    // Gives t776 an amount, while the second form of the same kind below gets none. The pair
    // differs only in whether there is something to lose.
    ASSERT_TRUE(setAmount(t776->data, "fld_property_rent", 12000));
    STRUCT_FORMDATA_ITEM_2004 *empty = filer()->NewFormDataItem(12, 0, true, 0, true);
    ASSERT_NE(empty, nullptr);
    window->syncFolderView(true, false);

    // The form in the tree after entry, or before it when entry is the last.
    auto neighbour = [this](STRUCT_FORMDATA_ITEM_2004 *entry) -> CTaxData_Form * {
        // With three forms at rows 0 to 2, the one at row 1 yields row 2. For the one at row 2, i
        // + 1 is 3, which is not below 3, so row 1 is taken. It must be called before the removal,
        // as entry has no row afterwards.
        TreeItem &forms = tree()->formsItem();
        for (int i = 0; i < forms.childCount(); ++i) {
            if (static_cast<TreeItem *>(forms.child(i))->getItemData() != entry)
                continue;
            QTreeWidgetItem *next
                = i + 1 < forms.childCount() ? forms.child(i + 1) : forms.child(i - 1);
            return static_cast<STRUCT_FORMDATA_ITEM_2004 *>(
                static_cast<TreeItem *>(next)->getItemData())
                ->data;
        }
        return nullptr;
    };
    auto clickEntry = [this](STRUCT_FORMDATA_ITEM_2004 *entry) {
        TreeItem &forms = tree()->formsItem();
        // The branch must be open and the item scrolled into view, or its rectangle would not lie
        // where a click can reach it. The click goes to the viewport, because that is the widget
        // an item view takes mouse events from.
        forms.setExpanded(true);
        for (int i = 0; i < forms.childCount(); ++i) {
            QTreeWidgetItem *item = forms.child(i);
            if (static_cast<TreeItem *>(item)->getItemData() != entry)
                continue;
            tree()->scrollToItem(item);
            QTest::mouseClick(
                tree()->viewport(), Qt::LeftButton, {}, tree()->visualItemRect(item).center());
        }
    };

    clickEntry(empty);
    ASSERT_EQ(window->getCurForm(), empty->data);
    // Worked out before the removal, then compared with the page shown after it.
    CTaxData_Form *next = neighbour(empty);
    messages.calls.clear();
    window->removeSelected();
    EXPECT_TRUE(messages.calls.isEmpty());
    EXPECT_FALSE(listed(filer(), empty));
    EXPECT_EQ(window->getCurForm(), next);
    EXPECT_GT(tabs->count(), 0);

    clickEntry(t776);
    ASSERT_EQ(window->getCurForm(), t776->data);
    messages.questionAnswer = QMessageBox::No;
    window->removeSelected();
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].kind, "question");
    // Only the end is compared, because the question begins with words that depend on the form.
    EXPECT_TRUE(messages.calls[0].text.endsWith(asked)) << messages.calls[0].text.toStdString();
    EXPECT_TRUE(listed(filer(), t776));
    EXPECT_EQ(window->getCurForm(), t776->data);

    // Asked again because removing the empty form has changed the rows.
    next = neighbour(t776);
    ASSERT_NE(next, nullptr);
    messages.calls.clear();
    messages.questionAnswer = QMessageBox::Yes;
    window->removeSelected();
    EXPECT_EQ(messages.calls.size(), 1);
    EXPECT_FALSE(listed(filer(), t776));
    EXPECT_EQ(window->getCurForm(), next);
    EXPECT_GT(tabs->count(), 0);
}

TEST_F(FormReturnOperations, removing_a_shared_form_asks_and_no_leaves_both_returns_alone)
{
    selectEntry(tree()->formsItem(), t776);
    window->shareSelectedForm();
    ASSERT_GT(t776->sharedId, 0);
    // Passing false means the copy must have come from the sharing itself. The two entries are
    // linked by id: the copy's sharedId holds the original's uniqueId.
    STRUCT_FORMDATA_ITEM_2004 *copy = spouse()->GetFormDataItem(12, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->sharedId, t776->uniqueId);

    messages.calls.clear();
    messages.questionAnswer = QMessageBox::No;
    // Selected again so that the removal does not depend on where sharing left the selection.
    selectEntry(tree()->formsItem(), t776);
    window->removeSelected();
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].kind, "question");
    EXPECT_TRUE(listed(filer(), t776));
    EXPECT_GT(t776->sharedId, 0);
    EXPECT_EQ(copy->sharedId, t776->uniqueId);

    messages.questionAnswer = QMessageBox::Yes;
    // No new selection is made: after a No, the form is expected to remain selected, and the
    // second attempt acts on it.
    window->removeSelected();
    EXPECT_FALSE(listed(filer(), t776));
    EXPECT_TRUE(listed(spouse(), copy));
    // The spouse keeps the copy, but with sharedId back at 0 it no longer points to a form that is
    // gone.
    EXPECT_EQ(copy->sharedId, 0);
    for (int i = 0; i < tree()->formsItem().childCount(); ++i)
        EXPECT_NE(static_cast<TreeItem *>(tree()->formsItem().child(i))->getItemData(), t776);
}

TEST_F(FormReturnOperations, removing_a_filled_note_asks_first_and_an_empty_one_goes_at_once)
{
    STRUCT_NOTEDATA_ITEM_2004 *filled = filer()->getNoteList().front();
    // The test relies on the sample return's first note being filled in, so that is checked before
    // anything is removed.
    ASSERT_EQ(filled->data->box_name.value, CString("Receipts"));
    const size_t notes = filer()->getNoteList().size();

    messages.calls.clear();
    messages.questionAnswer = QMessageBox::No;
    selectEntry(tree()->notesItem(), filled);
    window->removeSelected();
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].kind, "question");
    EXPECT_EQ(messages.calls[0].text,
        QStringLiteral("This tax note holds what you entered. Do you want to remove it?"));
    EXPECT_EQ(filer()->getNoteList().size(), notes);

    messages.questionAnswer = QMessageBox::Yes;
    window->removeSelected();
    EXPECT_EQ(filer()->getNoteList().size(), notes - 1);

    // The new note goes to the end of the list with nothing entered. Starting from n notes, the
    // list goes to n - 1, back to n, and to n - 1 again once this one is removed.
    window->addTaxNote();
    STRUCT_NOTEDATA_ITEM_2004 *empty = filer()->getNoteList().back();
    messages.calls.clear();
    selectEntry(tree()->notesItem(), empty);
    window->removeSelected();
    EXPECT_TRUE(messages.calls.isEmpty());
    EXPECT_EQ(filer()->getNoteList().size(), notes - 1);
}

TEST_F(FormReturnOperations, removing_a_shared_slip_leaves_the_spouse_an_unshared_copy)
{
    STRUCT_SLIPDATA_ITEM_2004 *t5 = filer()->getSlipList().back();
    ASSERT_EQ(t5->type, 8);
    selectEntry(tree()->slipsItem(), t5);
    window->shareSelectedSlip();
    ASSERT_GT(t5->sharedId, 0);
    // Copied out because t5 cannot be read once it is removed.
    const int sharedId = t5->sharedId;
    STRUCT_SLIPDATA_ITEM_2004 *copy = nullptr;
    // The spouse's copy is found by id: its uniqueId is what the filer's slip holds as sharedId.
    for (STRUCT_SLIPDATA_ITEM_2004 *entry : spouse()->getSlipList())
        if (entry->uniqueId == sharedId)
            copy = entry;
    ASSERT_NE(copy, nullptr);
    // Sharing shows in the tree as an S- prefix. The fixed row assumes that this slip is third in
    // the sample return, so a change to the sample's slips can break it.
    EXPECT_TRUE(tree()->slipsItem().child(2)->text(0).startsWith("S-T5"));

    const size_t slips = filer()->getSlipList().size();
    selectEntry(tree()->slipsItem(), t5);
    window->removeSelected();
    EXPECT_EQ(filer()->getSlipList().size(), slips - 1);
    EXPECT_EQ(copy->sharedId, 0);
    EXPECT_EQ(tree()->slipsItem().childCount(), int(slips - 1));
}

TEST_F(FormReturnOperations, sharing_refusals_and_messages)
{
    const QString shared = "Tax form/slip is shared to spouse's return, make sure shared tax "
                           "forms are claimed properly.";
    selectEntry(tree()->formsItem(), t776);
    window->shareSelectedForm();
    EXPECT_EQ(messageTexts(), QStringList({shared}));
    messages.calls.clear();
    // The same form is still selected, and now it is already shared, so a second attempt is
    // refused and makes no further copy.
    window->shareSelectedForm();
    EXPECT_EQ(messageTexts(), QStringList({"This tax form cannot be shared."}));

    messages.calls.clear();
    window->unshareSelectedForm();
    EXPECT_EQ(messageTexts(), QStringList({"Tax form is unshared from spouse's return."}));
    EXPECT_EQ(t776->sharedId, 0);

    // A T4 slip is not shareable.
    messages.calls.clear();
    // The refusal here comes from the kind of slip, not from an earlier sharing.
    selectEntry(tree()->slipsItem(), filer()->getSlipList().front());
    window->shareSelectedSlip();
    EXPECT_EQ(messageTexts(), QStringList({"This tax slip cannot be shared."}));
}

TEST_F(FormReturnOperations, a_single_return_refuses_sharing_and_optimising)
{
    // Emptying the spouse's data turns the coupled sample into a single return, which the next
    // line confirms.
    spouse()->FreeData();
    ASSERT_FALSE(family->IsCoupledReturn());
    const QString coupledOnly = "Sharing tax form/slip can only be done in a coupled return file.";
    selectEntry(tree()->formsItem(), t776);
    // Unsharing a form is silent in a single return. The three identical refusals below come from
    // sharing the form, unsharing a slip and sharing a slip, in that order.
    window->unshareSelectedForm();
    EXPECT_TRUE(messages.calls.isEmpty());
    window->shareSelectedForm();
    window->unshareSelectedSlip();
    window->shareSelectedSlip();
    window->optimizeReturn();
    EXPECT_EQ(messageTexts(),
        QStringList({coupledOnly,
            coupledOnly,
            coupledOnly,
            "Right now, optimize function is only targeted coupled tax return for "
            "married/common-law tax returns."}));
    EXPECT_EQ(t776->sharedId, 0);
}

TEST_F(FormReturnOperations, optimising_without_a_pension_transferer_stops_before_any_dialog)
{
    for (IndividualTaxData *person : {filer(), spouse()}) {
        auto *t1032 = dynamic_cast<TaxData_T1032_New *>(person->GetFormData(118, true));
        ASSERT_NE(t1032, nullptr);
        // Both persons get the same answer, so the return does not settle which of them transfers
        // the pension. The form is created where it is missing.
        t1032->fld_IsPensioner = 1;
    }
    window->optimizeReturn();
    // A single message shows that the call ended there and raised nothing further.
    EXPECT_EQ(messageTexts(),
        QStringList({"Please answer who is the pension transferer in form T1032 first."}));
}

TEST_F(FormReturnOperations, added_slips_and_notes_are_listed_and_selected)
{
    window->addTaxSlip(8);
    STRUCT_SLIPDATA_ITEM_2004 *slip = filer()->getSlipList().back();
    // The call fills these in. Starting kind at -1, a value neither check accepts, means an output
    // left unset cannot pass. A slip gives 1 and a note gives 3.
    int kind = -1, type = 0, id = 0;
    EXPECT_EQ(tree()->getSelectedData(kind, type, id), slip);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(tree()->slipsItem().childCount(), int(filer()->getSlipList().size()));

    window->addTaxNote();
    STRUCT_NOTEDATA_ITEM_2004 *note = filer()->getNoteList().back();
    EXPECT_EQ(tree()->getSelectedData(kind, type, id), note);
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(tree()->notesItem().childCount(), int(filer()->getNoteList().size()));
    EXPECT_TRUE(messages.calls.isEmpty());
}

TEST_F(FormReturnOperations, a_slip_or_note_beyond_what_a_return_file_keeps_is_refused)
{
    // A note list filled to the file's limit directly; the window is not told of them.
    while (filer()->getNoteList().size() < 10000u)
        filer()->NewNoteData(0);
    // The list stands at exactly 10,000, so this would be number 10,001. The size must stay as it
    // is.
    window->addTaxNote();
    EXPECT_EQ(filer()->getNoteList().size(), 10000u);
    while (filer()->getSlipList().size() < 10000u)
        filer()->NewSlipData(8, 0, 0);
    window->addTaxSlip(8);
    EXPECT_EQ(filer()->getSlipList().size(), 10000u);
    // One message for each refused call, notes first because they were tried first.
    EXPECT_EQ(messageTexts(),
        QStringList({"This return already holds 10,000 notes, the most a return file can keep. "
                     "Nothing was added.",
            "This return already holds 10,000 slips, the most a return file can keep. Nothing "
            "was added."}));
}

TEST_F(FormReturnOperations, forwarding_creates_a_missing_form_and_selects_it)
{
    // The form must be missing at the start, or its creation could not be seen.
    ASSERT_FALSE(filer()->HasForm(4));
    window->forwardTaxFormThere(4);
    STRUCT_FORMDATA_ITEM_2004 *sch3 = filer()->GetFormDataItem(4, false);
    ASSERT_NE(sch3, nullptr);
    int kind = -1, type = 0, id = 0;
    EXPECT_EQ(tree()->getSelectedData(kind, type, id), sch3);
    EXPECT_EQ(type, 4);

    // An existing form is selected, not added again.
    window->forwardTaxFormThere(4);
    EXPECT_EQ(filer()->GetCountOfForm(4), 1);
    // Kind 0 names no form here; the call must leave the selection where it was.
    window->forwardTaxFormThere(0);
    EXPECT_EQ(tree()->getSelectedData(kind, type, id), sch3);
}

TEST_F(FormReturnOperations, forwarding_to_a_kind_of_statement_held_twice_selects_the_first)
{
    // The fixture's t776 was added earlier and so comes first. Both are of one kind, and the link
    // gives only the kind, so the order decides.
    ASSERT_NE(filer()->NewFormDataItem(Form::T776, 0, true, 0, true), nullptr);
    window->syncFolderView(true, false);
    window->forwardTaxFormThere(Form::T776.id);
    int kind = -1, type = 0, id = 0;
    EXPECT_EQ(tree()->getSelectedData(kind, type, id), t776);
    EXPECT_EQ(filer()->GetCountOfForm(Form::T776), 2);
}

// An AgriStability statement is of a kind each spouse may hold several of: sharing one gives the
// spouse a copy of it, and the spouse's own farm stays the spouse's.
TEST_F(FormReturnOperations, sharing_a_farm_statement_leaves_the_spouses_own_farm_alone)
{
    STRUCT_FORMDATA_ITEM_2004 *farm = filer()->NewFormDataItem(Form::T1163, 0, true, 0, true);
    STRUCT_FORMDATA_ITEM_2004 *own = spouse()->NewFormDataItem(Form::T1163, 0, true, 0, true);
    ASSERT_TRUE(farm && own);
    // Different names make it visible whose data ended up where. If sharing overwrote the spouse's
    // own farm, its name would change to Lee Orchards.
    ASSERT_TRUE(setText(farm->data, "fld_farmname", "Lee Orchards"));
    ASSERT_TRUE(setText(own->data, "fld_farmname", "Bob's Dairy"));
    window->syncFolderView(true, false);
    selectEntry(tree()->formsItem(), farm);
    window->shareSelectedForm();

    ASSERT_GT(farm->sharedId, 0);
    // One is the spouse's own and the other the new copy; a count of 1 would mean that sharing had
    // reused the existing statement.
    EXPECT_EQ(spouse()->GetCountOfForm(Form::T1163), 2);
    EXPECT_EQ(own->sharedId, 0);
    EXPECT_EQ(own->data->FindField("fld_farmname")->toString(), CString("Bob's Dairy"));
    // Looked up by the shared id and not by kind alone, since the kind would match the spouse's
    // own farm as well.
    CTaxData_Form *copy = spouse()->formById(Form::T1163, Form::UniqueId(farm->sharedId));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, own->data);
    EXPECT_EQ(copy->FindField("fld_farmname")->toString(), CString("Lee Orchards"));
}

TEST_F(FormReturnOperations, the_slip_summary_is_written_beside_the_returns_and_linked)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CT1AppConfig &config = Form_Return::appConfig();
    const CString before = config.RetPath;
    config.RetPath = folder.path();
    window->getSlipSummary();
    // Restored straight after the call, before any assertion can end the test and leave the shared
    // configuration pointing at a deleted folder.
    config.RetPath = before;

    // The file name is built from the person's name, with an underscore between Ann and Lee.
    const QString path = folder.path() + "/Ann_Lee_SlipSummary.html";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString html = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(html.startsWith("<html><head><title>Slip Summary</title></head><body>"));
    EXPECT_TRUE(html.endsWith("</body></html>"));
    // The opening and closing tags checked above take 52 and 14 characters, 66 together, so more
    // than 70 means there is something between them.
    EXPECT_GT(html.size(), 70);
    // Only the owner may read or write the summary.
    EXPECT_EQ(modeOf(path), 0600);
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].title, "Tax Slips Summary");
    EXPECT_TRUE(
        messages.calls[0].text.contains("click this link to view the tax slips summary for"));
    // The message carries the path as a file URL, so it is compared in that form and not as a
    // plain path.
    EXPECT_TRUE(messages.calls[0].text.contains(QUrl::fromLocalFile(path).toString()));
}

TEST_F(FormReturnOperations, a_validation_message_goes_to_its_persons_form_and_field)
{
    window->show();
    // The rows build on one another, as person is relative to who is shown. From the filer, 0
    // stays on the filer, 1 switches to the spouse, and 1 again switches back to the filer.
    // Reordering them changes the expected sides.
    const struct
    {
        int person; // 0 the one shown, 1 the other one
        int side; // who is shown afterwards
    } cases[] = {{0, CFamilyTaxData::FilerIndex},
        {1, CFamilyTaxData::SpouseIndex},
        {1, CFamilyTaxData::FilerIndex}};
    for (const auto &c : cases) {
        window->goToValidationMessage(
            c.person, _STRUCT_FORM_VALIDATE_INFO::KindForm, Form::T1, QStringLiteral("fld_Phone"));
        EXPECT_EQ(family->getCurIndv(), c.side) << c.person;
        auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        ASSERT_NE(tabs, nullptr);
        QWidget *shown = tabs->currentWidget();
        ASSERT_NE(shown, nullptr);
        // Searched for in the current tab only, so finding it proves that the right page is in
        // front, not merely that it exists.
        QWidget *phone = shown->findChild<QWidget *>(QStringLiteral("fld_Phone"));
        ASSERT_NE(phone, nullptr) << "the T1 tab with the phone number is shown";
        EXPECT_EQ(window->focusWidget(), phone);
    }
    // A message of a slip kind the person has none of, or one of a person the list cannot hold,
    // changes nothing.
    window->goToValidationMessage(
        1, _STRUCT_FORM_VALIDATE_INFO::KindSlip, Slip::T5013, QStringLiteral("box_partnershipID"));
    // Person can be 0 or 1, so 2 is out of range. The filer is still shown from the last row of
    // the table, and neither call may switch away.
    window->goToValidationMessage(
        2, _STRUCT_FORM_VALIDATE_INFO::KindForm, Form::T1, QStringLiteral("fld_Phone"));
    EXPECT_EQ(family->getCurIndv(), CFamilyTaxData::FilerIndex);
}

// The cross-form message about a T5013 slip's ids names no slip of the several a return may hold:
// it opens the person's first T5013 slip at its partnership ID.
TEST_F(FormReturnOperations, a_message_about_a_slip_kind_opens_the_persons_first_slip_of_it)
{
    window->show();
    STRUCT_SLIPDATA_ITEM_2004 *t5013 = filer()->NewSlipData(Slip::T5013, 0, 0);
    ASSERT_NE(t5013, nullptr);
    // The slip was added to the data directly. The flags are the reverse of those used after
    // adding a form.
    window->syncFolderView(false, true);
    window->goToValidationMessage(
        0, _STRUCT_FORM_VALIDATE_INFO::KindSlip, Slip::T5013, QStringLiteral("box_partnershipID"));
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    ASSERT_NE(tabs, nullptr);
    QWidget *shown = tabs->currentWidget();
    ASSERT_NE(shown, nullptr);
    QWidget *id = shown->findChild<QWidget *>(QStringLiteral("box_partnershipID"));
    ASSERT_NE(id, nullptr) << "the T5013 slip's page is shown";
    // Opening the slip is not enough: the cursor must also be in the field that the message is
    // about.
    EXPECT_EQ(window->focusWidget(), id);
}
