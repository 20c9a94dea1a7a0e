// The partnership page: four partnerships bound, the worksheet of each net income, and what a
// calculation shows back.
#include "TaxForm_T5013New_tab1.h"

#include "CTaxData_T5013.h"
#include "PpgWizardPage.h"
#include "StringLineEdit.h"

#include "PageHarness.h"
#include "PageInput.h"

#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

void calculate(CTaxData_T5013 &partnerships)
{
    partnerships.Calculate01();
}

} // namespace

TEST(TaxForm_T5013New_tab1, binds_sixteen_entries_of_four_partnerships_and_none_of_the_fifth)
{
    PageHarness<TaxForm_T5013New_tab1, CTaxData_T5013> page;
    EXPECT_EQ(page.page.bindings().size(), 64u);
    EXPECT_EQ(boundCount<DoubleLineEdit>(page.page, true), 0);
    EXPECT_TRUE(page.page.unboundKeys().empty());
    for (const FieldBinder::Binding &binding : page.page.bindings())
        EXPECT_FALSE(binding.key.endsWith("_5")) << binding.key.toStdString();
}

TEST(TaxForm_T5013New_tab1, identifier_editors_take_their_lengths)
{
    PageHarness<TaxForm_T5013New_tab1, CTaxData_T5013> page;
    const struct
    {
        const char *key;
        int length;
    } cases[] = {{"fld_industrycode_2", 6},
        {"fld_partnershipID_2", 15},
        {"fld_taxshelterID_2", 15},
        {"fld_GSTNumber_2", 15}};
    for (const auto &c : cases)
        EXPECT_EQ(page.page.findChild<StringLineEdit *>(c.key)->maxLength(), c.length) << c.key;
}

TEST(TaxForm_T5013New_tab1, a_business_shows_accrual_and_a_share_shows_its_bound)
{
    PageHarness<TaxForm_T5013New_tab1, CTaxData_T5013> page;
    // Business type ids are the stored codes: 2 is "Business".
    QRadioButton *business = page.page.findChild<QRadioButton *>("fld_businesstype_3_2");
    ASSERT_NE(business, nullptr);
    EXPECT_EQ(business->text(), "Business");
    business->click();
    EXPECT_EQ(page.form.fld_partnership_rows.row(3).businesstype.value, 2);
    page.type("fld_share_1", "150");
    page.recalculate(calculate);
    EXPECT_TRUE(page.page.findChild<QRadioButton *>("fld_accountmethod_3_1")->isChecked());
    EXPECT_EQ(page.page.findChild<QRadioButton *>("fld_accountmethod_3_1")->text(), "Accrual");
    EXPECT_DOUBLE_EQ(shownAmount(page.amount("fld_share_1")), 100);

    // Cash is 0 on this form, the reverse of the income statements.
    page.page.findChild<QRadioButton *>("fld_accountmethod_2_0")->click();
    EXPECT_EQ(page.form.fld_partnership_rows.row(2).accountmethod.value, 0);
}

TEST(TaxForm_T5013New_tab1, each_net_income_opens_its_own_partnerships_worksheet)
{
    PageHarness<TaxForm_T5013New_tab1, CTaxData_T5013> page;
    DataWST5013NetInc *worksheets[] = {&page.form.fld_ws_netincome_1,
        &page.form.fld_ws_netincome_2,
        &page.form.fld_ws_netincome_3,
        &page.form.fld_ws_netincome_4};
    for (int id = 1; id <= 4; ++id) {
        EXPECT_EQ(page.amount(qPrintable(QString("fld_netincome_%1").arg(id)))->lineNumber(), id);
        QString title = "unchanged";
        std::unique_ptr<PpgWizardPage> worksheet(page.page.getWorksheetEditDlg(id, 7, title));
        ASSERT_NE(worksheet, nullptr) << id;
        EXPECT_EQ(worksheet->getData(), worksheets[id - 1]);
        EXPECT_EQ(title, "Partnership Net Income(Loss) Worksheet");
    }
    for (int id : {0, 5, -1}) {
        QString title = "unchanged";
        EXPECT_EQ(page.page.getWorksheetEditDlg(id, 0, title), nullptr) << id;
        EXPECT_EQ(title, "unchanged");
    }
}
