#include "TaxForm_Sch4_tab1.h"

#include "BoundWidgetKinds.h"
#include "StringLineEdit.h"
#include "TaxData_Sch4.h"
#include "TaxData_T2017New.h"
#include "WSF22100_tab1.h"
#include "WSForeignSource_tab1.h"
#include "WSOtherInterest_tab1.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

TEST(TaxForm_Sch4_tab1, each_worksheet_line_opens_its_page_with_its_title)
{
    TaxData_Sch4 form;
    TaxForm_Sch4_tab1 page(1, &form, nullptr);
    page.syncData();
    struct Case
    {
        int id;
        const char *title;
        const char *pageClass;
    };
    const Case cases[] = {
        {12100, "Other Interest Worksheet", "WSOtherInterest_tab1"},
        {12105, "Other Interest Worksheet", "WSForeignSource_tab1"},
        {22100, "Line 22100 - Carrying Charges Worksheet", "WSF22100_tab1"},
        {0, "unchanged", nullptr},
        {12000, "unchanged", nullptr},
    };
    for (const Case &c : cases) {
        QString title = QStringLiteral("unchanged");
        std::unique_ptr<PpgWizardPage> opened(page.getWorksheetEditDlg(c.id, 0, title));
        EXPECT_EQ(title, QString::fromLatin1(c.title)) << c.id;
        if (c.pageClass) {
            ASSERT_NE(opened, nullptr) << c.id;
            EXPECT_STREQ(opened->metaObject()->className(), c.pageClass);
        } else {
            EXPECT_EQ(opened, nullptr) << c.id;
        }
    }
}

TEST(TaxForm_Sch4_tab1, a_page_on_another_form_binds_nothing_and_opens_no_worksheet)
{
    TaxData_T2017New other;
    TaxForm_Sch4_tab1 page(1, &other, nullptr);
    page.syncData();
    QString title = QStringLiteral("unchanged");
    EXPECT_EQ(page.getWorksheetEditDlg(12100, 0, title), nullptr);
    EXPECT_EQ(title, QStringLiteral("unchanged"));
}

TEST(TaxForm_Sch4_tab1, binds_its_amounts_descriptions_and_review_box)
{
    TaxData_Sch4 form;
    TaxForm_Sch4_tab1 page(1, &form, nullptr);
    page.syncData();
    const BoundWidgetKinds kinds = boundWidgetKinds(page);
    EXPECT_EQ(kinds.amounts, 38);
    EXPECT_EQ(kinds.texts, 21);
    EXPECT_EQ(kinds.checks, 1);
    EXPECT_EQ(kinds.total, 60);
}

TEST(TaxForm_Sch4_tab1, slip_rows_take_no_typing_in_their_descriptions_either)
{
    // The return's calculation clears and refills these rows from the slips, descriptions too.
    TaxData_Sch4 form;
    TaxForm_Sch4_tab1 page(1, &form, nullptr);
    page.syncData();
    const auto typed = [&page](const QString &key) {
        const auto *edit = page.findChild<QLineEdit *>(key);
        return edit && edit->isEnabled() && !edit->isReadOnly();
    };
    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(typed(QStringLiteral("fld_noneligible_dividend_specify_%1").arg(n))) << n;
    for (int n = 1; n <= 11; ++n)
        EXPECT_FALSE(typed(QStringLiteral("fld_dividend_specify_%1").arg(n))) << n;
    for (const char *key : {"fld_noneligible_dividend_specify_6",
             "fld_noneligible_dividend_6",
             "fld_dividend_specify_other",
             "fld_charge_specify_1"})
        EXPECT_TRUE(typed(QLatin1String(key))) << key;
    // Two descriptions take at most 40 characters, as the form's boxes do.
    for (const char *key : {"fld_dividend_specify_11", "fld_dividend_specify_other"})
        EXPECT_EQ(page.findChild<QLineEdit *>(QLatin1String(key))->maxLength(), 40) << key;
}

TEST(TaxForm_Sch4_tab1, lines_every_calculation_writes_take_no_typing_and_keep_their_worksheets)
{
    // The slips' interest comes from the return's calculation, the worksheet lines from their
    // worksheets and line 9 adds lines 1 to 8: typing there would be replaced.
    TaxData_Sch4 form;
    TaxForm_Sch4_tab1 page(1, &form, nullptr);
    page.syncData();
    const auto editor = [&page](const char *key) {
        return page.findChild<StringLineEdit *>(QLatin1String(key));
    };
    for (const char *key : {"fld_interest_1",
             "fld_interest_otherslip",
             "fld_interest_2",
             "fld_foreign_source",
             "fld_interest_SubTotal",
             "fld_charge_1"}) {
        ASSERT_NE(editor(key), nullptr) << key;
        EXPECT_TRUE(editor(key)->isReadOnly()) << key;
    }
    const struct
    {
        const char *key;
        int worksheet;
    } worksheets[]
        = {{"fld_interest_2", 12100}, {"fld_foreign_source", 12105}, {"fld_charge_1", 22100}};
    for (const auto &w : worksheets)
        EXPECT_EQ(editor(w.key)->getLineNumber(), w.worksheet) << w.key;
    for (const char *key : {"fld_interest_NotOnSlip",
             "fld_interest_Royalty",
             "fld_interest_LastYear",
             "fld_charge_2",
             "fld_charge_3"})
        EXPECT_FALSE(editor(key)->isReadOnly()) << key;

    // Lines 7 and 8 typed: line 9 is their sum, 100 + 50.
    form.fld_interest_NotOnSlip = 100;
    form.fld_interest_Royalty = 50;
    form.Calculate01();
    page.GetDataFromDoc();
    EXPECT_EQ(editor("fld_interest_SubTotal")->text(), QStringLiteral("150.00"));
}
