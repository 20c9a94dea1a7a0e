#include "TaxForm_T1032_New_tab1.h"

#include "DoubleLineEdit.h"
#include "TaxData_T1032_New.h"
#include "WST1032F68020_tab1.h"

#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class T1032Page1 : public TaxForm_T1032_New_tab1
{
public:
    using TaxForm_T1032_New_tab1::TaxForm_T1032_New_tab1;
    DoubleLineEdit *amount(const char *key) const { return findChild<DoubleLineEdit *>(key); }
};

TEST(TaxForm_T1032_New_tab1, line_2_is_closed_to_the_pensioner_and_the_months_to_typing)
{
    TaxData_T1032_New t1032;
    T1032Page1 page(1, &t1032, nullptr);
    page.syncData();
    EXPECT_EQ(page.amount("fld_68030")->text(), "12"); // whole months
    EXPECT_FALSE(page.amount("fld_68030")->isEnabled());
    EXPECT_TRUE(page.amount("fld_68025")->isEnabled()); // no role yet

    t1032.fld_IsPensioner = TaxData_T1032_New::Pensioner;
    t1032.fld_bOverwriteMonth = 1;
    page.GetDataFromDoc();
    EXPECT_FALSE(page.amount("fld_68025")->isEnabled());
    EXPECT_TRUE(page.amount("fld_68030")->isEnabled());

    t1032.fld_IsPensioner = TaxData_T1032_New::Transferee;
    page.GetDataFromDoc();
    EXPECT_TRUE(page.amount("fld_68025")->isEnabled());
}

TEST(TaxForm_T1032_New_tab1, role_buttons_store_0_and_1)
{
    TaxData_T1032_New t1032;
    T1032Page1 page(1, &t1032, nullptr);
    page.syncData();
    EXPECT_FALSE(page.findChild<QRadioButton *>("fld_IsPensioner_0")->isChecked());
    EXPECT_FALSE(page.findChild<QRadioButton *>("fld_IsPensioner_1")->isChecked());
    page.findChild<QRadioButton *>("fld_IsPensioner_1")->click();
    EXPECT_EQ(t1032.fld_IsPensioner.value, TaxData_T1032_New::Transferee);
    page.findChild<QRadioButton *>("fld_IsPensioner_0")->click();
    EXPECT_EQ(t1032.fld_IsPensioner.value, TaxData_T1032_New::Pensioner);
}

TEST(TaxForm_T1032_New_tab1, line_7_shows_in_its_outer_column_too)
{
    TaxData_T1032_New t1032;
    t1032.m_ws68020.fld_6802 = 40000;
    t1032.CalculateMaxSplitInc();
    T1032Page1 page(1, &t1032, nullptr);
    page.syncData();
    // line 7 = 122733 - 40000
    EXPECT_EQ(page.amount("fld_Line7")->text(), "82733.00");
    EXPECT_EQ(page.amount("fld_Line7_1")->text(), "82733.00");
    EXPECT_FALSE(page.amount("fld_Line7_1")->isEnabled());
}

TEST(TaxForm_T1032_New_tab1, line_1_opens_the_68020_worksheet_and_no_other)
{
    TaxData_T1032_New t1032;
    T1032Page1 page(1, &t1032, nullptr);
    page.syncData();
    EXPECT_EQ(page.amount("fld_68020")->lineNumber(), 68020);

    QString title = "unchanged";
    std::unique_ptr<PpgWizardPage> none(page.getWorksheetEditDlg(68025, 0, title));
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(title, "unchanged");

    std::unique_ptr<PpgWizardPage> sheet(page.getWorksheetEditDlg(68020, 0, title));
    ASSERT_NE(dynamic_cast<WST1032F68020_tab1 *>(sheet.get()), nullptr);
    EXPECT_EQ(sheet->getData(), &t1032.m_ws68020);
    EXPECT_EQ(title, "Line 68020 Worksheet");
}

} // namespace
