#include "TaxForm_Sch9_tab1.h"

#include "PageHarness.h"
#include "PpgWizardPage.h"
#include "TaxData_Sch9.h"
#include "WSSch9Fld32900_tab1.h"
#include "WSSch9Line1_tab1.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Sch9Page = PageHarness<TaxForm_Sch9_tab1, TaxData_Sch9>;

} // namespace

TEST(TaxForm_Sch9_tab1, lines_1_and_2_open_their_worksheets_with_their_titles)
{
    Sch9Page p;
    EXPECT_EQ(p.amount("fld_1")->lineNumber(), 1);
    EXPECT_EQ(p.amount("fld_329")->lineNumber(), 32900);

    QString title = "unchanged";
    std::unique_ptr<PpgWizardPage> line1(p.page.getWorksheetEditDlg(1, 0, title));
    EXPECT_NE(dynamic_cast<WSSch9Line1_tab1 *>(line1.get()), nullptr);
    EXPECT_EQ(title, "Donation Line 1 Worksheet");
    std::unique_ptr<PpgWizardPage> line2(p.page.getWorksheetEditDlg(32900, 0, title));
    EXPECT_NE(dynamic_cast<WSSch9Fld32900_tab1 *>(line2.get()), nullptr);
    EXPECT_EQ(title, "Donation To Government");

    title = "unchanged";
    for (int id : {0, 2, 33300, 33700, 34200})
        EXPECT_EQ(p.page.getWorksheetEditDlg(id, 0, title), nullptr) << id;
    EXPECT_EQ(title, "unchanged");
}

TEST(TaxForm_Sch9_tab1, lines_the_calculation_fills_take_no_typing_and_gifts_do)
{
    // Lines 1 and 2 are their worksheets' totals and line A the return's net income.
    Sch9Page p;
    for (const char *key : {"fld_1", "fld_329", "fld_236fromT1", "fld_Line7", "fld_TaxCredit"})
        EXPECT_FALSE(takesTyping(p.amount(key))) << key;
    for (const char *key : {"fld_333", "fld_334", "fld_337", "fld_339", "fld_34200", "fld_34210"})
        EXPECT_TRUE(takesTyping(p.amount(key))) << key;

    p.type("fld_337", "1500");
    ASSERT_EQ(p.calcs.size(), 1u);
    EXPECT_EQ(p.calcs.front(), &p.form.fld_337);
    EXPECT_DOUBLE_EQ(p.form.fld_337.value, 1500);
}

TEST(TaxForm_Sch9_tab1, a_worksheet_shows_its_slips_and_takes_the_other_donations)
{
    TaxData_Sch9 sch9;
    sch9.fld_ws_1.fld_1_fromslip = 300;
    WSSch9Line1_tab1 page(&sch9.fld_ws_1, &sch9, nullptr);
    page.syncData();
    auto *slips = page.findChild<DoubleLineEdit *>("fld_1_fromslip");
    EXPECT_EQ(slips->text(), "300.00");
    EXPECT_FALSE(takesTyping(slips));
    EXPECT_TRUE(takesTyping(page.findChild<DoubleLineEdit *>("fld_1_fromother")));
}
