#include "WorksheetMedExp_tab1.h"

#include "CWizData_MedExp.h"
#include "DataWorksheetMedExp.h"
#include "DoubleLineEdit.h"
#include "PageInput.h"

#include <gtest/gtest.h>

namespace {

DoubleLineEdit *amount(const QWidget &page, const char *key)
{
    return page.findChild<DoubleLineEdit *>(QLatin1String(key));
}

} // namespace

TEST(WorksheetMedExp_tab1, edits_five_items_and_shows_the_slip_amount_and_total_only)
{
    CWizData_MedExp medical;
    DataWorksheetMedExp &sheet = medical.m_wsMedExpMe;
    sheet.fld_other_fromslip = 30.0;
    WorksheetMedExp_tab1 page(&sheet, &medical, nullptr);
    page.syncData();

    int edited = 0;
    for (const FieldBinder::Binding &binding : page.bindings()) {
        EXPECT_EQ(binding.field, sheet.FindField(binding.key.toStdString()))
            << binding.key.toStdString();
        edited += !binding.display;
    }
    EXPECT_EQ(page.bindings().size(), 6u);
    EXPECT_EQ(edited, 5);
    EXPECT_TRUE(amount(page, "fld_other_fromslip")->isReadOnly());
    EXPECT_FALSE(amount(page, "fld_total")->isEnabled());
    EXPECT_EQ(amount(page, "fld_other_fromslip")->text(), "30.00");

    // 200 + 30 from slips = 230; the slip amount takes no typing.
    typeAndFinish(amount(page, "fld_attcare"), "200");
    typeAndFinish(amount(page, "fld_other_fromslip"), "999");
    EXPECT_EQ(sheet.fld_attcare.value, 200.0);
    EXPECT_EQ(sheet.fld_other_fromslip.value, 30.0);
    medical.Calculate02();
    page.GetDataFromDoc();
    EXPECT_EQ(amount(page, "fld_total")->text(), "230.00");
}

TEST(WorksheetMedExp_tab1, each_person_has_a_worksheet_of_their_own)
{
    CWizData_MedExp medical;
    DataWorksheetMedExp &third = *medical.worksheet(3);
    WorksheetMedExp_tab1 page(&third, &medical, nullptr);
    page.syncData();
    typeAndFinish(amount(page, "fld_other"), "75");
    medical.Calculate02();

    EXPECT_EQ(third.fld_total.value, 75.0);
    EXPECT_EQ(medical.worksheet(101)->fld_total.value, 0.0);
    EXPECT_EQ(medical.worksheet(101)->fld_other.value, 0.0);
    EXPECT_EQ(medical.worksheet(100)->fld_total.value, 0.0);
}
