#include "TaxData_NU_Tax.h"
#include "TaxForm_NU_Tax_tab2.h"

#include "PageHarness.h"
#include "PpgWizardPage.h"
#include "WS58440_DisabilitySelf_tab1.h"
#include "WS58480_DisabilityDepTransfer_tab1.h"
#include "WS58600_tab1.h"
#include "WSCaregiverAmt_Dep.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>

namespace {

using AmountsPage = PageHarness<TaxForm_NU_Tax_tab2, TaxData_NU_Tax>;

template <class Worksheet>
bool allAre(const std::list<PpgWizardPage *> &pages)
{
    for (PpgWizardPage *page : pages)
        if (!dynamic_cast<Worksheet *>(page))
            return false;
    return true;
}

} // namespace

TEST(TaxForm_NU_Tax_tab2, each_credit_line_opens_its_own_worksheets)
{
    AmountsPage p(2);
    QString title;
    std::unique_ptr<PpgWizardPage> self(p.page.getWorksheetEditDlg(58440, 0, title));
    EXPECT_NE(dynamic_cast<WS58440_DisabilitySelf_tab1 *>(self.get()), nullptr);
    std::unique_ptr<PpgWizardPage> child(p.page.getWorksheetEditDlg(58600, 0, title));
    EXPECT_NE(dynamic_cast<WS58600_tab1 *>(child.get()), nullptr);
    // The dependant lines are one page a dependant, through the list overload only.
    for (int id : {58400, 58480, 58560, 0})
        EXPECT_EQ(p.page.getWorksheetEditDlg(id, 0, title), nullptr) << id;

    std::list<PpgWizardPage *> caregiver;
    EXPECT_EQ(p.page.getWorksheetEditDlg(58400, 0, title, caregiver), 3);
    EXPECT_TRUE(allAre<WSCaregiverAmt_Dep>(caregiver));
    std::list<PpgWizardPage *> transfer;
    EXPECT_EQ(p.page.getWorksheetEditDlg(58480, 0, title, transfer), 3);
    EXPECT_TRUE(allAre<WS58480_DisabilityDepTransfer_tab1>(transfer));
    std::list<PpgWizardPage *> none;
    EXPECT_EQ(p.page.getWorksheetEditDlg(58440, 0, title, none), 0);
    for (auto *list : {&caregiver, &transfer})
        for (PpgWizardPage *page : *list)
            delete page;
}
