#include "TaxData_BC_Tax.h"
#include "TaxForm_BC_Tax_tab2.h"

#include "PageHarness.h"
#include "PpgWizardPage.h"
#include "WS58480_DisabilityDepTransfer_tab1.h"

#include <gtest/gtest.h>

#include <list>

// British Columbia has no caregiver worksheets on this page; its transfer worksheets are five.
TEST(TaxForm_BC_Tax_tab2, only_the_transfer_line_opens_one_page_a_dependant)
{
    PageHarness<TaxForm_BC_Tax_tab2, TaxData_BC_Tax> p(2);
    QString title;
    std::list<PpgWizardPage *> pages;
    EXPECT_EQ(p.page.getWorksheetEditDlg(58400, 0, title, pages), 0);
    EXPECT_EQ(p.page.getWorksheetEditDlg(58480, 0, title, pages), 5);
    for (PpgWizardPage *page : pages) {
        EXPECT_NE(dynamic_cast<WS58480_DisabilityDepTransfer_tab1 *>(page), nullptr);
        delete page;
    }
}
