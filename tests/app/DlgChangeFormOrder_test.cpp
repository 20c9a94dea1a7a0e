// Reordering a person's forms: the chosen order is written back, the tax result keeps its place.
#include "DlgChangeFormOrder.h"

#include "CMultiProvsTaxMgr.h"
#include "SampleReturns.h"

#include <QListWidget>

#include <vector>

#include <gtest/gtest.h>

TEST(DlgChangeFormOrder, accepting_writes_the_new_order_and_keeps_fixed_forms_in_place)
{
    CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
    {
        CFamilyTaxData family {MultiProvsTaxMgrMode_File};
        buildCoupledReturn(family, 9);
        IndividualTaxData *person = family.getCurIndvTaxData();
        person->GetFormData(93, true);
        person->AdjustT1KSToFrontPage();
        const std::vector<STRUCT_FORMDATA_ITEM_2004 *> before(
            person->getFormList().begin(), person->getFormList().end());
        ASSERT_GE(before.size(), 4u);
        ASSERT_EQ(before.front()->type, 93);

        DlgChangeFormOrder dialog(person);
        auto *list = dialog.findChild<QListWidget *>();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), int(before.size()) - 1);
        // The last movable form to the top.
        list->insertItem(0, list->takeItem(list->count() - 1));
        dialog.accept();

        const std::vector<STRUCT_FORMDATA_ITEM_2004 *> after(
            person->getFormList().begin(), person->getFormList().end());
        ASSERT_EQ(after.size(), before.size());
        EXPECT_EQ(after[0], before[0]);
        EXPECT_EQ(after[1], before.back());
        for (size_t i = 2; i < after.size(); ++i)
            EXPECT_EQ(after[i], before[i - 1]) << i;
    }
    CMultiProvsTaxMgr::setLibraryFolder(QString());
}

TEST(DlgChangeFormOrder, cancelling_keeps_the_order)
{
    CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
    {
        CFamilyTaxData family {MultiProvsTaxMgrMode_File};
        buildCoupledReturn(family, 9);
        IndividualTaxData *person = family.getCurIndvTaxData();
        const std::vector<STRUCT_FORMDATA_ITEM_2004 *> before(
            person->getFormList().begin(), person->getFormList().end());
        DlgChangeFormOrder dialog(person);
        auto *list = dialog.findChild<QListWidget *>();
        list->insertItem(0, list->takeItem(list->count() - 1));
        dialog.reject();
        EXPECT_EQ(std::vector<STRUCT_FORMDATA_ITEM_2004 *>(
                      person->getFormList().begin(), person->getFormList().end()),
            before);
    }
    CMultiProvsTaxMgr::setLibraryFolder(QString());
}
