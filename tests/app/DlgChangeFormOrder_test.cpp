// Reordering a person's forms: Up and Down over the shown forms, the tax result kept in place.
#include "DlgChangeFormOrder.h"

#include "CMultiProvsTaxMgr.h"
#include "DialogShot.h"
#include "EnumTypes.h"
#include "Form_Return.h"
#include "RecordingMessageHandler.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "SampleReturns.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using Entries = std::vector<STRUCT_FORMDATA_ITEM_2004 *>;

// Clicks Up or Down on rows of the list, then OK or Cancel.
struct MoveRows : RecordingMessageHandler
{
    int execDialog(QDialog &dialog, const std::function<int()> &) override
    {
        dialog.show();
        saveDialogShot(dialog, QStringLiteral("DlgChangeFormOrder"));
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("listFormsWgt"));
        shown = list->count();
        for (const auto &move : moves) {
            list->setCurrentRow(move.first >= 0 ? move.first : list->count() - 1);
            dialog.findChild<QPushButton *>(QString::fromLatin1(move.second))->click();
        }
        dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
            ->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
            ->click();
        return dialog.result();
    }
    std::vector<std::pair<int, const char *>> moves; // row (-1 the last), button
    bool ok = true;
    int shown = 0;
};

class ChangeFormOrder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
        family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
        buildCoupledReturn(*family, Province::ON);
        family->getSettings().m_nCurrentSide = 0;
        person = family->getCurIndvTaxData();
        window = std::make_unique<Form_Return>(nullptr, family, nullptr, nullptr, 1, 0, 10);
        // The tax result between the first two forms.
        person->GetFormData(Form::T1KS, true);
        Entries order = entries();
        const auto result = std::find_if(
            order.begin(), order.end(), [](auto *entry) { return entry->type == Form::T1KS; });
        ASSERT_NE(result, order.end());
        STRUCT_FORMDATA_ITEM_2004 *resultEntry = *result;
        order.erase(result);
        order.insert(order.begin() + 1, resultEntry);
        ASSERT_TRUE(person->ReorderForms(order));
        before = entries();
    }
    void TearDown() override
    {
        window.reset();
        CMultiProvsTaxMgr::setLibraryFolder(QString());
    }
    Entries entries() const
    {
        return Entries(person->getFormList().begin(), person->getFormList().end());
    }

    CFamilyTaxData *family = nullptr;
    IndividualTaxData *person = nullptr;
    std::unique_ptr<Form_Return> window;
    Entries before;
};

TEST_F(ChangeFormOrder, swapping_around_the_tax_result_leaves_it_in_place)
{
    ASSERT_EQ(before[1]->type, Form::T1KS);
    MoveRows user;
    user.moves = {{1, "btnUp"}};
    window->changeFormsOrder();
    EXPECT_EQ(user.shown, int(before.size()) - 1);
    Entries expected = before;
    std::swap(expected[0], expected[2]);
    EXPECT_EQ(entries(), expected);
}

TEST_F(ChangeFormOrder, moves_past_the_ends_and_cancel_change_nothing)
{
    {
        MoveRows user;
        user.moves = {{0, "btnUp"}, {-1, "btnDown"}};
        window->changeFormsOrder();
        EXPECT_EQ(entries(), before);
    }
    {
        MoveRows user;
        user.moves = {{-1, "btnUp"}, {0, "btnDown"}};
        user.ok = false;
        window->changeFormsOrder();
        EXPECT_EQ(entries(), before);
    }
}

} // namespace
