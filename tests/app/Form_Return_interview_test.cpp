// The interview pages inside a real return window: an answer reaches the return and the return's
// lines follow after the recalculation it starts.
#include "BaseTaxPage.h"
#include "CFamilyTaxData.h"
#include "DoubleLineEdit.h"
#include "FolderView.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "PageInput.h"
#include "SampleReturns.h"
#include "TaxData_T1New.h"
#include "TaxForm_Wizard_General_tab1.h"
#include "TreeItem.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

TEST(FormReturnInterview, union_dues_typed_in_the_general_interview_reach_line_21200)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto *family = new CFamilyTaxData(MultiProvsTaxMgrMode_File);
    startSingleReturn(*family->_getIndvTaxData(CFamilyTaxData::FilerIndex), 9);
    family->Calculate(-1, nullptr);
    QFileInfo file(dir.filePath("lee.r23"));
    Form_Return window(&file, family, nullptr, nullptr, 1, 0, 10);
    auto *t1 = dynamic_cast<TaxData_T1New *>(family->GetFormData(1, false));
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ(t1->fld_212.value, 0.0);

    // Open "General Information" under the interview branch of the tree.
    FolderView *tree = window.getFolderView();
    TreeItem *general = nullptr;
    for (int i = 0; i < tree->wizardItem().childCount(); ++i) {
        auto *item = static_cast<TreeItem *>(tree->wizardItem().child(i));
        if (item->text(0) == "General Information")
            general = item;
    }
    ASSERT_NE(general, nullptr);
    tree->setCurrentItem(general);
    ASSERT_FALSE(window.getPages().empty());
    auto *page = dynamic_cast<TaxForm_Wizard_General_tab1 *>(window.getPages().front());
    ASSERT_NE(page, nullptr);

    // No union dues on slips: line 21200 = 0 from T4 slips + 350 from the interview = 350.
    typeAndFinish(page->findChild<DoubleLineEdit *>("fld_uniondue"), "350");
    EXPECT_DOUBLE_EQ(t1->fld_212.value, 350.0);
    EXPECT_EQ(page->findChild<DoubleLineEdit *>("fld_uniondue")->text(), "350.00");
}
